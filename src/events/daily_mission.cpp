/*
 * Builds daily missions, counts play toward their targets, and makes the ids of missions and pass
 * rewards. The factory picks a subclass by type; each DailyMissionData record then goes to the
 * virtual Update, where a kind selects the field it counts and hands it to the shared
 * Update(int32_t) or Update(bool), which stops at the target. The winning streak keeps its own
 * count instead, since it can fall back to zero. Ids are joined from enumeration names, and
 * SetState finds stored progress by them. A mission fresh from the factory is inactive and ignores
 * records until it is made active.
 */
#include "events/daily_mission.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/prematch_booster_type.h"
#include "core/dict_utils.h"
#include "economy/booster_id.h"
#include "economy/reward.h"
#include "events/daily_mission_data.h"

namespace peaks {

namespace {

// The count a rank mission reads; a value outside Two..Ace counts nothing.
std::optional<int32_t> RankCount(const DailyMissionData& data, CardRank rank) {
    switch (rank) {
        case CardRank::Two: return data.Two;
        case CardRank::Three: return data.Three;
        case CardRank::Four: return data.Four;
        case CardRank::Five: return data.Five;
        case CardRank::Six: return data.Six;
        case CardRank::Seven: return data.Seven;
        case CardRank::Eight: return data.Eight;
        case CardRank::Nine: return data.Nine;
        case CardRank::Ten: return data.Ten;
        case CardRank::Jack: return data.Jack;
        case CardRank::Queen: return data.Queen;
        case CardRank::King: return data.King;
        case CardRank::Ace: return data.Ace;
        // An empty result differs from a count of 0: it says the rank has no counter at all.
        // Callers rule out the no-rank values with AnyRank first.
        default: return std::nullopt;
    }
}

// Suit Unknown stands for no suit wanted, so it reads the total of all cards rather than nothing.
std::optional<int32_t> SuitCount(const DailyMissionData& data, CardSuit suit) {
    switch (suit) {
        case CardSuit::Unknown: return data.TotalCards;
        case CardSuit::Hearts: return data.Hearts;
        case CardSuit::Diamonds: return data.Diamonds;
        case CardSuit::Clubs: return data.Clubs;
        case CardSuit::Spades: return data.Spades;
        default: return std::nullopt;
    }
}

// Two values mean that no rank is asked for. Both the counting and the id building rely on this
// test, so they agree on when a rank matters.
bool AnyRank(CardRank rank) {
    return rank == CardRank::Default || rank == CardRank::Unknown;
}

} // namespace

// Never returns null, so callers can append the result to a string directly. A new type needs a
// case here, or its missions would all share ids starting with Unknown.
const char* DailyMissionTypeName(DailyMissionType type) {
    switch (type) {
        case DailyMissionType::WinningStreak: return "WinningStreak";
        case DailyMissionType::Winning: return "Winning";
        case DailyMissionType::FortuneWheel: return "FortuneWheel";
        case DailyMissionType::UseJokers: return "UseJokers";
        case DailyMissionType::UsePrematchBoosters: return "UsePrematchBoosters";
        case DailyMissionType::UseBoosters: return "UseBoosters";
        case DailyMissionType::CollectCards: return "CollectCards";
        case DailyMissionType::EarnCoins: return "EarnCoins";
        case DailyMissionType::CollectCardStreaks: return "CollectCardStreaks";
        default: return "Unknown";
    }
}

const char* DailyMissionDifficultyName(DailyMissionDifficulty difficulty) {
    switch (difficulty) {
        case DailyMissionDifficulty::Easy: return "Easy";
        case DailyMissionDifficulty::Normal: return "Normal";
        case DailyMissionDifficulty::Hard: return "Hard";
    }
    // Reached only for a value outside the enumeration; the id then simply carries no difficulty.
    return "";
}

int32_t StableStringHash(const std::string& text) {
    // FNV-1a over the text's bytes, in unsigned arithmetic so that it wraps rather than overflows.
    uint32_t hash = 2166136261u;
    // The bytes are read as unsigned char because plain char is signed on some platforms: a byte
    // above 127 would be sign-extended, flip the upper bits of the hash and give another result
    // there.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    // Hashes with the top bit set come out negative, so callers must not expect a non-negative
    // number.
    return static_cast<int32_t>(hash);
}

// ---- the mission ----

DailyMission::DailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                           DailyMissionDifficulty difficulty)
    : Difficulty(difficulty),
      Reward(std::move(reward)),
      MaxValue(max_value),
      CardRank(CardRank::Default),
      CardSuit(CardSuit::Unknown),
      BoosterType(BoosterId::None),
      PrematchBooster(PrematchBoosterType::Unknown) {}

// PreviousValue starts at 0 here, not -1, so a mission built this way with no progress has nothing
// to show, while one restored at 2 does.
DailyMission::DailyMission(bool is_chosen, DailyMissionDifficulty difficulty, int32_t max_value, int32_t cur_value,
                           bool is_active, bool is_completed, std::shared_ptr<const peaks::Reward> reward,
                           DailyMissionType type, peaks::CardRank card_rank, peaks::CardSuit card_suit,
                           BoosterId booster, PrematchBoosterType prematch)
    : Difficulty(difficulty),
      Reward(std::move(reward)),
      MaxValue(max_value),
      CurrentValue(cur_value),
      PreviousValue(0),
      Type(type),
      CardRank(card_rank),
      CardSuit(card_suit),
      BoosterType(booster),
      PrematchBooster(prematch),
      IsActive(is_active),
      IsCompleted(is_completed),
      IsChosen(is_chosen) {}

// Hashes the type, difficulty and target, not the progress, so the value stays the same while the
// mission is played and changes when its target does.
int32_t DailyMission::GetHashCode() const {
    return StableStringHash(ToString());
}

std::string DailyMission::ToString() const {
    return GetFullType() + DailyMissionDifficultyName(Difficulty) + std::to_string(MaxValue);
}

// The plain mission ignores records; only the kinds below count them. This is also what a Clone
// gets, as it is a plain DailyMission.
void DailyMission::Update(const DailyMissionData& data) {
    (void)data;
}

// The three state changes touch only these flags: CurrentValue and IsChosen survive them. With
// IsActive cleared, CanUpdate refuses further counting.
void DailyMission::Complete() {
    IsActive = false;
    IsCompleted = true;
}

// Clearing IsCompleted matters as well: a chosen mission already at its target becomes ready to
// complete again.
void DailyMission::SetActive() {
    IsActive = true;
    IsCompleted = false;
}

void DailyMission::SetInactive() {
    IsActive = false;
    IsCompleted = false;
}

// Returns this mission's own entry only, whereas SetState expects the object that holds the
// entries of many missions under their ids.
engine::json::object DailyMission::GetState() const {
    return {{"CurrentValue", CurrentValue}};
}

void DailyMission::SetState(const engine::json::object& states) {
    // Reset first, so that a missing or malformed entry leaves 0 and not the progress from before
    // the call.
    CurrentValue = 0;
    const auto* entry = states.if_contains(GetId());
    if (entry && entry->is_object()) CurrentValue = DictUtils::ReadInt(entry->as_object(), "CurrentValue", 0);
}

// The target is left out, unlike in ToString: winning missions with targets 3 and 5 are both
// WinningEasy and read the same stored entry. Progress therefore survives a changed target, and a
// stored 4 loaded against a target of 3 is already enough.
std::string DailyMission::GetId() const {
    return GetFullType() + DailyMissionDifficultyName(Difficulty);
}

// The parts are added in a fixed order: type, rank, suit, booster, prematch booster. Changing the
// order changes the ids and loses the stored progress.
std::string DailyMission::GetFullType() const {
    std::string text = DailyMissionTypeName(Type);
    // The card game's own value names, as the missions' stored ids carry them.
    if (!AnyRank(CardRank)) text += peaks::ToString(CardRank);
    // The left CardSuit is the mission's field and the one before :: is the enumeration. ToString
    // needs its peaks:: prefix because the member of that name hides the free function.
    if (CardSuit != CardSuit::Unknown) text += peaks::ToString(CardSuit);
    if (BoosterType != BoosterId::None) {
        // A value without a described name yields null, which must not be appended to a string;
        // such a booster adds nothing to the id.
        if (const char* name = boost::describe::enum_to_string(BoosterType, nullptr)) text += name;
    }
    if (PrematchBooster != PrematchBoosterType::Unknown) {
        if (const char* name = boost::describe::enum_to_string(PrematchBooster, nullptr)) text += name;
    }
    return text;
}

void DailyMission::Update(int32_t value) {
    if (!CanUpdate()) return;
    // Summed in 64 bits because two 32-bit values can overflow: 2000000000 + 1000000000 is held
    // exactly and then cut to the target. In the ordinary case, 8 + 5 with a target of 10 gives
    // 10.
    const int64_t sum = int64_t{CurrentValue} + value;
    CurrentValue = sum >= 0 && sum <= MaxValue ? static_cast<int32_t>(sum) : MaxValue;
}

void DailyMission::Update(bool value) {
    if (!CanUpdate() || !value) return;
    // A raised flag counts as one step. The int32_t argument selects the counting overload, not
    // this one again.
    Update(int32_t{1});
}

float DailyMission::GetPercentageOfCompletance() const {
    // A mission with nothing to reach is ready at once, so it shows full.
    if (MaxValue <= 0) return 1.0f;
    // The clamp covers progress beyond the target, which loaded state can hold: 2 of 4 gives 0.5,
    // 5 of 4 gives 1.
    return std::clamp(static_cast<float>(CurrentValue) / static_cast<float>(MaxValue), 0.0f, 1.0f);
}

// The copy shares the reward and keeps the progress and flags, but not PreviousValue, which
// becomes 0. It no longer counts records, though Update(int32_t) still works on it.
std::unique_ptr<DailyMission> DailyMission::Clone() const {
    return std::make_unique<DailyMission>(IsChosen, Difficulty, MaxValue, CurrentValue, IsActive, IsCompleted, Reward,
                                          Type, CardRank, CardSuit, BoosterType, PrematchBooster);
}

// ---- the kinds ----

WinningStreakDailyMission::WinningStreakDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                                     DailyMissionDifficulty difficulty)
    : DailyMission(max_value, std::move(reward), difficulty) {
    // The base constructor leaves Type at Unknown, so each kind sets it in its body; the ids
    // depend on it.
    Type = DailyMissionType::WinningStreak;
}
void WinningStreakDailyMission::Update(const DailyMissionData& data) {
    // An active, chosen, uncompleted mission stops updating at its target, so a loss after the
    // streak is reached cannot take it away.
    if (!CanUpdate()) return;
    // A record that does not state the outcome, such as one for a booster, matches neither branch
    // and leaves the streak alone. With a target of 3, win, win, loss, win gives 1, 2, 0, 1.
    if (data.IsWin == DailyMissionIsWin::True)
        CurrentValue += 1;
    else if (data.IsWin == DailyMissionIsWin::False)
        CurrentValue = 0;
}
std::string WinningStreakDailyMission::GetFullType() const {
    return DailyMissionTypeName(Type);
}

WinningDailyMission::WinningDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                         DailyMissionDifficulty difficulty)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::Winning;
}
void WinningDailyMission::Update(const DailyMissionData& data) {
    // Losses and unstated outcomes both pass false and change nothing, so wins need not be
    // consecutive.
    Update(data.IsWin == DailyMissionIsWin::True);
}
std::string WinningDailyMission::GetFullType() const {
    return DailyMissionTypeName(Type);
}

FortuneWheelDailyMission::FortuneWheelDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                                   DailyMissionDifficulty difficulty)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::FortuneWheel;
}
void FortuneWheelDailyMission::Update(const DailyMissionData& data) {
    // The field is a flag, so a record adds at most one step.
    Update(data.FortuneWheel);
}
std::string FortuneWheelDailyMission::GetFullType() const {
    return DailyMissionTypeName(Type);
}

UseJokersDailyMission::UseJokersDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                             DailyMissionDifficulty difficulty)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::UseJokers;
}
void UseJokersDailyMission::Update(const DailyMissionData& data) {
    // Jokers is a count: a record with 3 of them advances the mission by 3.
    if (CanUpdate()) Update(data.Jokers);
}
std::string UseJokersDailyMission::GetFullType() const {
    return DailyMissionTypeName(Type);
}

UsePrematchBoostersDailyMission::UsePrematchBoostersDailyMission(int32_t max_value,
                                                                 std::shared_ptr<const peaks::Reward> reward,
                                                                 DailyMissionDifficulty difficulty,
                                                                 PrematchBoosterType booster)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::UsePrematchBoosters;
    PrematchBooster = booster;
}
void UsePrematchBoostersDailyMission::Update(const DailyMissionData& data) {
    if (!CanUpdate()) return;
    // These fields are flags, so a record adds one at most. PreJokers is separate from the Jokers
    // count that UseJokersDailyMission reads.
    switch (PrematchBooster) {
        case PrematchBoosterType::Fan: Update(data.Fan); break;
        case PrematchBoosterType::Plane: Update(data.Plane); break;
        case PrematchBoosterType::Jokers: Update(data.PreJokers); break;
        default: break;
    }
}
std::string UsePrematchBoostersDailyMission::GetFullType() const {
    // The base version is named explicitly: it appends the booster, which keeps missions for
    // different boosters under different ids.
    return DailyMission::GetFullType();
}

UseBoostersDailyMission::UseBoostersDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                                 DailyMissionDifficulty difficulty, BoosterId booster)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::UseBoosters;
    BoosterType = booster;
}
void UseBoostersDailyMission::Update(const DailyMissionData& data) {
    if (!CanUpdate()) return;
    // Only these two boosters have counters in the record; a mission for another one makes no
    // progress.
    if (BoosterType == BoosterId::AdditionalCard)
        Update(data.AdditionalCards);
    else if (BoosterType == BoosterId::Undo)
        Update(data.Undo);
}
std::string UseBoostersDailyMission::GetFullType() const {
    return DailyMission::GetFullType();
}

CollectCardsDailyMission::CollectCardsDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                                   DailyMissionDifficulty difficulty, peaks::CardRank rank,
                                                   peaks::CardSuit suit)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::CollectCards;
    CardRank = rank;
    CardSuit = suit;
}
void CollectCardsDailyMission::Update(const DailyMissionData& data) {
    if (!CanUpdate()) return;
    // The rank is tried first. For Queen and Hearts, a record with 2 queens and 5 hearts adds 2,
    // though the id carries both names. A rank without a counter does not fall back to the suit.
    const std::optional<int32_t> count = AnyRank(CardRank) ? SuitCount(data, CardSuit) : RankCount(data, CardRank);
    if (count) Update(*count);
}
std::string CollectCardsDailyMission::GetFullType() const {
    return DailyMission::GetFullType();
}

EarnCoinsDailyMission::EarnCoinsDailyMission(int32_t max_value, std::shared_ptr<const peaks::Reward> reward,
                                             DailyMissionDifficulty difficulty)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::EarnCoins;
}
void EarnCoinsDailyMission::Update(const DailyMissionData& data) {
    // No check is needed here, as the shared Update tests CanUpdate itself.
    Update(data.Coins);
}
std::string EarnCoinsDailyMission::GetFullType() const {
    return DailyMissionTypeName(Type);
}

CollectCardStreaksDailyMission::CollectCardStreaksDailyMission(int32_t max_value,
                                                               std::shared_ptr<const peaks::Reward> reward,
                                                               DailyMissionDifficulty difficulty)
    : DailyMission(max_value, std::move(reward), difficulty) {
    Type = DailyMissionType::CollectCardStreaks;
}
void CollectCardStreaksDailyMission::Update(const DailyMissionData& data) {
    Update(data.CardStreaks);
}
std::string CollectCardStreaksDailyMission::GetFullType() const {
    return DailyMissionTypeName(Type);
}

std::unique_ptr<DailyMission> DailyMissionFactory::Create(DailyMissionType type, int32_t max_amount,
                                                          std::shared_ptr<const peaks::Reward> reward,
                                                          DailyMissionDifficulty difficulty, CardRank card_rank,
                                                          CardSuit card_suit, BoosterId booster,
                                                          PrematchBoosterType prematch_booster) {
    // Gives a mission or throws, never null. Each branch moves the reward, which is fine because
    // just one runs. A new type needs a case both here and in DailyMissionTypeName.
    switch (type) {
        case DailyMissionType::WinningStreak:
            return std::make_unique<WinningStreakDailyMission>(max_amount, std::move(reward), difficulty);
        case DailyMissionType::Winning:
            return std::make_unique<WinningDailyMission>(max_amount, std::move(reward), difficulty);
        case DailyMissionType::FortuneWheel:
            return std::make_unique<FortuneWheelDailyMission>(max_amount, std::move(reward), difficulty);
        case DailyMissionType::UseJokers:
            return std::make_unique<UseJokersDailyMission>(max_amount, std::move(reward), difficulty);
        case DailyMissionType::UsePrematchBoosters:
            return std::make_unique<UsePrematchBoostersDailyMission>(max_amount, std::move(reward), difficulty,
                                                                     prematch_booster);
        case DailyMissionType::UseBoosters:
            return std::make_unique<UseBoostersDailyMission>(max_amount, std::move(reward), difficulty, booster);
        case DailyMissionType::CollectCards:
            return std::make_unique<CollectCardsDailyMission>(max_amount, std::move(reward), difficulty, card_rank,
                                                              card_suit);
        case DailyMissionType::EarnCoins:
            return std::make_unique<EarnCoinsDailyMission>(max_amount, std::move(reward), difficulty);
        case DailyMissionType::CollectCardStreaks:
            return std::make_unique<CollectCardStreaksDailyMission>(max_amount, std::move(reward), difficulty);
        default: throw std::invalid_argument("Неизвестный тип DailyMission.");
    }
}

// ---- track rewards ----

namespace {

// One letter per item, in the reward's order, so two items whose types start with C give CC. A
// null reward gives no letters, and the id then begins with the count.
std::string RewardLetters(const Reward* reward) {
    std::string letters;
    if (!reward) return letters;
    for (const auto& item : reward->GetItems()) {
        const char* name = boost::describe::enum_to_string(item->Type, nullptr);
        if (name && *name) letters += name[0];
    }
    return letters;
}

// Any value other than Top reads as Bottom.
const char* PositionName(RewardPosition position) {
    return position == RewardPosition::Top ? "Top" : "Bottom";
}

} // namespace

DailyMissionReward::DailyMissionReward(RewardPosition position, ChestType chest, int32_t count,
                                       std::shared_ptr<const peaks::Reward> reward)
    : Position(position), Chest(chest), CountToComplete(count), Reward(std::move(reward)) {}

// Rewards with the same letters, count and track get the same id; item amounts do not enter it.
std::string DailyMissionReward::GetId() const {
    return RewardLetters(Reward.get()) + std::to_string(CountToComplete) + PositionName(Position);
}

DailyMissionFinalReward::DailyMissionFinalReward(RewardPosition position, int32_t count,
                                                 std::shared_ptr<const peaks::Reward> reward)
    : DailyMissionReward(position, ChestType{}, count, std::move(reward)) {}

std::string DailyMissionFinalReward::GetId() const {
    // The qualified call bypasses virtual dispatch; a plain GetId() would call itself without end.
    // A reward C100Top becomes FinalC100Top.
    return "Final" + DailyMissionReward::GetId();
}

} // namespace peaks
