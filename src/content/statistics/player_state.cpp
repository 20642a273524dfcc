#include "content/statistics/player_state.h"

#include "content/statistics/game_facts.h"
#include "content/statistics/statistics_manager.h"
#include "engine/base/numbers.h"

namespace peaks {

void PlayerState::FillFromPlayerData() {
    GameFacts& facts = GameFacts::Current();
    const LevelsRoadFacts& levels = StatisticsManager::GetCurrentLevelsManager();
    CurrentLevel = levels.GetCurrLevelNumber();
    CurrentMetaLevel = facts.MainRoad().GetCurrLevelNumber();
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
    GoldCardsOnLevel = facts.FindActiveAdventure("TournamentGoldCards") ? facts.GoldCardsToSpawn() : -1;
    PumpkinLevel = facts.ActivePumpkinLevels().value_or(-1);
    HatLevel = facts.ActiveHatStage().value_or(-1);
    FortuneWheelTickets = facts.FortuneWheelTickets();
    PathAdventureLevel = facts.FindActiveAdventure("LevelsRoad") ? facts.LevelsRoadCompleted() : -1;

    CurrencyCounts.Clear();
    CurrencyTotalCounts.Clear();
    // Each currency's total counts while its event runs (the wheel is a challenge; the stand-in
    // answers for it by name too).
    const std::pair<CurrencyType, const char*> events[] = {{CurrencyType::Keys, "Chests"},
                                                           {CurrencyType::GoldCards, "TournamentGoldCards"},
                                                           {CurrencyType::FortuneTickets, "FortuneWheel"}};
    for (const auto& [currency, event] : events) {
        CurrencyCounts.Set(currency, facts.CurrencyCount(currency));
        const bool running = facts.FindActiveAdventure(event) != nullptr;
        CurrencyTotalCounts.Set(currency, running ? facts.CurrencyTotalCount(currency) : -1);
    }
}

} // namespace peaks
