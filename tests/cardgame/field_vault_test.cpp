/*
 * Checks how coins and currencies enter the vault, and when the hint timers run, on a field with
 * one board card. Payment and streak are tied together: the vault reads the multiplier that the
 * streak counter has reached, so whether a match is paid before or after it is counted changes the
 * sum. The hint tests reuse the fixture through an alias and move the global frame clock by hand
 * instead of waiting.
 */
#include <gtest/gtest.h>

#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_constructor.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_last_blast.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/test_deal_fixture.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"

namespace peaks {
namespace {

using test::LevelBuilder;

const auto kGoldCards = static_cast<CurrencyType>(2);

class VaultTest : public ::testing::Test {
protected:
    // May be called again within a test: each call replaces the field, and the vault starts from
    // zero, while the bridge keeps what it has recorded.
    void Build(bool enabled, bool fixed_rewards, int library = 7) {
        field_ = std::make_unique<Field>(nullptr, nullptr, &bridge_);
        field_->Vault->SetEnabled(enabled);
        field_->Vault->SetFixedRewards(fixed_rewards);
        field_->Streaks->SetEnabled(true);
        field_->Constructor->ConstructLevel(LevelBuilder().Board(0, 0, 0).Library(library).level, 1, 0.5f, 0.5f);
    }
    // Needs a card on the board, since front() of an empty list is undefined.
    Card* BoardCard() { return field_->Board->GetCards().front(); }
    test::RecordingBridge bridge_;
    std::unique_ptr<Field> field_;
};

TEST_F(VaultTest, MatchesPayByTheStreakBeforeThem) {
    Build(true, false);
    std::vector<int> paid;
    for (int i = 0; i < 6; ++i) {
        const int before = field_->Vault->CoinsCount();
        // Paying comes before counting. Swapped, the first match would pay 2 and the fifth 1, as
        // the claim would already have reset the streak.
        field_->Vault->AddCoinsForCardMatch(BoardCard());
        field_->Streaks->AddStreak();
        paid.push_back(field_->Vault->CoinsCount() - before);
    }
    // The fifth match claims the streak, so the sixth pays once again.
    EXPECT_EQ(paid, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(bridge_.coins_to_vault, 16);
}

TEST_F(VaultTest, ALastBlastOverSevenCardsPaysTwentyFive) {
    // The growing pay stops at 5 per card and does not fall back after the fifth, unlike in
    // matches; fixed rewards pay 1 for each of the seven cards.
    const std::pair<bool, int> cases[] = {{false, 1 + 2 + 3 + 4 + 5 + 5 + 5}, {true, 7}};
    for (auto [fixed_rewards, coins] : cases) {
        Build(true, fixed_rewards);
        field_->LastBlast->PlayEffect();
        EXPECT_EQ(field_->Vault->CoinsCount(), coins) << "fixed rewards " << fixed_rewards;
    }
}

TEST_F(VaultTest, ADisabledVaultTakesCurrenciesButNoCoins) {
    Build(false, false);
    field_->Vault->AddCoins(10);
    field_->Vault->AddCoinsForCardMatch(BoardCard());
    EXPECT_EQ(field_->Vault->CoinsCount(), 0);
    EXPECT_EQ(field_->Streaks->RewardMultiplier(), 0);
    // The same card counts three times here: OnTakeGoldCard does not filter repeats, so its caller
    // has to.
    for (int i = 0; i < 3; ++i) field_->GoldCards->OnTakeGoldCard(BoardCard());
    EXPECT_EQ(*field_->Vault->CurrenciesCounts().Find(kGoldCards), 3);
    // The list is compared whole, so a coin call from the refused payments above would fail it.
    EXPECT_EQ(bridge_.calls, (std::vector<std::string>{"currency 1", "currency 1", "currency 1"}));
    field_->Vault->Clear();
    EXPECT_TRUE(field_->Vault->CurrenciesCounts().Empty());
}

// The hints need the same small field.
using HintsTest = VaultTest;

TEST_F(HintsTest, TheJokerButtonLightsNearTheEndWithoutATimer) {
    Build(true, false, 2);
    field_->Hints->HintDelay = -1.0f;
    field_->Hints->RestartTimers();
    EXPECT_TRUE(bridge_.Called("highlight joker")); // one card left on the board
    EXPECT_FALSE(field_->Hints->IsHintPending());

    // With a delay but nothing to take and nothing to draw, no hint waits either.
    field_->Hints->HintDelay = 5.0f;
    while (field_->Hand->LibraryCount() > 0) field_->Hand->Library.pop_front();
    field_->Hints->RestartTimers();
    EXPECT_FALSE(field_->Hints->IsHintPending());
}

TEST_F(HintsTest, APendingHintFiresOnTimeAndSkipsCardsThatDied) {
    constexpr float kFrame = 1.0f / 60.0f;
    auto run = [](float seconds) {
        // Summing floats can add one extra frame; 1.9 s still ends before the 2 s delay, and 0.2 s
        // more ends after it.
        for (float t = 0; t < seconds; t += kFrame) {
            // Time moves first, so that the tweens updated next see the new frame.
            engine::FrameTime::Advance(kFrame);
            KivTween::Update();
        }
    };
    for (bool kill_first : {false, true}) {
        Build(true, false, 2);
        field_->Hints->HintDelay = 2.0f;
        // A joker in the hand fits the open board card, so a hint waits for it.
        field_->Jokers->CreateJokerInHand(nullptr, nullptr);
        field_->Hints->RestartTimers();
        ASSERT_TRUE(field_->Hints->IsHintPending());
        if (kill_first) {
            // The card dies without a move (as a magic ball's change does): the hint must not use it.
            Card* card = BoardCard();
            field_->Board->RemoveCard(card);
            card->Kill(false, false);
        }
        run(1.9f);
        // The card's death does not cancel the wait; the timer runs out as usual.
        EXPECT_TRUE(field_->Hints->IsHintPending());
        run(0.2f);
        EXPECT_FALSE(field_->Hints->IsHintPending());
        field_->Hints->ResetTimers();
    }
    // The clock is shared by the whole process, so the time added here must not reach later tests.
    engine::FrameTime::Reset();
}

} // namespace
} // namespace peaks
