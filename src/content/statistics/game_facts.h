#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/booster_id.h"
#include "economy/currency_type.h"
#include "economy/prestart_booster_id.h"
#include "economy/timestamp_id.h"
#include "engine/base/ordered_map.h"
#include "locations/location_id.h"

namespace peaks {

class Adventure;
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
    // The road of the levels-road adventure, which its location shows.
    virtual LevelsManager* LevelsRoadLevels();
    // Game::Adventures(): the adventure while it is active, or whenever it is registered.
    virtual const Adventure* FindActiveAdventure(const std::string& id);
    virtual const Adventure* FindAdventure(const std::string& id);
    virtual int32_t TournamentPlace();     // TournamentGoldCardsAdventure::GetPlace()
    virtual int32_t GoldCardsToSpawn();    // ...GetCardsCountToSpawn()
    virtual int32_t LevelsRoadCompleted(); // LevelsRoadAdventure::NumLevelsCompleted()
    // Game::Challenges(): the challenges "Pumpkin", "Hat" and the fortune wheel; none while inactive.
    virtual std::optional<int32_t> ActivePumpkinLevels(); // CalcLevelsCompleted()
    virtual std::optional<int32_t> ActiveHatStage();      // ChallengeHat::GetCurrentStage()
    virtual bool FortuneWheelActive();
    virtual int32_t FortuneWheelTickets();
    virtual int64_t FortuneWheelStartNumber();

protected:
    // The main road while there is no registry.
    std::unique_ptr<LevelsManager> main_road_;
    // The timestamps kept while there is no registry.
    engine::OrderedMap<TimestampId, int64_t> timestamps_;
    std::unique_ptr<SolitaireStatistics> unfinished_;
};

} // namespace peaks
