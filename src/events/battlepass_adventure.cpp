/*
 * Ties a season of the pass to the clock and to the sidebar. Starting and finishing are passed on
 * to the manager behind Game::Battlepass(), while this class keeps the times and the CanBeFinished
 * flag, which is stored with the base state. The registry calls Finish on map entry once the
 * season is no longer active.
 */
#include "events/battlepass_adventure.h"

#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "events/battlepass_manager.h"
#include "locations/location_id.h"
#include "locations/locations_manager.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

namespace {
std::shared_ptr<const BattlepassAdventureSettings> DefaultSettings() {
    auto settings = std::make_shared<BattlepassAdventureSettings>();
    settings->Id = BattlepassAdventure::kId;
    return settings;
}
} // namespace

// Settings is declared last, so the shared pointer is moved from only after the base and
// IconAccess have read it.
BattlepassAdventure::BattlepassAdventure(std::shared_ptr<const BattlepassAdventureSettings> settings)
    : Adventure(*settings),
      IconAccess(Access::TryCreate(settings->IconAccess ? &*settings->IconAccess : nullptr)),
      Settings(std::move(settings)) {}

BattlepassAdventure::BattlepassAdventure() : BattlepassAdventure(DefaultSettings()) {}

BattlepassAdventure::~BattlepassAdventure() = default;

BattlepassManager& BattlepassAdventure::Manager() const {
    return Game::Battlepass();
}

// Started at 1000 with a Duration of 500, it is active from 1000 to 1499; a finish recorded at
// 1200 cuts that to 1199.
bool BattlepassAdventure::IsActive() const {
    const int64_t now = Now();
    const int64_t end = FinishTime > 0 ? FinishTime : EndTime();
    return now >= StartTime && now < end && !CanBeFinished;
}

engine::json::object BattlepassAdventure::GetState() const {
    engine::json::object state = Adventure::GetState();
    state["CanBeFinished"] = CanBeFinished;
    return state;
}

void BattlepassAdventure::SetState(const engine::json::object* state) {
    Adventure::SetState(state);
    if (state) CanBeFinished = DictUtils::ReadBool(*state, "CanBeFinished", false);
}

void BattlepassAdventure::OnSidebarClick() {
    if (IsActive()) Game::Locations().Goto(LocationId::Battlepass);
}

void BattlepassAdventure::OnStart() {
    // The locked icon may have marked the pass finishable before the first season: a new season
    // starts open.
    CanBeFinished = false;
    // Cleared so that the registry finishes this season too when it ends.
    Manager().RewardsClaimed = false;
    Manager().Start();
}

void BattlepassAdventure::OnIconAppear() {
    TutorialsManager& tutorials = Game::Tutorial();
    if (tutorials.IsShowed(TutorialId::BattlepassStart) || !IsActive()) return;
    tutorials.Show(TutorialId::BattlepassStart);
    tutorials.SetShowed(TutorialId::BattlepassStart);
}

// Without a condition object the icon stays hidden.
bool BattlepassAdventure::CanShowIcon() const {
    return IconAccess && IconAccess->IsEnabled();
}

bool BattlepassAdventure::IsLost() const {
    return !Manager().AllRewardsTakenOrAvailable();
}

int32_t BattlepassAdventure::GetProgress() const {
    return Manager().GetVehiclePosition();
}

// Finished at 5000 with a cooldown of 86400, it gives 85400 at 6000. It turns negative once the
// pause is over.
int64_t BattlepassAdventure::GetRemainingTimeToStart() const {
    return (Finished() ? FinishTime : EndTime()) + Settings->CooldownTime - Now();
}

void BattlepassAdventure::Finish() {
    Stop();
    CanBeFinished = false;
    Manager().FinishBattlepass();
}

} // namespace peaks
