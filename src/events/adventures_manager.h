#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the adventures; their states pass through the saved game unchanged. Init listens for a level
// left unfinished by the previous run.
class AdventuresManager : public KeptState {
public:
    void Init();
    void OnLevelLose() { ++levels_lost_; }
    int LevelsLost() const { return levels_lost_; }

private:
    int levels_lost_ = 0;
};

} // namespace peaks
