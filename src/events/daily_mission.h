#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/json.h"

namespace peaks {

class Reward;
struct DailyMissionData;
enum class CardRank : int32_t;
enum class CardSuit : int32_t;
enum class BoosterId : int32_t;
enum class PrematchBoosterType : int32_t;

// The value names of these enumerations are parts of mission ids, which key the stored state and
// the mission texts: renaming one loses the players' progress.
enum class DailyMissionType : int32_t {
    Unknown = 0,
    WinningStreak = 1,
    Winning = 2,
    FortuneWheel = 3,
    UseJokers = 4,
    UsePrematchBoosters = 5,
    UseBoosters = 6,
    CollectCards = 7,
    EarnCoins = 8,
    CollectCardStreaks = 9
};
enum class DailyMissionDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };

const char* DailyMissionTypeName(DailyMissionType type);
const char* DailyMissionDifficultyName(DailyMissionDifficulty difficulty);

// A stable 32-bit hash of a text: the same on every run and device, since sums of mission hashes
// are stored. Arithmetic wraps at 32 bits.
int32_t StableStringHash(const std::string& text);

// One task of the season pass, counting one thing that happens in play. It is not chosen, chosen and
// waiting, active (counting), ready to complete (at its target) or completed; the manager moves it.
class DailyMission {
public:
    DailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward, DailyMissionDifficulty difficulty);
    // Every field from its argument; PreviousValue is 0.
    DailyMission(bool is_chosen, DailyMissionDifficulty difficulty, int32_t max_value, int32_t cur_value,
                 bool is_active, bool is_completed, std::shared_ptr<const peaks::Reward> reward, DailyMissionType type,
                 CardRank card_rank, CardSuit card_suit, BoosterId booster, PrematchBoosterType prematch);
    DailyMission(const DailyMission&) = default;
    DailyMission& operator=(const DailyMission&) = default;
    virtual ~DailyMission() = default;

    DailyMissionDifficulty Difficulty = DailyMissionDifficulty::Easy;
    std::shared_ptr<const peaks::Reward> Reward;
    int32_t MaxValue = 0;
    int32_t CurrentValue = 0;
    // The progress last shown to the player; -1 until then, so a new mission is shown.
    int32_t PreviousValue = -1;
    DailyMissionType Type = DailyMissionType::Unknown;
    peaks::CardRank CardRank{};
    peaks::CardSuit CardSuit{};
    BoosterId BoosterType{};
    PrematchBoosterType PrematchBooster{};
    bool IsActive = false;
    bool IsCompleted = false;
    bool IsChosen = false;

    bool IsReadyToComplete() const { return CurrentValue >= MaxValue && !IsCompleted && IsChosen; }
    bool CanUpdate() const { return IsActive && (CurrentValue < MaxValue || IsCompleted || !IsChosen); }

    virtual int32_t GetHashCode() const;
    // Full type, difficulty and target, such as WinningEasy3.
    virtual std::string ToString() const;
    virtual void Update(const DailyMissionData& data);
    virtual void Complete();
    virtual void SetActive();
    virtual void SetInactive();
    virtual void SetShown() { PreviousValue = CurrentValue; }
    virtual bool ShouldShow() const { return CurrentValue != PreviousValue; }
    virtual engine::json::object GetState() const;
    // Reads the progress stored under this mission's id; none stored means 0.
    virtual void SetState(const engine::json::object& states);
    // Full type and difficulty, such as CollectCardsHeartsNormal: the key of the stored progress.
    virtual std::string GetId() const;
    // The kind and what qualifies it, such as CollectCardsHearts: the key of the mission's texts.
    virtual std::string GetFullType() const;

    void SetChoosen() { IsChosen = true; }
    // Adds the value while the mission counts; a sum past the target (or the 32-bit range) stops
    // at the target.
    void Update(int32_t value);
    void Update(bool value);
    float GetPercentageOfCompletance() const;
    // A plain mission with the same fields; its full type reads as the kind's.
    std::unique_ptr<DailyMission> Clone() const;
};

class WinningStreakDailyMission : public DailyMission {
public:
    WinningStreakDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                              DailyMissionDifficulty difficulty);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

class WinningDailyMission : public DailyMission {
public:
    WinningDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                        DailyMissionDifficulty difficulty);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

class FortuneWheelDailyMission : public DailyMission {
public:
    FortuneWheelDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                             DailyMissionDifficulty difficulty);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

class UseJokersDailyMission : public DailyMission {
public:
    UseJokersDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                          DailyMissionDifficulty difficulty);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

class UsePrematchBoostersDailyMission : public DailyMission {
public:
    UsePrematchBoostersDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                    DailyMissionDifficulty difficulty, PrematchBoosterType booster);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

class UseBoostersDailyMission : public DailyMission {
public:
    UseBoostersDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                            DailyMissionDifficulty difficulty, BoosterId booster);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

// A rank counts that rank only, even when a suit is given too; without a rank the suit is counted,
// and without either every card taken.
class CollectCardsDailyMission : public DailyMission {
public:
    CollectCardsDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                             DailyMissionDifficulty difficulty, peaks::CardRank rank, peaks::CardSuit suit);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

class EarnCoinsDailyMission : public DailyMission {
public:
    EarnCoinsDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                          DailyMissionDifficulty difficulty);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

class CollectCardStreaksDailyMission : public DailyMission {
public:
    CollectCardStreaksDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                   DailyMissionDifficulty difficulty);
    void Update(const DailyMissionData& data) override;
    std::string GetFullType() const override;
    using DailyMission::Update;
};

struct DailyMissionFactory {
    // The kind of the type; rank and suit reach only the collect-cards kind, the boosters only
    // their kinds. An unknown type raises.
    static std::unique_ptr<DailyMission> Create(DailyMissionType type, int32_t max_amount,
                                                std::shared_ptr<const peaks::Reward> reward,
                                                DailyMissionDifficulty difficulty, CardRank card_rank,
                                                CardSuit card_suit, BoosterId booster,
                                                PrematchBoosterType prematch_booster);
};

// The two reward tracks of the pass: Top is the paid one, open with the golden ticket.
enum class RewardPosition : int32_t { Top = 0, Bottom = 1 };
BOOST_DESCRIBE_ENUM(RewardPosition, Top, Bottom)
// How a paid reward is drawn on the track; defined with the pass's settings.
enum class ChestType : int32_t;

// One reward of a track, reached at a count of pass points.
class DailyMissionReward {
public:
    DailyMissionReward(RewardPosition position, ChestType chest, int32_t count,
                       std::shared_ptr<const peaks::Reward> reward);
    virtual ~DailyMissionReward() = default;

    RewardPosition Position = RewardPosition::Bottom;
    ChestType Chest{};
    bool IsGiven = false;
    bool IsAvailable = false;
    bool IsShown = false;
    int32_t CountToComplete = 0;
    std::shared_ptr<const peaks::Reward> Reward;

    // The first letter of each item's type, the count and the track, such as C100Bottom.
    virtual std::string GetId() const;
    void MakeAvailable() { IsGiven = false, IsAvailable = true; }
    void MakeGiven() { IsGiven = true, IsAvailable = false; }
    void MakeShown() { IsShown = true; }
};

// The pass's final reward: drawn as no chest, its id prefixed with Final.
class DailyMissionFinalReward : public DailyMissionReward {
public:
    DailyMissionFinalReward(RewardPosition position, int32_t count, std::shared_ptr<const peaks::Reward> reward);
    std::string GetId() const override;
};

} // namespace peaks
