#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the season pass; their states pass through the saved game unchanged. Init listens for a level
// left unfinished by the previous run.
class BattlepassManager : public KeptState {
public:
    void Init();
    void OnLastGameLost() { ++levels_lost_; }
    int LevelsLost() const { return levels_lost_; }
    engine::json::object GetState() const { return GetStates(); }

private:
    int levels_lost_ = 0;
};

} // namespace peaks
