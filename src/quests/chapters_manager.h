#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the chapters; their states pass through the saved game unchanged.
class ChaptersManager : public KeptState {
public:
};

} // namespace peaks
