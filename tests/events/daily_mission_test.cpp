// The season pass's daily missions: what each kind counts, when it stops counting, the ids that key
// the stored progress and the texts, and the track rewards' ids.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/prematch_booster_type.h"
#include "economy/booster_id.h"
#include "economy/reward.h"
#include "events/daily_mission.h"
#include "events/daily_mission_data.h"

namespace {

using namespace peaks;

// Arguments past the target have defaults, so a test states just what its kind reads. A `{}` in a
// call passes the enum's zero value instead, which need not be the default written here.
std::unique_ptr<DailyMission> Make(DailyMissionType type, int32_t target,
                                   DailyMissionDifficulty difficulty = DailyMissionDifficulty::Easy,
                                   CardRank rank = CardRank::Default, CardSuit suit = CardSuit::Unknown,
                                   BoosterId booster = BoosterId::None,
                                   PrematchBoosterType prematch = PrematchBoosterType::Unknown) {
    return DailyMissionFactory::Create(type, target, nullptr, difficulty, rank, suit, booster, prematch);
}

// Chosen and counting.
std::unique_ptr<DailyMission> Active(std::unique_ptr<DailyMission> mission) {
    // The mission is moved in and handed back, so the call can wrap Make in one expression.
    mission->SetChoosen();
    mission->SetActive();
    return mission;
}

// The two groups are counted as separate cards: WonWith(5, 2) gives 5 hearts, 2 kings and a total
// of 7. WonWith(0, 0) is a bare win that adds no cards.
DailyMissionData WonWith(int32_t hearts, int32_t kings) {
    DailyMissionData data;
    data.IsWin = DailyMissionIsWin::True;
    data.TotalCards = hearts + kings;
    data.Hearts = hearts;
    data.King = kings;
    return data;
}

TEST(DailyMission, NewMissionIsShownAndCountsOnlyWhileActiveAndShortOfItsTarget) {
    auto mission = Make(DailyMissionType::Winning, 2);
    EXPECT_EQ(mission->CurrentValue, 0);
    // One below CurrentValue from the start, and the mission asks to be shown although nothing has
    // been counted yet.
    EXPECT_EQ(mission->PreviousValue, -1);
    EXPECT_TRUE(mission->ShouldShow());

    mission->Update(WonWith(0, 0)); // not active yet
    EXPECT_EQ(mission->CurrentValue, 0);

    mission->SetChoosen();
    mission->SetActive();
    mission->Update(WonWith(0, 0));
    mission->Update(WonWith(0, 0));
    EXPECT_TRUE(mission->IsReadyToComplete());
    mission->Update(WonWith(0, 0)); // at its target it waits for the claim
    EXPECT_EQ(mission->CurrentValue, 2);

    mission->SetShown();
    EXPECT_FALSE(mission->ShouldShow());
    // The target stays reached, yet a completed mission is no longer ready, so the same progress
    // cannot be claimed twice.
    mission->Complete();
    EXPECT_FALSE(mission->IsActive);
    EXPECT_TRUE(mission->IsCompleted);
    EXPECT_FALSE(mission->IsReadyToComplete());
}

TEST(DailyMission, IncrementsAddAtOnceAndStopAtTheTargetEvenPastTheIntegerRange) {
    auto mission = Active(
        Make(DailyMissionType::CollectCards, 100, DailyMissionDifficulty::Normal, CardRank::Default, CardSuit::Hearts));
    // 95 and 14 hearts would make 109; the value is held at 100. The 3 kings play no part, because
    // the mission names a suit and no rank.
    mission->CurrentValue = 95;
    mission->Update(WonWith(14, 3));
    EXPECT_EQ(mission->CurrentValue, 100);

    // Adding 100 to a value 5 short of the int32_t maximum would overflow a signed integer, which
    // is undefined behaviour. The limit therefore has to be applied without first forming the
    // plain sum in 32 bits.
    auto coins = Active(Make(DailyMissionType::EarnCoins, std::numeric_limits<int32_t>::max()));
    coins->CurrentValue = std::numeric_limits<int32_t>::max() - 5;
    DailyMissionData data;
    data.Coins = 100;
    coins->Update(data);
    EXPECT_EQ(coins->CurrentValue, std::numeric_limits<int32_t>::max());
}

TEST(DailyMission, ProgressShareStaysWithinTheBarAndAnEmptyTargetShowsFull) {
    struct Case {
        int32_t target, current;
        float share;
    };
    // 9/4 is cut to 1 and -2/4 is raised to 0. The pair 0/0 would give NaN if it were divided, so
    // the empty target needs its own answer, a full bar.
    for (const Case c : {Case{4, 1, 0.25f}, Case{4, 4, 1.0f}, Case{4, 9, 1.0f}, Case{4, -2, 0.0f}, Case{0, 0, 1.0f}}) {
        auto mission = Make(DailyMissionType::Winning, c.target);
        mission->CurrentValue = c.current;
        EXPECT_FLOAT_EQ(mission->GetPercentageOfCompletance(), c.share) << c.current << "/" << c.target;
    }
}

TEST(DailyMission, WinningStreakResetsOnALossKeepsOnNotStatedAndKeepsAReachedTarget) {
    auto streak = Active(Make(DailyMissionType::WinningStreak, 7));
    streak->CurrentValue = 4;
    streak->Update(DailyMissionData{}); // NotStated, such as a booster record
    EXPECT_EQ(streak->CurrentValue, 4);
    DailyMissionData lost;
    lost.IsWin = DailyMissionIsWin::False;
    streak->Update(lost);
    EXPECT_EQ(streak->CurrentValue, 0);

    // The same loss that cleared 4 leaves 7 of 7 alone: a reached target comes before the reset,
    // so a mission waiting for its claim is not lost by playing on.
    streak->CurrentValue = 7;
    streak->Update(lost);
    EXPECT_EQ(streak->CurrentValue, 7);
}

// What one won level (5 hearts and 2 kings, 3 jokers, 1 undo, 2 extra cards, 1 streak, the Fan
// booster, a wheel spin, 40 coins) adds to each kind.
TEST(DailyMission, EachKindCountsItsOwnField) {
    DailyMissionData data = WonWith(5, 2);
    data.Jokers = 3;
    data.Undo = 1;
    data.AdditionalCards = 2;
    data.CardStreaks = 1;
    data.Fan = true;
    data.FortuneWheel = true;
    data.Coins = 40;
    // The row owns its mission, so it can be moved but not copied. That is why the rows sit in a
    // plain array and the loop takes them by reference.
    struct Row {
        std::unique_ptr<DailyMission> mission;
        int32_t expected;
    };
    // For collected cards the rank comes before the suit: King with Hearts adds the 2 kings, not
    // the 5 hearts. With neither set the total of 7 counts, while the rank cast from 1 adds 0 and
    // does not fall back to the total. The Joker booster row stays at 0 although the data holds 3
    // jokers, because those belong to the UseJokers kind.
    Row rows[] = {
        {Make(DailyMissionType::Winning, 50), 1},
        {Make(DailyMissionType::WinningStreak, 50), 1},
        {Make(DailyMissionType::FortuneWheel, 50), 1},
        {Make(DailyMissionType::UseJokers, 50), 3},
        {Make(DailyMissionType::EarnCoins, 50), 40},
        {Make(DailyMissionType::CollectCardStreaks, 50), 1},
        {Make(DailyMissionType::CollectCards, 50), 7},
        {Make(DailyMissionType::CollectCards, 50, {}, CardRank::Default, CardSuit::Hearts), 5},
        {Make(DailyMissionType::CollectCards, 50, {}, CardRank::Unknown, CardSuit::Spades), 0},
        {Make(DailyMissionType::CollectCards, 50, {}, CardRank::King, CardSuit::Hearts), 2},
        {Make(DailyMissionType::CollectCards, 50, {}, static_cast<CardRank>(1)), 0},
        {Make(DailyMissionType::UseBoosters, 50, {}, {}, {}, BoosterId::Undo), 1},
        {Make(DailyMissionType::UseBoosters, 50, {}, {}, {}, BoosterId::AdditionalCard), 2},
        {Make(DailyMissionType::UseBoosters, 50, {}, {}, {}, BoosterId::Joker), 0},
        {Make(DailyMissionType::UsePrematchBoosters, 50, {}, {}, {}, {}, PrematchBoosterType::Fan), 1},
        {Make(DailyMissionType::UsePrematchBoosters, 50, {}, {}, {}, {}, PrematchBoosterType::Plane), 0},
        {Make(DailyMissionType::UsePrematchBoosters, 50, {}, {}, {}, {}, PrematchBoosterType::Peek), 0},
    };
    for (auto& row : rows) {
        // The target of 50 is above the largest expected value, 40, so no row is cut short by it.
        // After the move row.mission is empty, so the failure text must come from the local
        // mission.
        auto mission = Active(std::move(row.mission));
        mission->Update(data);
        EXPECT_EQ(mission->CurrentValue, row.expected) << mission->GetId();
    }
}

TEST(DailyMission, IdsAndFullTypesAreBuiltFromTheEnumNames) {
    // ToString is the id followed by the target. The id itself leaves the target out, so missions
    // of one kind and difficulty share an id whatever their targets.
    EXPECT_EQ(Make(DailyMissionType::Winning, 3)->ToString(), "WinningEasy3");
    EXPECT_EQ(Make(DailyMissionType::WinningStreak, 3, DailyMissionDifficulty::Hard)->GetId(), "WinningStreakHard");
    EXPECT_EQ(Make(DailyMissionType::CollectCards, 3)->GetId(), "CollectCardsEasy");
    // An Unknown rank adds nothing to the name, and the suit stands between the type and the
    // difficulty.
    EXPECT_EQ(
        Make(DailyMissionType::CollectCards, 3, DailyMissionDifficulty::Normal, CardRank::Unknown, CardSuit::Hearts)
            ->GetId(),
        "CollectCardsHeartsNormal");
    // a rank mission given a suit keeps the suit in its id
    EXPECT_EQ(Make(DailyMissionType::CollectCards, 3, DailyMissionDifficulty::Hard, CardRank::Two, CardSuit::Clubs)
                  ->GetFullType(),
              "CollectCardsTwoClubs");
    EXPECT_EQ(Make(DailyMissionType::UseBoosters, 3, DailyMissionDifficulty::Hard, {}, {}, BoosterId::Undo)->GetId(),
              "UseBoostersUndoHard");
    EXPECT_EQ(Make(DailyMissionType::UsePrematchBoosters, 3, DailyMissionDifficulty::Hard, {}, {}, {},
                   PrematchBoosterType::Fan)
                  ->GetId(),
              "UsePrematchBoostersFanHard");

    // The inner catch reads the message and rethrows, because EXPECT_THROW checks just the type
    // and must still see the exception. If Make threw nothing, the catch would be passed over and
    // the outer check would fail.
    EXPECT_THROW(
        {
            try {
                Make(DailyMissionType::Unknown, 3);
            } catch (const std::exception& e) {
                // Compares the characters, not the pointers. The text is not ASCII, so this source
                // and the one that throws must use the same encoding.
                EXPECT_STREQ(e.what(), "Неизвестный тип DailyMission.");
                throw;
            }
        },
        std::exception);
}

TEST(DailyMission, CloneIsAPlainMissionThatReadsAsItsKind) {
    auto kind = Active(
        Make(DailyMissionType::CollectCards, 60, DailyMissionDifficulty::Normal, CardRank::Ace, CardSuit::Unknown));
    kind->CurrentValue = 12;
    kind->SetShown();
    auto copy = kind->Clone();
    EXPECT_EQ(copy->GetFullType(), "CollectCardsAce");
    EXPECT_EQ(copy->GetId(), kind->GetId());
    EXPECT_EQ(copy->CurrentValue, 12);
    // Neither the -1 of a new mission nor the 12 reached here: the copy has its own starting
    // value, while the current value and both flags carry over.
    EXPECT_EQ(copy->PreviousValue, 0);
    EXPECT_TRUE(copy->IsActive && copy->IsChosen);
    copy->Update(WonWith(0, 0)); // a plain mission counts nothing
    EXPECT_EQ(copy->CurrentValue, 12);
}

TEST(DailyMission, StateIsKeyedByIdAndAMissingEntryMeansZero) {
    auto mission = Make(DailyMissionType::EarnCoins, 500, DailyMissionDifficulty::Normal);
    engine::json::object states;
    // The key is the id, without the target of 500, so stored progress still matches when a
    // mission's target changes.
    states["EarnCoinsNormal"] = engine::json::object{{"CurrentValue", 120}};
    mission->SetState(states);
    EXPECT_EQ(mission->CurrentValue, 120);
    // GetState returns the inner object alone, while SetState takes the outer one keyed by id.
    // Whoever stores the state has to put it under GetId().
    EXPECT_EQ(mission->GetState().at("CurrentValue").as_int64(), 120);
    // The same kind at another difficulty is a different key. The 120 from before is overwritten
    // with 0, not kept, so loading never mixes old and new progress.
    mission->SetState(engine::json::object{{"EarnCoinsHard", engine::json::object{{"CurrentValue", 9}}}});
    EXPECT_EQ(mission->CurrentValue, 0);
}

TEST(DailyMission, HashIsStableAndWrapsAt32Bits) {
    // Known FNV-1a values: the same on every run and every build.
    EXPECT_EQ(StableStringHash(""), static_cast<int32_t>(2166136261u));
    // One FNV-1a step: the starting value is XORed with 0x61, multiplied by 16777619 and kept to
    // 32 bits. The result is above the int32_t maximum, so it reads as a negative number.
    EXPECT_EQ(StableStringHash("a"), static_cast<int32_t>(0xe40c292cu));
    // The hash covers ToString, target included, so missions that share an id but differ in target
    // hash differently, as the next line shows for 3 and 4.
    EXPECT_EQ(Make(DailyMissionType::Winning, 3)->GetHashCode(), StableStringHash("WinningEasy3"));
    EXPECT_NE(StableStringHash("WinningEasy3"), StableStringHash("WinningEasy4"));
}

TEST(DailyMissionData, CountsKeepTheLargerValueAndFlagsOnlyRise) {
    DailyMissionData data;
    data.SetCoins(100);
    data.SetCoins(40);
    EXPECT_EQ(data.Coins, 100);
    // Zero is already the larger value, so a negative count cannot pull the field below it.
    data.SetUndo(-3);
    EXPECT_EQ(data.Undo, 0);
    data.SetFan(true);
    data.SetFan(false);
    EXPECT_TRUE(data.Fan);
    // The result of the level is the exception to the rising rule: the last call wins, even from
    // True back to False.
    data.SetIsWin(DailyMissionIsWin::True);
    data.SetIsWin(DailyMissionIsWin::False);
    EXPECT_EQ(data.IsWin, DailyMissionIsWin::False);
}

TEST(DailyMissionReward, IdsNameTheItemsTheCountAndTheTrack) {
    auto reward = [](std::vector<RewardItemJson> items) {
        return std::shared_ptr<const Reward>(Reward::TryCreate(RewardJson{std::move(items)}));
    };
    // The number in the id is the third argument, 100, and not the 250 coins of the item.
    DailyMissionReward coins(RewardPosition::Bottom, ChestType{}, 100, reward({{"Coins", 250, {}, {}}}));
    EXPECT_EQ(coins.GetId(), "C100Bottom");
    DailyMissionReward pack(RewardPosition::Top, ChestType{}, 100,
                            reward({{"Coins", 250, {}, {}}, {"Booster", 1, "Undo", {}}}));
    EXPECT_EQ(pack.GetId(), "CB100Top");
    // Each item adds one letter in list order, so three different boosters all read as B. Rewards
    // that differ only in which booster they give get the same id.
    DailyMissionFinalReward final(RewardPosition::Top, 12600,
                                  reward({{"Coins", 5000, {}, {}},
                                          {"Booster", 1, "Undo", {}},
                                          {"Booster", 1, "Joker", {}},
                                          {"Booster", 1, "AdditionalCard", {}},
                                          {"LivesInfin", 1800, {}, {}}}));
    EXPECT_EQ(final.GetId(), "FinalCBBBL12600Top");
    pack.MakeAvailable();
    EXPECT_TRUE(pack.IsAvailable && !pack.IsGiven);
    // Giving the reward also clears IsAvailable, so it is not offered again once it is given.
    pack.MakeGiven();
    EXPECT_TRUE(pack.IsGiven && !pack.IsAvailable);
}

} // namespace
