#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the challenges; their states pass through the saved game unchanged. Init listens for a level
// left unfinished by the previous run.
class ChallengesManager : public KeptState {
public:
    void Init();
    void UpdateAfterLoseLevel() { ++levels_lost_; }
    int LevelsLost() const { return levels_lost_; }

private:
    int levels_lost_ = 0;
};

} // namespace peaks
