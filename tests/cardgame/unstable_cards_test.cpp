/*
 * Checks when an unstable card changes its rank, how the rank wraps, and what undo and matching do
 * to it. Levels are written as JSON by UnstableLevel and played through the field's logic without
 * a table view. Drawing from the pile serves as the neutral action, because the Fives there match
 * none of the board cards. Frames are run after each action before the rank is read.
 */
#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/unstable_card.h"

namespace peaks::testing {
namespace {

// An unstable card (0) of a rank, step and period, open or under a Queen (2); a King (1) that
// stays; a draw pile of Fives, which match neither.
std::string UnstableLevel(const std::string& rank, int step, int timeout, bool covered = false) {
    // The order of the cards fixes their indices: the unstable card is 0, the King 1, and the
    // Queen, when present, 2. The Blocks entry below relies on this.
    std::string text = R"({"Cards": [{"Type": "UnstableCard", "Rank": ")" + rank +
                       R"(", "Suit": "Clubs", "UnstableStep": )" + std::to_string(step) + R"(, "UnstableTimeout": )" +
                       std::to_string(timeout) + R"(, "Position": {"x": -3, "y": 0}},)" + CardJson("King", 3, 0);
    if (covered) text += "," + CardJson("Queen", -3, 0, 1);
    text += R"(], "Library": [)";
    for (int i = 0; i < 12; ++i) text += std::string(i ? "," : "") + CardJson("Five", 0, 0);
    return text + R"(], "Blocks": [)" + (covered ? R"({"Index": 2, "Blocks": [0]})" : "") + "]}";
}

class UnstableCardsTest : public FieldTest {
protected:
    // Looks the card up on the board on each call. Once the card has been matched it is the
    // current card, so a test must keep the pointer from before.
    UnstableCard* Unstable() const { return dynamic_cast<UnstableCard*>(BoardCard(0)); }
    void Draw() {
        field->Logic->TakeCard();
        Frames();
    }
};

TEST(UnstableCardRanks, StepsWrapRoundTwoToAce) {
    struct Row {
        CardRank from;
        int step;
        CardRank to;
    };
    // There are thirteen ranks with Two lowest and Ace highest, so twelve steps up equal one step
    // down: Ace by 12 gives King.
    const Row rows[] = {
        {CardRank::King, 1, CardRank::Ace},  {CardRank::Ace, 1, CardRank::Two},
        {CardRank::Two, -1, CardRank::Ace},  {CardRank::Three, -2, CardRank::Ace},
        {CardRank::Ace, 12, CardRank::King}, {CardRank::Two, -12, CardRank::Three},
    };
    for (const Row& row : rows)
        EXPECT_EQ(UnstableCard::WrapRank(static_cast<int64_t>(row.from) + row.step), row.to)
            << ToString(row.from) << " by " << row.step;
}

TEST_F(UnstableCardsTest, PeriodOneMovesOnEveryActionAndUndoMovesBack) {
    BuildAndStart(UnstableLevel("King", 1, 1));
    Draw();
    EXPECT_EQ(Unstable()->Rank, CardRank::Ace);
    Draw();
    EXPECT_EQ(Unstable()->Rank, CardRank::Two);
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_EQ(Unstable()->Rank, CardRank::Ace);
}

TEST_F(UnstableCardsTest, PeriodThreeMovesOnTheFirstAndEveryThirdActionAfter) {
    BuildAndStart(UnstableLevel("Two", 1, 3));
    std::vector<CardRank> seen;
    for (int action = 1; action <= 7; ++action) {
        Draw();
        seen.push_back(Unstable()->Rank);
    }
    // The rank moves on actions 1, 4 and 7 and rests on the two between.
    const std::vector<CardRank> expected = {CardRank::Three, CardRank::Three, CardRank::Three, CardRank::Four,
                                            CardRank::Four,  CardRank::Four,  CardRank::Five};
    EXPECT_EQ(seen, expected);
    // Undo after the fourth action gives the third one's rank back.
    TearDown();
    BuildAndStart(UnstableLevel("Two", 1, 3));
    for (int action = 1; action <= 4; ++action) Draw();
    ASSERT_EQ(Unstable()->Rank, CardRank::Four);
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_EQ(Unstable()->Rank, CardRank::Three);
    // Undo must take back the countdown along with the rank. If the count stayed after four
    // actions, this draw would be the fifth and leave the card at Three.
    Draw();
    EXPECT_EQ(Unstable()->Rank, CardRank::Four) << "the move taken back comes again with the same action";
}

TEST_F(UnstableCardsTest, ACoveredCardWaitsAndAMatchedOneFreezesAndClearsTheHistory) {
    BuildAndStart(UnstableLevel("Ten", 1, 1, true));
    Draw();
    EXPECT_EQ(Unstable()->Rank, CardRank::Ten) << "covered cards do not count";
    // Let the current card take the Queen over it.
    field->Hand->CurrentCard->Rank = CardRank::King;
    field->Logic->Match(BoardCard(2));
    Frames();
    EXPECT_EQ(Unstable()->Rank, CardRank::Jack) << "uncovered by the match, it counts that action";
    // Kept here because the match moves the card off the board. The Queen just matched is now
    // current, so the Jack fits next to it.
    UnstableCard* unstable = Unstable();
    field->Logic->Match(unstable);
    Frames();
    ASSERT_EQ(Current(), unstable);
    EXPECT_FALSE(unstable->IsCountingDown);
    EXPECT_EQ(unstable->Rank, CardRank::Jack);
    // Matching the unstable card empties the history, so play cannot be undone back past it.
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    // With a period of one, a card still counting would turn to Queen on this draw.
    Draw();
    EXPECT_EQ(unstable->Rank, CardRank::Jack) << "a matched card keeps its rank";
}

} // namespace
} // namespace peaks::testing
