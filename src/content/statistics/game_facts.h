#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/statistics/unbuilt_types.h"
#include "economy/timestamp_id.h"
#include "engine/base/ordered_map.h"
#include "locations/location_id.h"

namespace peaks {

class LevelsManager;
class SolitaireStatistics;

// What statistics read of the rest of the game to put a report in context: the player's wealth,
// the road and location in play, the live events and a few timestamps. Each method reads the
// registry's manager named beside it; without a registry (tools, tests that report on their
// own) the answers describe a fresh player. Tests install facts of their own.
class GameFacts {
public:
    GameFacts();
    virtual ~GameFacts();

    static GameFacts& Current();
    // Null puts the registry's facts back.
    static void Set(std::unique_ptr<GameFacts> facts);

    virtual int32_t SessionNum();          // Game::Player().SessionNum
    virtual int32_t Coins();               // Game::Coins().Count()
    virtual int32_t Gems();                // Game::Gems().Count()
    virtual int32_t Lives();               // Game::Lives().Count()
    virtual int64_t LivesInfinLeft();      // Game::Lives().Infin.CalcLeftVisible()
    virtual int32_t LivesPrice();          // Game::Lives().Settings.Buying.Price->Count
    virtual int32_t PurchasesMade();       // Game::Purchases().PurchasesMade()
    virtual LocationId CurrentLocation();  // Game::Locations().Current()->Id()
    virtual LocationId PreviousLocation(); // Game::Locations().Previous()->Id()
    // The main road, Game::Levels().
    virtual LevelsManager& MainRoad();
    virtual bool HasTimestamp(TimestampId id);                        // Game::Timestamps().Has
    virtual int64_t GetTimestamp(TimestampId id);                     // Game::Timestamps().Get
    virtual void SetTimestamp(TimestampId id, int64_t time);          // Game::Timestamps().Set
    virtual int32_t BoosterCount(BoosterId id);                       // Game::Boosters().GetCount
    virtual int32_t BoosterPrice(BoosterId id);                       // ...Settings.Find(id)->Buying.Price->Count
    virtual int32_t PrestartBoosterCount(PrestartBoosterId id);       // Game::PrestartBoosters().GetCount
    virtual int32_t PrestartBoosterStoredCount(PrestartBoosterId id); // ...States.Find(id)->Count
    virtual int32_t PrestartBoosterPrice(PrestartBoosterId id);       // ...Settings.Find(id)->Buying.Price->Count
    virtual bool PrestartBoosterInfin(PrestartBoosterId id);          // Game::PrestartBoosters().IsInfin
    // The statistics name of Game::GameFactors().LastActivatedFactor, "None" without one.
    virtual std::string LastGameFactorName();
    virtual int32_t CurrencyCount(CurrencyType type);      // Game::Currencies().GetCount
    virtual int32_t CurrencyTotalCount(CurrencyType type); // Game::Currencies().GetTotalCount
    // The campaign's StatisticsMark, when Game::AbCampaigns() has settings for it.
    virtual std::optional<std::string> CampaignStatisticsMark(int32_t campaignId);
    // The statistics of a level left unfinished by the previous run, read back from the stored
    // form that the cheater checker keeps in the saved game (Game::CheaterChecker().GetState()).
    virtual const SolitaireStatistics* UnfinishedLevel();

    // The card table: its levels manager, the level it plays, the cards left of the field.
    virtual LevelsManager* SolitaireLevels();
    virtual int32_t SolitaireLevelNumber();
    virtual int32_t CardsInLibrary();
    virtual int32_t CardsOnBoard();
    // UNBUILT: the calls below wait for their managers' bodies (the live events). Each names
    // the call it stands for; until then they answer for a fresh player on the main road.
    // The levels manager of the levels-road location.
    virtual LevelsManager* LevelsRoadLevels() { return nullptr; } // LevelsRoadLocation.LevelsManager
    // Game::Adventures(): IsActive(id) and GetAdventure(id).
    virtual const unbuilt::Adventure* FindActiveAdventure(const std::string&) { return nullptr; }
    virtual const unbuilt::Adventure* FindAdventure(const std::string&) { return nullptr; }
    virtual int32_t TournamentPlace() { return 0; }     // TournamentGoldCardsAdventure.GetPlace()
    virtual int32_t GoldCardsToSpawn() { return 0; }    // ...GetCardsCountToSpawn()
    virtual int32_t LevelsRoadCompleted() { return 0; } // LevelsRoadAdventure.NumLevelsCompleted
    // Game::Challenges(): the challenges "Pumpkin", "Hat" and the fortune wheel.
    virtual std::optional<int32_t> ActivePumpkinLevels() { return std::nullopt; } // CalcLevelsCompleted()
    virtual std::optional<int32_t> ActiveHatStage() { return std::nullopt; }      // ChallengeHat.GetCurrentStage()
    virtual bool FortuneWheelActive() { return false; }                           // ChallengeFortuneWheel.IsActive
    virtual int32_t FortuneWheelTickets() { return 0; }                           // ChallengeFortuneWheel.TicketsCount
    virtual int64_t FortuneWheelStartNumber() { return 0; }                       // ChallengeFortuneWheel.StartNumber

protected:
    // The main road while there is no registry.
    std::unique_ptr<LevelsManager> main_road_;
    // The timestamps kept while there is no registry.
    engine::OrderedMap<TimestampId, int64_t> timestamps_;
    std::unique_ptr<SolitaireStatistics> unfinished_;
};

} // namespace peaks
