#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the upgrade stages; their states pass through the saved game unchanged.
class UpgradesManager : public KeptState {
public:
};

} // namespace peaks
