/*
 * Deals small boards holding joker cards and checks what they match, first on the board and then
 * as the current card. Board and Kind assemble the level JSON, the fixture deals it, and the tests
 * then overwrite ranks and suits in place so a result does not hang on what was dealt. CanMatch
 * asks for the rule alone, while Logic->Match really plays the card. BoardCard counts positions in
 * the live list, so after the joker at 0 is played, BoardCard(0) is the card that stood behind it.
 */
#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/joker_cards.h"

namespace peaks::testing {
namespace {

std::string Board(const std::string& cards) {
    return R"({"Cards": [)" + cards + R"(], "Library": [)" + CardJson("Five", 0, 0) + "," + CardJson("Five", 0, 0) +
           "]}";
}

// The suit is spliced in before the outer closing brace, so an empty suit leaves the key out of
// the JSON entirely.
std::string Kind(const std::string& type, const std::string& suit, float x) {
    std::string text = R"({"Type": ")" + type + R"(", "Position": {"x": )" + std::to_string(x) + R"(, "y": 0}})";
    if (!suit.empty()) text.insert(text.size() - 1, R"(, "Suit": ")" + suit + R"(")");
    return text;
}

class JokersTest : public FieldTest {
protected:
    // The current card becomes the given rank and suit.
    void Hold(CardRank rank, CardSuit suit) {
        Current()->Rank = rank;
        Current()->Suit = suit;
    }
};

TEST_F(JokersTest, AJokerMatchesAnyOpenMatchableCardOnEitherSide) {
    BuildAndStart(Board(Kind("Joker", "", -3) + "," + CardJson("King", 3, 0)));
    Hold(CardRank::Seven, CardSuit::Clubs);
    EXPECT_TRUE(field->Matches->CanMatch(BoardCard(0)));
    field->Logic->Match(BoardCard(0));
    ASSERT_EQ(Current()->Type, CardType::Joker);
    EXPECT_EQ(Current()->ToString(), "(Joker)");
    EXPECT_TRUE(field->Matches->CanMatch(BoardCard(0))) << "a King on a joker in hand";
}

TEST_F(JokersTest, AHalfJokerMatchesItsColourAndNeverWhileClosed) {
    BuildAndStart(Board(Kind("HalfJoker", "Diamonds", -3) + "," + CardJson("", 3, 0)));
    Card* half = BoardCard(0);
    struct Row {
        CardRank rank;
        CardSuit suit;
        bool matches;
    };
    for (const Row& row : {Row{CardRank::King, CardSuit::Hearts, true}, Row{CardRank::Four, CardSuit::Diamonds, true},
                           Row{CardRank::King, CardSuit::Spades, false}}) {
        Hold(row.rank, row.suit);
        // Eight is next to neither King nor Four, so in these rows only colour can produce a
        // match.
        half->Rank = CardRank::Eight;
        EXPECT_EQ(field->Matches->CanMatch(half), row.matches) << static_cast<int>(row.suit);
    }
    Hold(CardRank::Seven, CardSuit::Spades);
    EXPECT_TRUE(field->Matches->CanMatch(half)) << "the ranks still match across colours";
    // The same King of Hearts matched in the first row while the card was open, so being closed is
    // the one thing that can refuse it here.
    half->SetOpen(false);
    Hold(CardRank::King, CardSuit::Hearts);
    EXPECT_FALSE(half->CanMatchWith(Current()));
}

TEST_F(JokersTest, AWildJokerTakesTheSuitItIsPlayedOnAndCannotBeUndone) {
    BuildAndStart(Board(Kind("WildJoker", "", -3) + "," + CardJson("", 3, 0)));
    Hold(CardRank::Four, CardSuit::Spades);
    field->Logic->Match(BoardCard(0));
    ASSERT_EQ(Current()->Type, CardType::WildJoker);
    EXPECT_EQ(Current()->Suit, CardSuit::Spades);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    Card* plain = BoardCard(0);
    plain->Rank = CardRank::Jack;
    for (CardSuit suit : {CardSuit::Clubs, CardSuit::Spades, CardSuit::Hearts}) {
        plain->Suit = suit;
        // Having taken Spades, the wild joker goes by colour and not by exact suit: the Jack
        // matches as Clubs or Spades and is refused as Hearts.
        EXPECT_EQ(field->Matches->CanMatch(plain), CardSuitExtension::IsBlack(suit));
    }
}

TEST_F(JokersTest, AWildJokerPlayedOnAJokerGetsASuitOfTheDeal) {
    BuildAndStart(Board(Kind("WildJoker", "", -3) + "," + CardJson("", 3, 0)));
    ASSERT_TRUE(field->Jokers->CreateJokerInHand(nullptr, nullptr));
    ASSERT_EQ(Current()->Type, CardType::Joker);
    field->Logic->Match(BoardCard(0));
    EXPECT_NE(Current()->Suit, CardSuit::Unknown);
}

TEST_F(JokersTest, TheBoosterJokerIsAJokerCardInTheHand) {
    BuildAndStart(Board(CardJson("King", 3, 0)));
    ASSERT_TRUE(field->Jokers->CreateJokerInHand(nullptr, nullptr));
    // The cast checks the object's real class, which the Type field alone would not prove.
    auto* joker = dynamic_cast<JokerCard*>(Current());
    ASSERT_NE(joker, nullptr);
    EXPECT_EQ(joker->State, CardState::InHand);
    EXPECT_EQ(joker->LibraryIndex, 0);
    EXPECT_TRUE(field->Matches->CanMatch(BoardCard(0)));
}

} // namespace
} // namespace peaks::testing
