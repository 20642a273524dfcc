#pragma once

#include <cstdint>
#include <string>

#include "cardgame/logic/prematch_booster_type.h"
#include "economy/booster_id.h"
#include "economy/prestart_booster_id.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

namespace peaks {

struct SolitaireGameData;

// The facts of the level being played that the level-end reports need: name and attempt, the
// boosters in play and used, the cards at the deal and now, streaks, coins spent and rewards
// earned, the deal's factors and seed, and the start and end times. The statistics manager owns
// the live instance and feeds it; the cheater checker keeps a second one in its stored form, so a
// level left unfinished by a crash is noticed at the next start.
class SolitaireStatistics {
public:
    static constexpr const char* CoinsSpentOnBoosters = "SpendBoostersInCoins";
    static constexpr const char* CoinsSpentOnMoves = "MovesByCoins";
    using Counts = engine::OrderedMap<std::string, int32_t>;

    // Raised with the instance that changed; the cheater checker saves the game on it.
    static engine::Event<SolitaireStatistics*>& OnChangeListeners();

    void StartLevel(const std::string& levelName, int32_t attempts, PrematchBoosterType prematchBoosters,
                    PrematchBoosterType prematchBoostersInfin,
                    const engine::OrderedMap<PrestartBoosterId, int64_t>& prestartBoostersInfin,
                    int32_t cardsOnBoardAtStart, int32_t cardsInLibraryAtStart, float streaksFactor, float luckFactor,
                    bool spawnLotteryTicket, const std::string& gameFactor, int32_t seed);
    void Clear();
    void EndLevel(int32_t coinsSpentOnBoosters, const SolitaireGameData& data);
    void OnCollectStreak();
    void UseBooster(BoosterId booster);
    void BuyMoves(int32_t coinsSpent);
    void SetCardsLeft(int32_t boardCardsCount, int32_t libCount);
    void SetNumUsingSteps(int32_t stepsCompleted) { NumUsingSteps = stepsCompleted; }
    void Earn(const std::string& name, int32_t count) { AddCountToDict(Earned, name, count); }
    void Spend(const std::string& name, int32_t count) { AddCountToDict(Spent, name, count); }
    static void AddCountToDict(Counts& dict, const std::string& name, int32_t count);
    int32_t CalcCoinsSpentOnBoosters() const;
    int32_t GetNumUsingBooster(BoosterId boosterType) const;

    void SaveState(const SolitaireStatistics& data);
    const engine::json::object& GetState() const { return State; }
    // Reads a stored form back into the fields; null does nothing. Throws for a booster key that
    // names no booster, or names one twice.
    void SetState(const engine::json::object* state);
    void SetEndTime(int64_t time) { EndTime = time; }

    int32_t Duration() const;
    bool LastGameNotFinished() const { return EndTime < StartTime; }

    engine::OrderedMap<BoosterId, int32_t> NumUsingBoosters;
    int32_t NumBuyingMoves = 0;
    int32_t NumUsingSteps = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    Counts Spent;
    Counts Earned;
    bool EmptiedHand = false;
    std::string NowPlayingLevel;
    int32_t NowLevelAttempt = 0;
    PrematchBoosterType PrematchBoosters = PrematchBoosterType::Unknown;
    PrematchBoosterType PrematchBoostersInfin = PrematchBoosterType::Unknown;
    engine::OrderedMap<PrestartBoosterId, int64_t> PrestartBoostersInfin;
    int32_t CardsOnBoardAtStart = 0;
    int32_t CardsInLibraryAtStart = 0;
    int32_t CardsLeftInLibrary = 0;
    int32_t CardsLeftOnBoard = 0;
    int32_t StreaksCount = 0;
    float StreaksFactor = 0;
    float LuckFactor = 0;
    bool SpawnLotteryTicket = false;
    std::string GameFactor = "None";
    int32_t Seed = 0;
    engine::json::object State;

private:
    void Changed() { OnChangeListeners().Invoke(this); }
};

} // namespace peaks
