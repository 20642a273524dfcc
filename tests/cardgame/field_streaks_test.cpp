/*
 * Drives the streak counter of a small field by hand and checks what a full streak pays. Build
 * makes a field from a one-card level, the tests call AddStreak in place of real matches, and the
 * results are read from three sides: the counter and multiplier, the reward cards in the library,
 * and the calls recorded by the bridge. Settings left at their defaults give a streak of five
 * cards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_constructor.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/test_deal_fixture.h"

namespace peaks {
namespace {

using test::LevelBuilder;

const auto kKeys = static_cast<CurrencyType>(1);

class StreaksTest : public ::testing::Test {
protected:
    // The vault is switched on even for disabled streaks, because RewardMultiplier reads 0 while
    // the vault is off and the multiplier checks would then fail.
    void Build(StreakSettings settings, bool enabled = true) {
        SolitaireLevelData level = LevelBuilder().Board(0, 0, 0).Library(2).level;
        level.StreakSettings = std::move(settings);
        field_ = std::make_unique<Field>(nullptr, nullptr, &bridge_);
        field_->Vault->SetEnabled(true);
        field_->Streaks->SetEnabled(enabled);
        field_->Constructor->ConstructLevel(level, 1, 0.5f, 0.5f);
    }
    FieldStreaks& Streaks() { return *field_->Streaks; }
    // The kinds of the cards that streak rewards put under the draw pile, in the order paid.
    std::vector<CardType> Rewards() {
        std::vector<CardType> types;
        for (Card* card : field_->Hand->GetLibrary())
            if (card->Source == CardSource::StreakReward) types.push_back(card->Type);
        return types;
    }
    // The field keeps a pointer to the bridge, so the bridge is declared first: members are
    // destroyed in reverse order and the bridge outlives the field.
    test::RecordingBridge bridge_;
    std::unique_ptr<Field> field_;
};

TEST_F(StreaksTest, TheFifthCardClaimsAndTheMultiplierFollowsTheCount) {
    Build({});
    // Puts a step in the history first; without it, the zero undo steps checked after the claim
    // would prove nothing.
    field_->Undo->AddStep();
    std::vector<int> multipliers;
    for (int i = 0; i < 5; ++i) {
        Streaks().AddStreak();
        multipliers.push_back(Streaks().RewardMultiplier());
    }
    // The multiplier is the count plus one: four cards give 5, and the fifth claims, drops the
    // count to 0 and so gives 1.
    EXPECT_EQ(multipliers, (std::vector<int>{2, 3, 4, 5, 1}));
    EXPECT_EQ(Streaks().CurrentStreak(), 0);
    EXPECT_TRUE(bridge_.Called("collect streak"));
    EXPECT_EQ(field_->Undo->UndoSteps(), 0); // nothing before a claim can be taken back
    EXPECT_EQ(Rewards(), (std::vector<CardType>{CardType::Card}));
    EXPECT_EQ(field_->Hand->GetLibrary().back()->State, CardState::InLibrary);
}

TEST_F(StreaksTest, TheQueueRotatesOverClaims) {
    Build({5, {{StreakRewardType::Card, 0}, {StreakRewardType::Joker, 0}, {StreakRewardType::Card, 0}}});
    // 25 cards at five per claim make five claims over a queue of three, so claims four and five
    // start again at Card, Joker.
    for (int i = 0; i < 5 * 5; ++i) Streaks().AddStreak();
    EXPECT_EQ(Rewards(), (std::vector<CardType>{CardType::Card, CardType::Joker, CardType::Card, CardType::Card,
                                                CardType::Joker}));
}

TEST_F(StreaksTest, ThePlaneModifierShortensTheStreak) {
    Build({});
    Streaks().AddModifier(-1);
    EXPECT_EQ(Streaks().CurrentMaxStreak(), 4);
    // With no card counted yet, the step taken off the length is already in the multiplier: 2
    // instead of 1.
    EXPECT_EQ(Streaks().RewardMultiplier(), 2);
    for (int i = 0; i < 4; ++i) Streaks().AddStreak();
    EXPECT_EQ(Streaks().CurrentStreak(), 0);
    EXPECT_EQ(Rewards().size(), 1u);
}

TEST_F(StreaksTest, DisabledStreaksCountButPayNothing) {
    Build({}, false);
    for (int i = 0; i < 4; ++i) Streaks().AddStreak();
    EXPECT_EQ(Streaks().RewardMultiplier(), 5);
    // The fifth card still resets the count, though no reward follows.
    Streaks().AddStreak();
    EXPECT_EQ(Streaks().CurrentStreak(), 0);
    EXPECT_EQ(Streaks().RewardMultiplier(), 1);
    EXPECT_TRUE(Rewards().empty());
    EXPECT_FALSE(bridge_.Called("collect streak"));
}

TEST_F(StreaksTest, CurrencyRewardsGrowByTheirIncrement) {
    Build({});
    Streaks().SetCurrencyReward({kKeys, 0, 2}, false);
    ASSERT_NE(Streaks().CurrencyReward(), nullptr);
    for (int i = 0; i < 3; ++i) Streaks().CurrencyReward()->Award();
    // The first award pays the start amount 0, and each later one pays 2 more than the one before,
    // 6 in total.
    EXPECT_EQ(*field_->Vault->CurrenciesCounts().Find(kKeys), 0 + 2 + 4);
    Streaks().SetCurrencyReward({kKeys, 0, 0}, true);
    EXPECT_EQ(Streaks().CurrencyReward(), nullptr);
    EXPECT_NE(Streaks().FortuneWheelTicketReward(), nullptr);
}

TEST(StreakRewardsFactory, RefusesKindsALevelCannotQueue) {
    for (StreakRewardType type : {StreakRewardType::Unknown, StreakRewardType::Currency}) {
        // The second argument is null, so a reward must be creatable without it.
        EXPECT_THROW(StreakRewardsFactory::Create({type, 0}, nullptr), std::out_of_range);
    }
    EXPECT_EQ(StreakRewardsFactory::Create({StreakRewardType::Gems, 3}, nullptr)->Type, StreakRewardType::Gems);
}

} // namespace
} // namespace peaks
