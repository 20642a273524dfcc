/*
 * Drives the pumpkin challenge from one number, the levels completed, and works out reward,
 * completion and progress from it afresh each time. A won level may complete the run, and its
 * reward is left in CurrentReward for the reward effects.
 */
#include "events/challenge_pumpkin.h"

#include <algorithm>

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/reward.h"
#include "events/challenge_panels_kinds.h"
#include "events/challenge_settings.h"
#include "events/challenges_manager.h"
#include "popups/events/challenge_popups.h"

namespace peaks {

ChallengePumpkin::ChallengePumpkin(std::shared_ptr<const ChallengeSettings> settings)
    : Challenge(std::move(settings)) {}

void ChallengePumpkin::OpenPopup() {
    ChallengePumpkinPopup::Open(this);
}

// The mode is ignored: the pumpkin has one panel for every mode.
std::unique_ptr<ChallengePanel> ChallengePumpkin::CreatePanel(ChallengePanelMode) {
    return std::make_unique<ChallengePumpkinPanel>(*this);
}

void ChallengePumpkin::UpdateAfterWinLevel(const Currencies&) {
    std::shared_ptr<Reward> reward = FindReward(CalcLevelsCompleted());
    // Tested before the reward, so a rewarded last level is reported as Win and not also as
    // Progress.
    if (WinAllLevels()) {
        Game::Challenges().Complete(Id, Game::ServerTime().Now());
        Game::Statistics().Challenge(StatEventChallenges::Win, *this);
    } else if (reward) {
        Game::Statistics().Challenge(StatEventChallenges::Progress, *this);
    }
    // A pending reward keeps the run active until its effect has shown it, even after the last.
    CurrentReward = std::move(reward);
}

int32_t ChallengePumpkin::GetEventProgress() const {
    const int32_t completed = CalcLevelsCompleted();
    // With rows at 3, 6 and 10 and 6 levels completed this gives 2; the rows need no order.
    return static_cast<int32_t>(std::count_if(Settings.Levels.begin(), Settings.Levels.end(),
                                              [&](const ChallengeLevel& level) { return level.Number <= completed; }));
}

int32_t ChallengePumpkin::GetLevelsTotal() const {
    return NumLevels;
}

} // namespace peaks
