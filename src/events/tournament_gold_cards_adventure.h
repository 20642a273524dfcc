#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "events/adventure.h"

namespace peaks {

// UNBUILT: the gold-cards tournament, as far as the game factors and statistics read it: the
// player's win streak of this run, which holds the difficulty back once it is long. Until the
// tournament is in, the player holds no place.
class TournamentGoldCardsAdventure : public Adventure {
public:
    static constexpr const char* kId = "TournamentGoldCards";
    // Wins in a row after which the difficulty stops rising.
    static constexpr int64_t kStopProgressStreak = 5;

    TournamentGoldCardsAdventure() : Adventure(kId) {}

    bool WantsToStopProgress() const override { return WinStreak > kStopProgressStreak; }
    int32_t GetPlace() const override { return 0; }

    int64_t WinStreak = 0;
    // The start popup's header sprites by level hardness.
    std::vector<std::string> StartPopupHeads;
    // Gold cards to place in the next level: none while inactive, more as the streak grows.
    int32_t GetCardsCountToSpawn() const {
        if (!IsActive()) return 0;
        const int64_t count = WinStreak * 2 + 3;
        return static_cast<int32_t>(count < 3 ? 3 : count > 11 ? 11 : count);
    }
};

} // namespace peaks
