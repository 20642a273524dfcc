#pragma once

#include "core/state/kept_state.h"

namespace peaks {

enum class MiniGameType { Unknown = 0, Memory = 1, Guess = 2, Shuffle = 3, Streak = 4, Swipe = 5 };

// UNBUILT: the mini-games; their state passes through the saved game unchanged, and until their
// schedule is in none is ever due.
class MiniGamesManager : public KeptState {
public:
    void Init() {}
    bool IsMiniGameAvailable() const { return false; }
    MiniGameType GetCurrentMiniGameType() const { return MiniGameType::Unknown; }
    void UpdateLastPlayedLevel() {}
    engine::json::object GetState() const { return GetStates(); }
};

} // namespace peaks
