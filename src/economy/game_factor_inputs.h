#pragma once

#include <cstdint>
#include <optional>

namespace peaks {

// What the game factors read of the rest of the game, in one place: each answer comes from the
// registry at the moment of the call. Tests put a world of their own in its place.
class GameFactorInputs {
public:
    virtual ~GameFactorInputs() = default;

    // The one in use; the game's own unless a test set another (null restores it).
    static GameFactorInputs& Current();
    static void Set(GameFactorInputs* inputs);

    virtual int64_t Now() = 0;
    virtual int32_t Coins() = 0;
    virtual int32_t LevelsCompleted() = 0;
    virtual int32_t CurrentLevelNumber() = 0;
    // Uses of joker and extra cards on the last level, and of all three boosters.
    virtual int32_t JokerAndAdditionalCardUsedOnLastLevel() = 0;
    virtual int32_t TotalBoostersUsedOnLastLevel() = 0;
    virtual int32_t BoostersInCoins() = 0;
    virtual int32_t PrestartBoostersInCoins() = 0;
    // Prestart boosters chosen for the level being dealt.
    virtual int32_t ChosenPrestartBoosters() = 0;
    virtual int32_t SessionNum() = 0;
    virtual int64_t LastSessionStartTime() = 0;
    virtual int64_t AvgSessionLength() = 0;
    virtual int32_t PurchasesMade() = 0;
    virtual int64_t LastPurchaseTimestamp() = 0;
    // The gold-cards tournament's win streak; none when that adventure is not configured.
    virtual std::optional<int64_t> TournamentWinStreak() = 0;
    virtual bool AdventureWantsToStopProgress() = 0;
    virtual bool LotteryActiveOnCurrentLevel() = 0;
    // A uniform draw from 0 to 1.
    virtual float Random01() = 0;
    // A uniform integer from min to max, both included.
    virtual int32_t RandomRange(int32_t min, int32_t max) = 0;
};

} // namespace peaks
