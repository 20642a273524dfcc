/*
 * Tracks a streak of main-road wins, hands out gifts that last until the run ends and takes them
 * back when the streak breaks. The streak is derived from State.StartedLevel and the time left
 * from EndTime, so the order of steps matters: gifts are withdrawn while both still describe the
 * running streak, and only then is the start reset or the run closed.
 */
#include "events/challenge_hat.h"

#include <algorithm>
#include <stdexcept>

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/levels_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "events/challenge_panels_kinds.h"
#include "events/challenge_settings.h"
#include "popups/events/challenge_popups.h"

namespace peaks {

namespace {

const ChallengeHatSettings& HatOf(const ChallengeSettings& settings) {
    const auto* hat = dynamic_cast<const ChallengeHatSettings*>(&settings);
    if (!hat) throw std::invalid_argument("the challenge \"" + settings.Id + "\" needs hat settings");
    return *hat;
}

} // namespace

ChallengeHat::ChallengeHat(std::shared_ptr<const ChallengeSettings> settings)
    : Challenge(std::move(settings)), hat_settings_(HatOf(Settings)) {}

ChallengeHat::~ChallengeHat() = default;

// A run without duration ends at the largest 64-bit time, so the difference is capped at the
// int32_t maximum before the cast.
int32_t ChallengeHat::RestTime() const {
    const int64_t left = std::max<int64_t>(EndTime() - Game::ServerTime().Now(), 0);
    return static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
}

// The cap sits one above the last paying count to keep two cases apart. With NumLevels 10, ten
// wins give 10, which can still pay; eleven or more give 11, which WinAllLevels reads as past the
// end.
int32_t ChallengeHat::CalcLevelsCompleted() const {
    return std::min(Challenge::CalcLevelsCompleted(), NumLevels + 1);
}

bool ChallengeHat::WinAllLevels() const {
    return CalcLevelsCompleted() > NumLevels;
}

// Rows at 1, 3 and 5 with a streak of 4 give stage 2.
int32_t ChallengeHat::GetCurrentStage() const {
    const int32_t completed = CalcLevelsCompleted();
    return static_cast<int32_t>(std::count_if(Settings.Levels.begin(), Settings.Levels.end(),
                                              [&](const ChallengeLevel& level) { return level.Number <= completed; }));
}

int32_t ChallengeHat::GetLevelsTotal() const {
    return NumLevels;
}

bool ChallengeHat::NeedShowPanel(ChallengePanelMode mode) const {
    switch (mode) {
        case ChallengePanelMode::Start: return true;
        case ChallengePanelMode::Lose: return CalcLevelsCompleted() > 0;
        case ChallengePanelMode::Win: break;
    }
    return false;
}

void ChallengeHat::OpenPopup() {
    ChallengeHatPopup::Open(this, false);
}

std::unique_ptr<ChallengePanel> ChallengeHat::CreatePanel(ChallengePanelMode mode) {
    const auto& views = hat_settings_.PanelView;
    auto row = std::find_if(views.begin(), views.end(), [&](const auto& view) { return view.Mode == mode; });
    if (row == views.end()) return nullptr;
    // The old view goes only once a row for the mode is found, so a mode without one leaves the
    // current panel alone.
    if (ChallengeHatPanel* previous = Panel.Peek()) previous->DestroyView();
    auto panel = std::make_unique<ChallengeHatPanel>(*this, mode);
    panel->SetPrefabName(row->PrefabName);
    Panel = panel.get();
    return panel;
}

void ChallengeHat::UpdateAfterWinLevel(const Currencies&) {
    if (WinAllLevels()) return;
    std::shared_ptr<Reward> reward = FindReward(CalcLevelsCompleted());
    if (reward) Game::Statistics().Challenge(StatEventChallenges::Progress, *this);
    // Stored even when null, so a win between two paying counts clears the earlier reward.
    CurrentReward = std::move(reward);
}

void ChallengeHat::TakeCurrentReward() {
    if (!CurrentReward) return;
    // A gift of count 0 lasts until the run ends.
    CurrentReward->UpdateCount(RestTime());
    CurrentReward->Take();
}

void ChallengeHat::TryPickUpIssuedRewards() {
    const int32_t reached = CalcLevelsCompleted();
    const int32_t rest = RestTime();
    for (const ChallengeLevel& level : Settings.Levels) {
        if (level.Number > reached) continue;
        std::shared_ptr<Reward> reward = FindReward(level.Number);
        if (!reward) continue;
        for (RewardItemWithCount* item : reward->Find<RewardItemWithCount>()) item->Drop(rest);
    }
}

void ChallengeHat::UpdateAfterLoseLevel() {
    // The streak must still be intact here: after the reset below there would be no reached rows
    // to take back.
    TryPickUpIssuedRewards();
    State.StartedLevel = Game::Levels().NumCompleted();
}

void ChallengeHat::Finish(int64_t time) {
    // Once the run is finished, EndTime gives the finish time, so the time left must be read
    // before the base call.
    TryPickUpIssuedRewards();
    Challenge::Finish(time);
}

void ChallengeHat::SetTimeToTheEnd(int64_t seconds) {
    Challenge::SetTimeToTheEnd(seconds);
    const int32_t reached = CalcLevelsCompleted();
    for (const ChallengeLevel& level : Settings.Levels) {
        if (level.Number > reached) continue;
        std::shared_ptr<Reward> reward = FindReward(level.Number);
        if (!reward) continue;
        for (RewardPrestartBoosterInfin* item : reward->Find<RewardPrestartBoosterInfin>()) {
            // Boosters already granted keep their own time, so moving the start is not enough. The
            // old grant is removed before the new one is added, so that `seconds` replaces its
            // time instead of adding to it.
            Game::PrestartBoosters().RemoveInfin(item->Id);
            Game::PrestartBoosters().AddInfin(item->Id, seconds);
        }
    }
}

} // namespace peaks
