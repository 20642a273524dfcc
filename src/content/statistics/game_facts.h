#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/statistics/unbuilt_types.h"
#include "engine/base/event.h"

namespace peaks {

class SolitaireStatistics;

// UNBUILT: the values that statistics read from managers of later steps. Each method names the
// call it stands for; once that manager is on main the call moves to the place that uses it and
// the method goes. Until then the defaults describe a fresh player on the main road, and tests
// install their own facts.
class GameFacts {
public:
    virtual ~GameFacts() = default;

    static GameFacts& Current();
    // Null puts the defaults back.
    static void Set(std::unique_ptr<GameFacts> facts);

    virtual int32_t SessionNum() { return 0; }            // Game::Player().SessionNum
    virtual int32_t Coins() { return 0; }                 // Game::Coins().Count
    virtual int32_t Gems() { return 0; }                  // Game::Gems().Count
    virtual int32_t Lives() { return 0; }                 // Game::Lives().Count
    virtual int64_t LivesInfinLeft() { return 0; }        // Game::Lives().Infin.CalcLeftVisible()
    virtual int32_t LivesPrice() { return 0; }            // Game::Lives().Settings.Buying.Price.Count
    virtual int32_t BoosterCount(BoosterId) { return 0; } // Game::Boosters().GetCount
    virtual int32_t BoosterPrice(BoosterId) { return 0; } // Game::Boosters().Settings.Find(id)->Buying.Price.Count
    virtual int32_t PrestartBoosterCount(PrestartBoosterId) { return 0; }       // Game::PrestartBoosters().GetCount
    virtual int32_t PrestartBoosterStoredCount(PrestartBoosterId) { return 0; } // ...States.GetCount
    virtual int32_t PrestartBoosterPrice(PrestartBoosterId) { return 0; }  // ...Settings.Find(id)->Buying.Price.Count
    virtual bool PrestartBoosterInfin(PrestartBoosterId) { return false; } // Game::PrestartBoosters().IsInfin

    virtual LevelsRoadFacts& MainRoad() { return main_road_; }         // Game::Levels()
    virtual LocationId CurrentLocation() { return LocationId::Au18; }  // Game::Locations().Current->Id
    virtual LocationId PreviousLocation() { return LocationId::None; } // Game::Locations().Previous->Id
    virtual LevelsRoadFacts* SolitaireLevels() { return nullptr; }     // Game::Locations().Solitaire->LevelsRoadFacts
    virtual int32_t SolitaireLevelNumber() { return 0; }               // Game::Locations().Solitaire->Data.LevelNumber
    virtual int32_t CardsInLibrary() { return 0; }                     // ...Solitaire->GetCardsNumInLibrary()
    virtual int32_t CardsOnBoard() { return 0; }                       // ...Solitaire->GetCardsNumOnBoard()
    virtual LevelsRoadFacts* LevelsRoadLevels() { return nullptr; }    // the levels-road location's LevelsRoadFacts

    virtual bool HasTimestamp(int32_t id) { return timestamps_.count(id) != 0; } // Game::Timestamps().Has
    virtual int64_t GetTimestamp(int32_t id) { return HasTimestamp(id) ? timestamps_[id] : 0; } // ...Get
    virtual void SetTimestamp(int32_t id, int64_t time) { timestamps_[id] = time; }             // ...Set

    // Game::Adventures(): IsActive(id) and GetAdventure(id).
    virtual const Adventure* FindActiveAdventure(const std::string&) { return nullptr; }
    virtual const Adventure* FindAdventure(const std::string&) { return nullptr; }
    virtual int32_t TournamentPlace() { return 0; }     // TournamentGoldCardsAdventure.GetPlace()
    virtual int32_t GoldCardsToSpawn() { return 0; }    // ...GetCardsCountToSpawn()
    virtual int32_t LevelsRoadCompleted() { return 0; } // LevelsRoadAdventure.NumLevelsCompleted
    // Game::Challenges(): the challenges "Pumpkin", "Hat" and the fortune wheel.
    virtual std::optional<int32_t> ActivePumpkinLevels() { return std::nullopt; } // CalcLevelsCompleted()
    virtual std::optional<int32_t> ActiveHatStage() { return std::nullopt; }      // ChallengeHat.GetCurrentStage()
    virtual int32_t FortuneWheelTickets() { return 0; }                           // ChallengeFortuneWheel.TicketsCount
    virtual int64_t FortuneWheelStartNumber() { return 0; }                       // ChallengeFortuneWheel.StartNumber
    virtual int32_t CurrencyCount(CurrencyType) { return 0; }                     // Game::Currencies().GetCount
    virtual int32_t CurrencyTotalCount(CurrencyType) { return 0; }                // Game::Currencies().GetTotalCount

    virtual int32_t PurchasesMade() { return 0; }               // Game::Purchases().PurchasesMade
    virtual std::string LastGameFactorName() { return "None"; } // Game::GameFactors().LastActivatedFactor
    virtual std::optional<std::string> CampaignStatisticsMark(int32_t) { return std::nullopt; } // Game::AbCampaigns()
    // The cheater checker's restored statistics of a level left unfinished (Game::CheaterChecker()).
    virtual const SolitaireStatistics* UnfinishedLevel() { return nullptr; }

    // Game::Levels().OnChangeListeners, and the cheater checker's cheat-level event (raised at a
    // start after a run that left a level unfinished).
    engine::Event<> MainRoadChanged;
    engine::Event<> CheatLevel;

protected:
    LevelsRoadFacts main_road_{.IsMainRoad = true};
    std::map<int32_t, int64_t> timestamps_;
};

} // namespace peaks
