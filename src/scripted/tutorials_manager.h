#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the tutorials; the shown ones pass through the saved game unchanged.
class TutorialsManager : public KeptState {
public:
    void Init() {}
};

} // namespace peaks
