/*
 * Holds the records that tune the difficulty factors. A GameFactorsList pairs player groups with
 * GameFactorsSettings assets, and such an asset holds factor records of different classes behind
 * one base pointer. Each concrete factor record has a factor class that reads it as const, so
 * running counters live in the factor and not here. The describe lists near the end expose the
 * fields to reflection, while the JsonKinds specialisations lead to the tables that turn a "Kind"
 * into a class; a new record class therefore needs an entry in both.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "core/access/kept_access.h"
#include "economy/level_hard.h"
#include "engine/base/json.h"

namespace peaks {

class Access;

// The describe list below must name each mode, since reflection sees only what is listed. A new
// mode also needs its own case in IntValue::GetValue, which otherwise returns 0 for it.
enum class IntValueMode : int32_t { Const = 0, MinMax = 1 };
BOOST_DESCRIBE_ENUM(IntValueMode, Const, MinMax)

// A threshold of a factor that may be drawn anew each time it is needed.
struct IntValue {
    // Mode decides which of the other fields count: Const reads ConstValue alone, and MinMax reads
    // only the two bounds. A default IntValue is therefore the constant 0.
    IntValueMode Mode = IntValueMode::Const;
    int32_t ConstValue = 0;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;

    // The constant, or a uniform draw from MinValue to MaxValue, both included.
    int32_t GetValue() const;
};

// What every factor's settings record holds; the record's class decides the kind of factor.
class GameFactorSettings {
public:
    // Records are held through base pointers, so the virtual destructor lets the right class be
    // destroyed and also makes the type polymorphic, which allows the concrete class to be
    // recognised at run time.
    virtual ~GameFactorSettings() = default;
    std::string Name;
    // What the manager returns for the deal when this factor is the first active one. The default
    // equals the answer given when no factor is active, yet an active factor with it still ends
    // the search, so factors later in the list are not asked.
    LevelSeedCategory TargetOutcome = LevelSeedCategory::DifficultyCurve;
    int64_t Cooldown = 0; // seconds; 0 = none
};

class WinStreakFactorSettings : public GameFactorSettings {
public:
    int32_t WinStreak = 0;
};
// Both thresholds can be random, which is why LoseStreakFactor has LoseStreakRequired and
// WinsRequired beside its counters: a streak has to be compared with one drawn number and not with
// a new draw at each result.
class LoseStreakFactorSettings : public GameFactorSettings {
public:
    IntValue LoseStreak;
    IntValue Wins;
};
class TournamentProgressFactorSettings : public GameFactorSettings {
public:
    int32_t Wins = 0;
    int32_t Losses = 0;
    int32_t BoostersUsed = 0;
};
// Works by time and not by results: RecentPurchaseFactor keeps an activation time and overrides
// none of the win or loss methods.
class RecentPurchaseFactorSettings : public GameFactorSettings {
public:
    int64_t TimeSincePurchase = 0;
    int32_t Duration = 0;
};
class TimeSinceLastPurchaseFactorSettings : public GameFactorSettings {
public:
    int32_t LevelsCompleted = 0;
    int32_t Wins = 0;
    int32_t Losses = 0;
    int64_t Time = 0;
};
class TimeSinceLastSessionFactorSettings : public GameFactorSettings {
public:
    int64_t Time = 0;
    int32_t WinsSinceActivation = 0;
};
class EngagedPlayerFactorSettings : public GameFactorSettings {
public:
    int32_t SessionsPlayed = 0;
    int64_t AvgSessionLength = 0;
    IntValue Losses;
    IntValue Wins;
};
class ResourcesAmountFactorSettings : public GameFactorSettings {
public:
    int32_t Wins = 0;
    int32_t Losses = 0;
    int32_t CoinsAmount = 0;
    int32_t BoostersValue = 0;
    int32_t PreboostersValue = 0;
};
class BoostersUsedFactorSettings : public GameFactorSettings {
public:
    IntValue Wins;
    int32_t BoostersUsed = 0;
    int32_t PreboostersUsed = 0;
};
// Has no win or loss threshold because its factor stands down after the next result, whatever that
// is.
class LotteryProgressFactorSettings : public GameFactorSettings {
public:
    float ActivationProbability = 0;
};
class MiniEventProgressionFactorSettings : public GameFactorSettings {
public:
    IntValue Losses;
    int32_t BoostersUsed = 0;
    bool UseAdventureProgress = false;
    bool UseChallengeProgress = false;
};

// The settings of one history modifier; the record's class decides its kind.
class HistoryFactorModifierSettings {
public:
    virtual ~HistoryFactorModifierSettings() = default;
    std::string Name;
    IntValue LengthModifier;
    IntValue WinsModifier;
    IntValue LossesModifier;
    int32_t Cooldown = 0;
    int32_t Duration = 0;
};
class PlayerEngagedModifierSettings : public HistoryFactorModifierSettings {
public:
    // Set in the constructor body because Name belongs to the base and cannot be initialised in
    // this class's member list. It is only a default: a value assigned after construction replaces
    // it.
    PlayerEngagedModifierSettings() { Name = "Player Engaged"; }
    int32_t MinSessions = 0;
    int32_t AvgSessionTime = 0;
};
class ResourcesAmountModifierSettings : public HistoryFactorModifierSettings {
public:
    ResourcesAmountModifierSettings() { Name = "Resources Amount"; }
    int32_t CoinsAmount = 0;
    int32_t BoostersInCoinsAmount = 0;
    int32_t PreboostersInCoinsAmount = 0;
};
class TimeSinceLastPaymentModifierSettings : public HistoryFactorModifierSettings {
public:
    TimeSinceLastPaymentModifierSettings() { Name = "Time Since Last Payment"; }
    int32_t LevelsComplete = 0;
    int32_t TimeSinceLastPayment = 0;
};

// The base settings of the sliding window. HistoryFactor holds the depth, wins and losses it needs
// in fields of its own, next to the LengthMod, WinsMod and LossesMod that its modifiers
// contribute, so this record stays unchanged while the factor runs.
class HistoryFactorSettings : public GameFactorSettings {
public:
    IntValue HistoryDepth;
    IntValue WinsToActivate;
    IntValue LossesToDeactivate;
    bool UpdateModifiersAfterEachAttempt = false;
    // Shared pointers to the base keep each modifier's concrete class; storing the base by value
    // would slice off fields such as MinSessions.
    std::vector<std::shared_ptr<HistoryFactorModifierSettings>> Modifiers;
};

// A settings asset: the factors of one group of players, in priority order, and the luck and
// streaks difficulty of a deal meant to be won.
struct GameFactorsSettings {
    float WinLuck = 0;
    float WinStreaks = 0;
    // Order matters: if the second and third factors are both active, the second one sets the
    // deal's category. The third stays active and can take over once the second stands down.
    std::vector<std::shared_ptr<GameFactorSettings>> Factors;
};

// An entry of "GameFactorsSettingsList": a group's condition and the name of its settings asset.
class GameFactorAccessedSettings {
public:
    // Built on first use and kept; an entry without a condition is for everyone.
    bool IsEnabled() const { return access_.IsEnabled(AccessJson ? &*AccessJson : nullptr); }

    // The member has the same name as its type, so the type must be written with peaks:: here. An
    // empty optional reaches KeptAccess as a null pointer, meaning no condition.
    std::optional<peaks::AccessJson> AccessJson;
    std::string Settings;

private:
    // Left out of the describe list below, as it is derived from AccessJson and is not data of the
    // asset.
    KeptAccess access_;
};

struct GameFactorsList {
    std::vector<GameFactorAccessedSettings> List;
};

// Records of the mini-events, kept for the settings that carry them.
struct MiniEventLevelJson {
    int32_t Number = 0;
    // Kept as raw JSON, so a reward of any shape can be held without this record knowing its type.
    engine::json::value Reward;
};
struct MiniEventRewardFactorJson {
    int32_t Complexity = 0;
    int32_t Factor = 0;
};
// Takes its values by copy in Init, so later changes to the JSON record do not reach it; until
// then both fields are 0.
class MiniEventRewardFactor {
public:
    void Init(const MiniEventRewardFactorJson& json) {
        Complexity = json.Complexity;
        Factor = json.Factor;
    }
    int32_t Complexity = 0;
    int32_t Factor = 0;
};

// Each entry gives the type, its bases and its public members. Naming the base is what lets a walk
// over a derived record also reach inherited fields such as Name and Cooldown, and a field missing
// from its list is invisible to reflection.
BOOST_DESCRIBE_STRUCT(IntValue, (), (Mode, ConstValue, MinValue, MaxValue))
BOOST_DESCRIBE_STRUCT(GameFactorSettings, (), (Name, TargetOutcome, Cooldown))
BOOST_DESCRIBE_STRUCT(WinStreakFactorSettings, (GameFactorSettings), (WinStreak))
BOOST_DESCRIBE_STRUCT(LoseStreakFactorSettings, (GameFactorSettings), (LoseStreak, Wins))
BOOST_DESCRIBE_STRUCT(TournamentProgressFactorSettings, (GameFactorSettings), (Wins, Losses, BoostersUsed))
BOOST_DESCRIBE_STRUCT(RecentPurchaseFactorSettings, (GameFactorSettings), (TimeSincePurchase, Duration))
BOOST_DESCRIBE_STRUCT(TimeSinceLastPurchaseFactorSettings, (GameFactorSettings), (LevelsCompleted, Wins, Losses, Time))
BOOST_DESCRIBE_STRUCT(TimeSinceLastSessionFactorSettings, (GameFactorSettings), (Time, WinsSinceActivation))
BOOST_DESCRIBE_STRUCT(EngagedPlayerFactorSettings, (GameFactorSettings),
                      (SessionsPlayed, AvgSessionLength, Losses, Wins))
BOOST_DESCRIBE_STRUCT(ResourcesAmountFactorSettings, (GameFactorSettings),
                      (Wins, Losses, CoinsAmount, BoostersValue, PreboostersValue))
BOOST_DESCRIBE_STRUCT(BoostersUsedFactorSettings, (GameFactorSettings), (Wins, BoostersUsed, PreboostersUsed))
BOOST_DESCRIBE_STRUCT(LotteryProgressFactorSettings, (GameFactorSettings), (ActivationProbability))
BOOST_DESCRIBE_STRUCT(MiniEventProgressionFactorSettings, (GameFactorSettings),
                      (Losses, BoostersUsed, UseAdventureProgress, UseChallengeProgress))
BOOST_DESCRIBE_STRUCT(HistoryFactorModifierSettings, (),
                      (Name, LengthModifier, WinsModifier, LossesModifier, Cooldown, Duration))
BOOST_DESCRIBE_STRUCT(PlayerEngagedModifierSettings, (HistoryFactorModifierSettings), (MinSessions, AvgSessionTime))
BOOST_DESCRIBE_STRUCT(ResourcesAmountModifierSettings, (HistoryFactorModifierSettings),
                      (CoinsAmount, BoostersInCoinsAmount, PreboostersInCoinsAmount))
BOOST_DESCRIBE_STRUCT(TimeSinceLastPaymentModifierSettings, (HistoryFactorModifierSettings),
                      (LevelsComplete, TimeSinceLastPayment))
BOOST_DESCRIBE_STRUCT(HistoryFactorSettings, (GameFactorSettings),
                      (HistoryDepth, WinsToActivate, LossesToDeactivate, UpdateModifiersAfterEachAttempt, Modifiers))
BOOST_DESCRIBE_STRUCT(GameFactorsSettings, (), (WinLuck, WinStreaks, Factors))
BOOST_DESCRIBE_STRUCT(GameFactorAccessedSettings, (), (AccessJson, Settings))
BOOST_DESCRIBE_STRUCT(GameFactorsList, (), (List))
BOOST_DESCRIBE_STRUCT(MiniEventLevelJson, (), (Number, Reward))
BOOST_DESCRIBE_STRUCT(MiniEventRewardFactorJson, (), (Complexity, Factor))

} // namespace peaks

// Factor and modifier records name their class under "Kind".
namespace engine::json {
// Forward declarations are enough here, because Table only returns a reference; the source file
// that builds the tables includes the reader.
template <class Base>
class KindTable;
template <class Base>
struct JsonKinds;
template <>
struct JsonKinds<peaks::GameFactorSettings> {
    static const KindTable<peaks::GameFactorSettings>& Table();
};
template <>
struct JsonKinds<peaks::HistoryFactorModifierSettings> {
    static const KindTable<peaks::HistoryFactorModifierSettings>& Table();
};
} // namespace engine::json
