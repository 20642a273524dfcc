#include <gtest/gtest.h>

#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/prematch_booster_type.h"
#include "cardgame/test_deal_fixture.h"

namespace peaks {
namespace {

using test::LevelBuilder;

// A field in play: a Seven and a Two side by side on the board, and a draw pile whose top card
// is a fixed Eight; the rest is dealt by the luck model.
class BoostersTest : public ::testing::Test {
protected:
    void SetUp() override {
        LevelBuilder b;
        b.Board(-2, 0, 0, CardRank::Seven, CardSuit::Clubs).Board(2, 0, 0, CardRank::Two, CardSuit::Hearts);
        b.Library(3);
        b.level.Library.back().Rank = CardRank::Eight; // the last entry lies on top
        field_ = std::make_unique<Field>(nullptr, nullptr, &bridge_);
        field_->Streaks->SetEnabled(true);
        field_->Logic->ConstructField(b.level, 4, 0.5f, 0.5f, false);
        field_->Logic->TakeFirstCard({});
        seven_ = field_->Board->GetCards()[0];
    }
    Card* Current() const { return field_->Hand->CurrentCard; }

    test::RecordingBridge bridge_;
    std::unique_ptr<Field> field_;
    Card* seven_ = nullptr;
    int confirmed_ = 0;
    FieldUndo::Action Confirm() {
        return {field_.get(), [this] { ++confirmed_; }};
    }
};

TEST_F(BoostersTest, UndoOfAMatchPutsTheCardBackAndKeepsTheStreak) {
    ASSERT_EQ(Current()->Rank, CardRank::Eight);
    Card* eight = Current();
    field_->Logic->Match(seven_);
    ASSERT_EQ(Current(), seven_);
    ASSERT_EQ(field_->Streaks->CurrentStreak(), 1);

    EXPECT_TRUE(field_->Undo->Undo(Confirm(), nullptr));
    EXPECT_EQ(confirmed_, 1);
    EXPECT_EQ(seven_->State, CardState::OnBoard);
    EXPECT_EQ(field_->Board->GetCards().size(), 2u);
    EXPECT_EQ(Current(), eight);
    EXPECT_EQ(field_->Streaks->CurrentStreak(), 1);
    // The only step is gone: the next undo is refused and spends nothing.
    EXPECT_FALSE(field_->Undo->Undo(Confirm(), nullptr));
    EXPECT_EQ(confirmed_, 1);
    EXPECT_TRUE(bridge_.Called("lock undo"));
}

TEST_F(BoostersTest, UndoOfADrawReturnsTheSameCardAndTheStreakBeforeIt) {
    field_->Logic->Match(seven_);
    ASSERT_EQ(field_->Streaks->CurrentStreak(), 1);
    field_->Logic->TakeCard();
    Card* drawn = Current();
    const RankSuitPair dealt = drawn->GetRankSuitPair();
    ASSERT_EQ(field_->Streaks->CurrentStreak(), 0);

    EXPECT_TRUE(field_->Undo->Undo(Confirm(), nullptr));
    EXPECT_EQ(field_->Streaks->CurrentStreak(), 1);
    EXPECT_EQ(Current(), seven_);
    ASSERT_TRUE(field_->Hand->IsTopCard(drawn));
    EXPECT_EQ(drawn->State, CardState::InLibrary);
    // Drawn again, it is the card it was: no second luck draw.
    field_->Logic->TakeCard();
    EXPECT_EQ(Current(), drawn);
    EXPECT_EQ(drawn->GetRankSuitPair(), dealt);
}

TEST_F(BoostersTest, AJokerReplacesTheCurrentCardOnlyOnce) {
    EXPECT_TRUE(field_->Jokers->CreateJokerInHand(Confirm(), nullptr));
    EXPECT_EQ(Current()->Type, CardType::Joker);
    EXPECT_EQ(Current()->State, CardState::InHand);
    EXPECT_EQ(field_->Hand->DiscardCount(), 1);
    EXPECT_FALSE(field_->Jokers->CreateJokerInHand(Confirm(), nullptr));
    EXPECT_EQ(confirmed_, 1);
    // The joker takes the Two, whatever the ranks.
    field_->Logic->Match(field_->Board->GetCards()[1]);
    EXPECT_EQ(Current()->Rank, CardRank::Two);
}

TEST_F(BoostersTest, AdditionalCardsWaitForAnEmptyPileAndOneFitsAnOpenCard) {
    EXPECT_FALSE(field_->AdditionalCards->AddCards(Confirm()));
    EXPECT_EQ(confirmed_, 0);
    while (field_->Hand->LibraryCount() > 0) field_->Logic->TakeCard();
    // The empty pile takes five cards, one of them fitting an open board card.
    EXPECT_TRUE(field_->AdditionalCards->AddCards(Confirm()));
    EXPECT_EQ(confirmed_, 1);
    ASSERT_EQ(field_->Hand->LibraryCount(), FieldAdditionalCards::CardsCount);
    bool fits_seven = false, fits_two = false;
    for (Card* card : field_->Hand->GetLibrary()) {
        EXPECT_EQ(card->State, CardState::InLibrary);
        EXPECT_EQ(card->Source, CardSource::PlusFiveBooster);
        fits_seven = fits_seven || Card::CanMatchRanks(card->Rank, CardRank::Seven);
        fits_two = fits_two || Card::CanMatchRanks(card->Rank, CardRank::Two);
    }
    EXPECT_TRUE(fits_seven || fits_two);
    EXPECT_EQ(field_->Undo->UndoSteps(), 0);
}

TEST_F(BoostersTest, PrematchJokersTakeTwoPlainCardsTheLevelLeftFree) {
    // Both board cards are preset, so nothing turns; on a level of free cards two do.
    EXPECT_TRUE(field_->Jokers->ConvertRandomCardsToJokers().empty());
    Field field(nullptr, nullptr, nullptr);
    field.Logic->ConstructField(LevelBuilder().Board(-4, 0, 0).Board(0, 0, 0).Board(4, 0, 0).Library(2).level, 2, 0.5f,
                                0.5f, false);
    const auto jokers = field.Jokers->ConvertRandomCardsToJokers();
    ASSERT_EQ(jokers.size(), 2u);
    int on_board = 0;
    for (Card* card : field.Board->GetCards()) on_board += card->Type == CardType::Joker ? 1 : 0;
    EXPECT_EQ(on_board, 2);
    EXPECT_EQ(field.Board->GetCards().size(), 3u);
}

TEST(PrematchBoosterTypeExtension, TestsEveryFlagOfTheBooster) {
    using T = PrematchBoosterType;
    EXPECT_TRUE(PrematchBoosterTypeExtension::HasBooster(T::Fan | T::Plane, T::Plane));
    EXPECT_FALSE(PrematchBoosterTypeExtension::HasBooster(T::Plane, T::Fan | T::Plane));
}

} // namespace
} // namespace peaks
