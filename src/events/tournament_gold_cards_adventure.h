#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/adventure.h"

namespace peaks {

// UNBUILT: the gold-cards tournament, as far as the game factors read it: the player's win streak
// of this run, which holds the difficulty back once it is long.
class TournamentGoldCardsAdventure : public Adventure {
public:
    static constexpr const char* kId = "TournamentGoldCards";
    // Wins in a row after which the difficulty stops rising.
    static constexpr int64_t kStopProgressStreak = 5;

    TournamentGoldCardsAdventure() : Adventure(kId) {}

    bool WantsToStopProgress() const override { return WinStreak > kStopProgressStreak; }

    int64_t WinStreak = 0;
    // UNBUILT: the leaderboard's head pictures for the level start popup; none until the
    // tournament is in.
    std::vector<std::string> StartPopupHeads;
};

} // namespace peaks
