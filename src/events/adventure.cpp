/*
 * Runs timed events on server time: Start opens a window of Duration, Stop stamps its finish, and
 * GetState and SetState carry the progress between sessions as JSON. The factory picks the class
 * for a settings record by its Id and falls back to the base class.
 */
#include "events/adventure.h"

#include "content/statistics/statistics_manager.h"
#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/currencies_manager.h"
#include "events/adventure_settings.h"
#include "events/battlepass_adventure.h"
#include "events/chests_adventure.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"
#include "ui/panels/hud/event_icons.h"

namespace peaks {

namespace {
AdventureSettings SettingsWithId(std::string id) {
    AdventureSettings settings;
    settings.Id = std::move(id);
    return settings;
}
} // namespace

// Settings without StartAccess pass null to TryCreate; CanBeStarted refuses whenever the resulting
// StartAccess is null.
Adventure::Adventure(const AdventureSettings& settings)
    : Id(settings.Id),
      Title(settings.Title),
      IconName(settings.Icon),
      StartAccess(Access::TryCreate(settings.StartAccess ? &*settings.StartAccess : nullptr)),
      Duration(settings.Duration),
      currency_settings_(std::make_unique<peaks::CurrencySettings>(settings.Currency)) {}

Adventure::Adventure(std::string id) : Adventure(SettingsWithId(std::move(id))) {}

Adventure::~Adventure() = default;

int64_t Adventure::Now() {
    return Game::ServerTime().Now();
}

// The window includes its start and excludes its end: with StartTime 1000 and Duration 60 it is
// active from 1000 to 1059 and over at 1060.
bool Adventure::IsActive() const {
    const int64_t now = Now();
    return now >= StartTime && now < StartTime + Duration;
}

engine::json::object Adventure::GetState() const {
    engine::json::object state;
    state["StartTime"] = StartTime;
    state["FinishTime"] = FinishTime;
    state["StartNumber"] = StartNumber;
    return state;
}

// A null state leaves the current values alone, while a key absent from a given state sets its
// field to 0.
void Adventure::SetState(const engine::json::object* state) {
    if (!state) return;
    StartTime = DictUtils::ReadLong(*state, "StartTime", 0);
    FinishTime = DictUtils::ReadLong(*state, "FinishTime", 0);
    StartNumber = state->contains("StartNumber") ? DictUtils::ReadLong(*state, "StartNumber", 0) : 0;
}

// Does not ask CanBeStarted itself. Clearing FinishTime lets the next Stop record a finish for
// this run, and OnStart comes last so that it sees the new times and number.
void Adventure::Start() {
    StartTime = Now();
    FinishTime = 0;
    ++StartNumber;
    OnStart();
}

bool Adventure::CanBeStarted() const {
    return !IsActive() && StartAccess && StartAccess->IsEnabled();
}

void Adventure::Stop() {
    // Holds once per run: the first Stop sets FinishTime, so a repeated one reports no second
    // finish to the statistics. OnStop still runs on each call, even if nothing was started.
    if (StartTime > 0 && FinishTime <= 0) {
        FinishTime = Now();
        Game::Statistics().TrackAdventureFinish(*this, IsLost(), GetProgress());
    }
    OnStop();
}

int64_t Adventure::GetRemainingTime() const {
    return GetRemainingTime(Now());
}

void Adventure::SetIcon(peaks::AdventureIcon* icon) {
    AdventureIcon = icon;
}

// The result is not null: missing settings give an adventure with an empty Id.
std::unique_ptr<Adventure> AdventuresFactory::Create(const std::shared_ptr<AdventureSettings>& settings) {
    if (!settings) return std::make_unique<Adventure>(std::string());
    // A record of the wrong kind for its Id is a settings error; it runs as a plain timer.
    const std::string& id = settings->Id;
    if (id == AdventureIds::Chests) {
        if (auto chests = std::dynamic_pointer_cast<ChestsAdventureSettings>(settings))
            return std::make_unique<ChestsAdventure>(chests);
    } else if (id == AdventureIds::TournamentGoldCards) {
        if (auto tournament = std::dynamic_pointer_cast<TournamentGoldCardsAdventureSettings>(settings))
            return std::make_unique<TournamentGoldCardsAdventure>(tournament);
    } else if (id == AdventureIds::LevelsRoad) {
        if (auto road = std::dynamic_pointer_cast<LevelsRoadAdventureSettings>(settings))
            return std::make_unique<LevelsRoadAdventure>(road);
    } else if (id == AdventureIds::Battlepass) {
        if (auto pass = std::dynamic_pointer_cast<BattlepassAdventureSettings>(settings))
            return std::make_unique<BattlepassAdventure>(pass);
    }
    // Reached by Ids without a class of their own and by records whose cast above failed.
    return std::make_unique<Adventure>(*settings);
}

} // namespace peaks
