/*
 * Takes a snapshot of the player's level, lives, wealth and live events from GameFacts and the
 * current levels manager. A field tied to an event that is not running gets -1, which keeps it
 * apart from a real 0. Nothing is updated afterwards, so a new report needs a new fill.
 */
#include "content/statistics/player_state.h"

#include "content/statistics/game_facts.h"
#include "content/statistics/statistics_manager.h"
#include "economy/levels_manager.h"
#include "engine/base/numbers.h"

#include <iterator>

namespace peaks {

void PlayerState::FillFromPlayerData() {
    GameFacts& facts = GameFacts::Current();
    const LevelsManager& levels = StatisticsManager::GetCurrentLevelsManager();
    CurrentLevel = levels.GetCurrLevelNumber();
    CurrentMetaLevel = facts.MainRoad().GetCurrLevelNumber();
    // Uses the CurrentLevel set just above, so that assignment has to come first.
    Attempts = levels.GetAttempts(CurrentLevel);
    LivesCount = facts.Lives();
    LivesInfinite = engine::ToInt32(static_cast<double>(facts.LivesInfinLeft()));
    CoinsCount = facts.Coins();
    GemsCount = facts.Gems();
    BoosterUndoCount = facts.BoosterCount(BoosterId::Undo);
    BoosterJokerCount = facts.BoosterCount(BoosterId::Joker);
    BoosterAdditionalCardsCount = facts.BoosterCount(BoosterId::AdditionalCard);
    PrestartBoosterJokersCount = facts.PrestartBoosterStoredCount(PrestartBoosterId::Jokers);
    PrestartBoosterPlaneCount = facts.PrestartBoosterStoredCount(PrestartBoosterId::Plane);
    PrestartBoosterFanCount = facts.PrestartBoosterStoredCount(PrestartBoosterId::Fan);
    PlaceInTournament = facts.TournamentPlace();
    // The gold card count is asked for only while the tournament adventure is active.
    GoldCardsOnLevel = facts.FindActiveAdventure("TournamentGoldCards") ? facts.GoldCardsToSpawn() : -1;
    PumpkinLevel = facts.ActivePumpkinLevels().value_or(-1);
    HatLevel = facts.ActiveHatStage().value_or(-1);
    FortuneWheelTickets = facts.FortuneWheelTickets();
    PathAdventureLevel = facts.FindActiveAdventure("LevelsRoad") ? facts.LevelsRoadCompleted() : -1;

    // Emptied first so that a second fill of the same object starts without old entries.
    CurrencyCounts.Clear();
    CurrencyTotalCounts.Clear();
    // Each currency's total counts while its event runs: the chests and the tournament are
    // adventures, the fortune wheel is a challenge.
    const bool running[] = {facts.FindActiveAdventure("Chests") != nullptr,
                            facts.FindActiveAdventure("TournamentGoldCards") != nullptr, facts.FortuneWheelActive()};
    // Matched to running by index, so both arrays must keep the same order and length. With the
    // chests active and the tournament not, Keys gets its total and GoldCards gets -1; the plain
    // counts are stored either way.
    const CurrencyType currencies[] = {CurrencyType::Keys, CurrencyType::GoldCards, CurrencyType::FortuneTickets};
    for (size_t i = 0; i < std::size(currencies); ++i) {
        CurrencyCounts.Set(currencies[i], facts.CurrencyCount(currencies[i]));
        CurrencyTotalCounts.Set(currencies[i], running[i] ? facts.CurrencyTotalCount(currencies[i]) : -1);
    }
}

} // namespace peaks
