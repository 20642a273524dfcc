/*
 * Deals a three-card board and checks that tapping a magic ball turns it into a copy of the
 * current card without costing a move, and that an undo right afterwards brings the ball back. The
 * tests follow one pattern: build the level, tap the ball through Match, call Frames, then look
 * the cards up afresh by place, because the ball and its copy are different cards that stand on
 * the same spot.
 */
#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_magic_balls.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/magic_ball_card.h"
#include "cardgame/logic/unstable_card.h"

namespace peaks::testing {
namespace {

// A magic ball (0) over a Queen (1), an unstable Two that moves on every action (2), and a draw
// pile of an Eight of Hearts under a Nine of Hearts (drawn first).
const char* kBallLevel = R"({"Cards": [
  {"Type": "MagicBall", "Position": {"x": -3, "y": 0}, "Layer": 1},
  {"Type": "Card", "Rank": "Queen", "Suit": "Spades", "Position": {"x": -3, "y": 0}},
  {"Type": "UnstableCard", "Rank": "Two", "Suit": "Clubs", "UnstableStep": 1, "UnstableTimeout": 1,
   "Position": {"x": 3, "y": 0}}],
 "Library": [{"Type": "Card", "Rank": "Eight", "Suit": "Hearts", "Position": {"x": 0, "y": 0}},
             {"Type": "Card", "Rank": "Nine", "Suit": "Hearts", "Position": {"x": 0, "y": 0}}],
 "Blocks": [{"Index": 0, "Blocks": [1]}]})";

class MagicBallsTest : public FieldTest {
protected:
    // The board's order changes as the ball and its copy swap places, so cards are found by place.
    Card* Ball() const { return BoardCardAt(-3, 1); }
    Card* Queen() const { return BoardCardAt(-3, 0); }
    UnstableCard* Unstable() const { return dynamic_cast<UnstableCard*>(BoardCardAt(3, 0)); }
    // The ball and the Queen share x = -3, so the layer tells them apart: 1 for the ball or its
    // copy, 0 for the Queen. Comparing floats with == works here because -3 and 3 are exact in
    // binary. An empty place gives nullptr.
    Card* BoardCardAt(float x, int layer) const {
        for (Card* card : field->Board->GetCards())
            if (card->StartingPosition.x == x && card->Layer == layer) return card;
        return nullptr;
    }
};

TEST_F(MagicBallsTest, ATapCopiesTheCurrentCardInPlaceWithoutAPlayerAction) {
    BuildAndStart(kBallLevel);
    Card* current = Current();
    ASSERT_EQ(current->Rank, CardRank::Nine);
    const int32_t streak = field->Streaks->CurrentStreak();
    field->Logic->Match(Ball());
    Frames();
    Card* copy = BoardCardAt(-3, 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Type, CardType::Card);
    EXPECT_EQ(copy->Rank, CardRank::Nine);
    EXPECT_EQ(copy->Suit, CardSuit::Hearts);
    EXPECT_EQ(copy->State, CardState::OnBoard);
    EXPECT_TRUE(copy->IsOpen());
    EXPECT_EQ(Current(), current) << "the current card stays";
    EXPECT_FALSE(Queen()->IsOpen()) << "the copy covers what the ball covered";
    EXPECT_EQ(Unstable()->Rank, CardRank::Two) << "no player action";
    EXPECT_EQ(field->Streaks->CurrentStreak(), streak);
    EXPECT_EQ(field->Board->GetCards<Card>(CardType::MagicBall).size(), 0u);
}

TEST_F(MagicBallsTest, UndoRightAfterTheChangeBringsTheBallBackButNotAfterAnotherMove) {
    BuildAndStart(kBallLevel);
    field->Logic->Match(Ball());
    Frames();
    ASSERT_TRUE(field->MagicBalls->CanRestoreMagicBallCard());
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    Card* ball = BoardCardAt(-3, 1);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Type, CardType::MagicBall);
    EXPECT_EQ(ball->Rank, CardRank::Unknown);
    EXPECT_EQ(ball->Suit, CardSuit::Unknown);
    EXPECT_FALSE(Queen()->IsOpen());
    // The copy must have left this list when the ball came back; a leftover would make the size 2.
    ASSERT_EQ(Queen()->Blocked.size(), 1u);
    EXPECT_EQ(Queen()->Blocked.front(), ball);

    field->Logic->Match(ball);
    Frames();
    // Replaces the Nine in hand by the Eight, the last card of the pile, so the ball's second copy
    // was made from a card that is no longer current.
    field->Logic->TakeCard();
    Frames();
    EXPECT_FALSE(field->MagicBalls->CanRestoreMagicBallCard()) << "the current card has changed";
}

TEST_F(MagicBallsTest, AJokerIsCopiedAsAJokerAndAnEmptyHandCopiesNothing) {
    BuildAndStart(kBallLevel);
    // The type and the settings are separate fields, so both are changed to turn the Nine into a
    // joker in place.
    Current()->Type = CardType::Joker;
    Current()->Settings = CardSettings::GetSettings(CardType::Joker);
    field->Logic->Match(Ball());
    Frames();
    EXPECT_EQ(BoardCardAt(-3, 1)->Type, CardType::Joker);

    TearDown();
    BuildAndStart(kBallLevel);
    field->Hand->ReleaseCurrentCard();
    // Counted after the hand is emptied, so that the comparison below measures the tap alone.
    const int32_t steps = field->Undo->UndoSteps();
    field->Logic->Match(Ball());
    Frames();
    EXPECT_EQ(BoardCardAt(-3, 1)->Type, CardType::MagicBall);
    EXPECT_EQ(field->Undo->UndoSteps(), steps) << "a tap that changes nothing records no undo step";
}

} // namespace
} // namespace peaks::testing
