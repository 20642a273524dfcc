/*
 * Checks the rules of wrapped bubble cards and their fan on a field without a view. A wrapped card
 * refuses matches until both it and the fan are open; the fan then unwraps it, and leaves the
 * board once no wrapped card remains. BubblesLevel chooses which of them start covered, and
 * TakeWith forces the matches that uncover them. The last test checks the vault's payout for
 * popped coins.
 */
#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/bubbles_cards.h"
#include "cardgame/logic/field_bubbles.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"

namespace peaks::testing {
namespace {

// Bubbles Sixes at x = -4 (0) and 4 (1), the second under a Queen (3); the fan (2) under a King
// (4); a draw pile of Fives.
std::string BubblesLevel(bool second_covered, bool fan_covered) {
    // The order of the entries gives the indices that the blocks and BoardCard use: the Sixes are
    // 0 and 1, the fan 2, the Queen 3 and the King 4.
    std::string text = R"({"Cards": [
      {"Type": "BubblesCard", "Rank": "Six", "Suit": "Clubs", "Position": {"x": -4, "y": 0}},
      {"Type": "BubblesCard", "Rank": "Six", "Suit": "Hearts", "Position": {"x": 4, "y": 0}},
      {"Type": "BubblesFan", "Position": {"x": 0, "y": 0}},)" +
                       CardJson("Queen", 4, 0, 1) + "," + CardJson("King", 0, 0, 1) + R"(], "Library": [)";
    for (int i = 0; i < 10; ++i) text += std::string(i ? "," : "") + CardJson("Five", 0, 0);
    std::string blocks;
    if (second_covered) blocks += R"({"Index": 3, "Blocks": [1]})";
    // The comma goes in only after an earlier entry. With both flags set the list is {3 over 1},{4
    // over 2}; with the fan alone covered it is {4 over 2}, still valid JSON.
    if (fan_covered) blocks += std::string(blocks.empty() ? "" : ",") + R"({"Index": 4, "Blocks": [2]})";
    return text + R"(], "Blocks": [)" + blocks + "]}";
}

class BubblesTest : public FieldTest {
protected:
    // Here i indexes the field's own list of bubble cards, not the board.
    BubblesCard* Bubbles(size_t i) const { return dynamic_cast<BubblesCard*>(field->Bubbles->Bubbles[i]); }
    Card* Fan() const { return field->Bubbles->Fan; }
    // Overwrites the current card's rank so that the match fits whatever was dealt: a Queen takes
    // the King, a King the Queen, a Five a Six. Pass a rank next to the card's own, or the match
    // is refused.
    void TakeWith(CardRank rank, Card* card) {
        Current()->Rank = rank;
        field->Logic->Match(card);
        Frames();
    }
};

TEST_F(BubblesTest, OpenWrappedCardsWaitForTheFanAndUnwrapTogetherWhenItOpens) {
    BuildAndStart(BubblesLevel(false, true));
    ASSERT_TRUE(field->Bubbles->IsEnabled);
    EXPECT_EQ(field->Bubbles->ActiveBubbles, 2);
    EXPECT_TRUE(Bubbles(0)->BubblesActive);
    EXPECT_FALSE(field->Matches->CanMatch(Bubbles(0))) << "wrapped: not even a Five takes it";
    EXPECT_FALSE(Bubbles(0)->CanBeDestroyedByFan()) << "a booster fan leaves a wrapped card on the board";
    field->Logic->Match(Bubbles(0));
    EXPECT_EQ(Bubbles(0)->State, CardState::OnBoard);

    TakeWith(CardRank::Queen, BoardCard(4)); // the King over the fan
    EXPECT_FALSE(Bubbles(0)->BubblesActive);
    EXPECT_FALSE(Bubbles(1)->BubblesActive);
    EXPECT_EQ(field->Bubbles->ActiveBubbles, 0);
    EXPECT_TRUE(Fan()->IsDead()) << "with no wrapped card left the fan goes in the same step";
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    EXPECT_FALSE(field->Input->Locked) << "no bubble scene without a view, so nothing may hold the input";
    TakeWith(CardRank::Five, Bubbles(0));
    EXPECT_EQ(Current(), Bubbles(0));
}

TEST_F(BubblesTest, TheFanClearsEachWrappedCardAsItOpensAndLeavesAfterTheLast) {
    BuildAndStart(BubblesLevel(true, false));
    EXPECT_FALSE(Bubbles(0)->BubblesActive) << "open with the open fan at the deal";
    EXPECT_TRUE(Bubbles(1)->BubblesActive) << "covered";
    EXPECT_FALSE(Fan()->IsDead());
    // Two Sixes, the fan, the Queen and the King make five. The match below moves the Queen to the
    // hand and the fan leaves, hence three at the end.
    EXPECT_EQ(field->Board->CardsCount(), 5) << "the fan counts among the cards to clear";
    field->Logic->Match(Fan());
    EXPECT_FALSE(Fan()->IsDead()) << "a tap on the fan only shakes it";
    TakeWith(CardRank::King, BoardCard(3)); // the Queen over the second card
    EXPECT_FALSE(Bubbles(1)->BubblesActive);
    EXPECT_TRUE(Fan()->IsDead());
    EXPECT_EQ(field->Board->CardsCount(), 3) << "the two unwrapped cards and the King";
}

TEST_F(BubblesTest, EachPoppedCoinBubblePaysOneCoin) {
    BuildAndStart(BubblesLevel(true, true));
    field->Vault->SetEnabled(true);
    // The payout is measured as a difference, so coins already in the vault do not matter.
    const int32_t coins = field->Vault->CoinsCount();
    field->Bubbles->OnCoinBubblePop();
    field->Bubbles->OnCoinBubblePop();
    EXPECT_EQ(field->Vault->CoinsCount() - coins, 2 * FieldBubbles::CoinsInBubble);
}

} // namespace
} // namespace peaks::testing
