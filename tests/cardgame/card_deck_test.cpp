#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cardgame/logic/card.h"
#include "cardgame/logic/card_deck.h"
#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/card_places.h"
#include "cardgame/logic/card_random_deck.h"
#include "cardgame/logic/card_settings.h"
#include "cardgame/logic/random.h"
#include "support/log_capture.h"

namespace peaks {
namespace {

using R = CardRank;
using S = CardSuit;

RankSuitPair P(int rank, int suit) {
    return {static_cast<R>(rank), static_cast<S>(suit)};
}

Random Seeded(int32_t seed) {
    Random random;
    random.Prepare(seed);
    return random;
}

// Expected values below come from working the shuffle and the picks through by hand from the
// generator's sequence, independently of this code.
TEST(CardDeck, ShufflesEachRanksSuitsAndHandsThemOutFromTheEnd) {
    Random random = Seeded(0);
    CardDeck deck(random);
    EXPECT_EQ(deck.Suits(R::Two), (std::array<S, 4>{S::Hearts, S::Diamonds, S::Spades, S::Clubs}));
    EXPECT_EQ(deck.Suits(R::Ace), (std::array<S, 4>{S::Diamonds, S::Clubs, S::Spades, S::Hearts}));
    // Suits left to the deck come in the reverse of the shuffled order.
    std::vector<S> given;
    for (int i = 0; i < 4; ++i) given.push_back(deck.TakeCard(R::Two, S::Unknown).Suit);
    EXPECT_EQ(given, (std::vector<S>{S::Clubs, S::Spades, S::Diamonds, S::Hearts}));
    EXPECT_EQ(deck.Count(R::Two), 0);

    // A named suit moves to the end and the others keep their order: Three is (S, C, D, H).
    EXPECT_EQ(deck.TakeCard(R::Three, S::Clubs), (RankSuitPair{R::Three, S::Clubs}));
    EXPECT_EQ(deck.TakeCard(R::Three, S::Unknown).Suit, S::Hearts);
    EXPECT_EQ(deck.TakeCard(R::Three, S::Unknown).Suit, S::Diamonds);
}

TEST(CardDeck, WeightedPicksUseEveryRankOnceBeforeAnyTwice) {
    Random random = Seeded(5);
    CardDeck deck(random);
    const std::vector<RankSuitPair> expected = {P(5, 1), P(9, 4),  P(4, 3),  P(6, 4),  P(10, 2),
                                                P(8, 1), P(11, 1), P(13, 3), P(12, 2), P(3, 2),
                                                P(2, 2), P(7, 2),  P(14, 3), P(4, 1),  P(2, 1)};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(deck.TakeRandomWeightedCard(), expected[i]) << "pick " << i;
        EXPECT_EQ(deck.CurrentMax(), i < 12 ? 4 : 3) << "pick " << i;
    }
}

TEST(CardDeck, FallbacksDrawLikeThePickTheyFallTo) {
    // With nothing to match, the matchable pick falls through to the weighted pick, and draws
    // exactly the numbers it would have drawn.
    Random a = Seeded(11), b = Seeded(11);
    CardDeck matchable(a), weighted(b);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(matchable.TakeRandomWeightedMatchableCardOrDefault({}), weighted.TakeRandomWeightedCard());
    }

    Random c = Seeded(3);
    CardDeck deck(c);
    const std::array<R, 1> seven = {R::Seven};
    for (int i = 0; i < 8; ++i) {
        const R rank = deck.TakeRandomWeightedMatchableCardOrDefault(seven).Rank;
        EXPECT_TRUE(rank == R::Six || rank == R::Eight) << static_cast<int>(rank);
    }
    // Sixes and eights are gone; the pick then takes any rank.
    EXPECT_EQ(deck.Count(R::Six) + deck.Count(R::Eight), 0);
    bool success = true;
    const auto none = [](R rank) { return rank == R::Six; };
    deck.TakeRandomWeightedCardByPredicateOrRandom(none, success);
    EXPECT_FALSE(success);
    deck.TakeRandomWeightedCardByPredicateOrRandom([](R rank) { return rank == R::King; }, success);
    EXPECT_TRUE(success);
}

TEST(CardDeck, AnEmptyDeckReportsAndStillDeals) {
    Random random = Seeded(2);
    CardDeck deck(random);
    for (int i = 0; i < 52; ++i) deck.TakeRandomCard();
    EXPECT_EQ(deck.CurrentMax(), 4);
    test::LogCapture log;
    const RankSuitPair pair = deck.TakeRandomCard();
    EXPECT_TRUE(log.Contains("Не хватает карт в колоде"));
    EXPECT_GE(static_cast<int>(pair.Rank), 2);
    EXPECT_LE(static_cast<int>(pair.Rank), 14);
    EXPECT_NE(pair.Suit, S::Unknown);
    // A rank fixed a fifth time stays at zero copies instead of wrapping round.
    deck.TakeCard(R::King, S::Hearts);
    EXPECT_EQ(deck.Count(R::King), 0);
}

TEST(CardRandomDeck, PicksAmongRanksLeftWhateverTheirCounts) {
    CardRandomDeck deck(SubtractiveGenerator(9));
    for (int rank = 2; rank <= 13; ++rank) {
        for (int k = 0; k < 3; ++k) deck.TakeCard(static_cast<R>(rank), S::Unknown);
    }
    // One copy of Two..King against four Aces: the ace is no likelier than any other rank.
    EXPECT_EQ(deck.TakeRandomCard(), P(4, 4));
    EXPECT_EQ(deck.TakeRandomCard(), P(6, 1));
    EXPECT_EQ(deck.TakeRandomCard(), P(14, 1));
}

// The board deal's places: the walk goes breadth-first from the cards that cover nothing, a board
// whose every card covers another has nowhere to start, and a dealt card is reserved for a
// neighbouring rank at most once.
TEST(CardPlaces, WalkBreadthFirstFromTheBottomAndReserveEachDealtCardOnce) {
    std::array<Card, 5> cards; // 0 and 1 at the bottom, 2 over both, 3 over 2, 4 over 0
    cards[0].AddBlock(&cards[2]);
    cards[1].AddBlock(&cards[2]);
    cards[2].AddBlock(&cards[3]);
    cards[0].AddBlock(&cards[4]);
    std::vector<Card*> board;
    for (Card& card : cards) {
        card.Settings = CardSettings::GetSettings(CardType::Card);
        board.push_back(&card);
    }
    CardPlaces places(board);
    std::vector<Card*> walked;
    for (CardPlace* place : places.GetTree()) walked.push_back(place->Card);
    EXPECT_EQ(walked, (std::vector<Card*>{&cards[0], &cards[1], &cards[2], &cards[4], &cards[3]}));

    cards[0].Rank = R::Five;
    cards[1].Rank = R::Nine;
    cards[4].Rank = R::Seven;
    for (size_t i : {0u, 1u, 4u}) {
        places.Places()[i]->Placed = true;
        places.Places()[i]->Locked = false;
    }
    places.ReservePlaceForRank(R::Ten);
    EXPECT_TRUE(places.Places()[1]->Reserved);
    EXPECT_EQ(places.GetUnreservedRanks(), (std::vector<R>{R::Five, R::Seven}));
    places.ReservePlaceForRank(R::Eight); // the Nine is taken: the Seven is next
    EXPECT_EQ(places.GetUnreservedRanks(), std::vector<R>{R::Five});

    std::array<Card, 2> ring;
    ring[0].AddBlock(&ring[1]);
    ring[1].AddBlock(&ring[0]);
    EXPECT_TRUE(CardPlaces({&ring[0], &ring[1]}).GetTree().empty());
}

} // namespace
} // namespace peaks
