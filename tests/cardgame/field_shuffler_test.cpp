#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "cardgame/logic/card_deck.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_constructor.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_random_shuffler.h"
#include "cardgame/logic/field_shuffler.h"
#include "cardgame/logic/random.h"
#include "cardgame/test_deal_fixture.h"

namespace peaks {
namespace {

using test::LevelBuilder;
using test::R;

// Two cards side by side and one on top of both; the file gives no ranks, so they read as
// Default.
SolitaireLevelData Peak() {
    return LevelBuilder().Board(-0.85f, 0, 0).Board(0.85f, 0, 0).Board(0, 1.25f, 1).Covers(2, {0, 1}).Library(3).level;
}

std::vector<Card*> BoardOf(Field& field) {
    return field.Board->GetCards();
}

// The expected ranks and the raw value that follows were worked out by hand from the generator's
// sequence: 52 draws shuffle the deck, one pick per root, then for the top card a sort key, the
// difficulty draw and its pick.
TEST(FieldShuffler, DealsTheBoardWithAFixedNumberOfDraws) {
    struct Case {
        int32_t seed;
        float difficulty;
        int a, b, c;
        int32_t next;
    };
    const Case cases[] = {
        {7, 0.0f, 11, 13, 14, 392758157}, // the top card neighbours an uncovered dealt card
        {8, 0.0f, 7, 3, 8, 1143608873},
        {7, 1.0f, 11, 13, 9, 392758157}, // difficulty 1: the top card ignores its neighbours
    };
    for (const Case& c : cases) {
        Field field(nullptr, nullptr, nullptr);
        field.Constructor->ConstructLevel(Peak(), c.seed, 0.5f, c.difficulty);
        const auto board = BoardOf(field);
        EXPECT_EQ(R(board[0]), c.a) << "seed " << c.seed;
        EXPECT_EQ(R(board[1]), c.b) << "seed " << c.seed;
        EXPECT_EQ(R(board[2]), c.c) << "seed " << c.seed;
        EXPECT_EQ(Field::Random().Next(), c.next) << "seed " << c.seed;
        // Draw-pile cards wait for their turn to be dealt.
        for (Card* card : field.Hand->GetLibrary()) EXPECT_EQ(card->Rank, CardRank::Unknown);
    }
}

TEST(FieldShuffler, FixedCardsKeepTheirRanksAndLeaveTheDeck) {
    // Four fixed Kings, one with a suit: the others get the three suits left, and a King is never
    // dealt to the free cards.
    SolitaireLevelData level = LevelBuilder()
                                   .Board(-4, 0, 0, CardRank::King)
                                   .Board(-2, 0, 0, CardRank::King, CardSuit::Spades)
                                   .Board(0, 0, 0, CardRank::King)
                                   .Board(2, 0, 0, CardRank::King)
                                   .Board(4, 0, 0)
                                   .Board(6, 0, 0)
                                   .Library(2)
                                   .level;
    for (int32_t seed : {1, 2, 3}) {
        Field field(nullptr, nullptr, nullptr);
        field.Constructor->ConstructLevel(level, seed, 0.5f, 0.0f);
        const auto board = BoardOf(field);
        std::set<CardSuit> suits;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(board[i]->Rank, CardRank::King);
            suits.insert(board[i]->Suit);
        }
        EXPECT_EQ(suits.size(), 4u);
        EXPECT_EQ(board[1]->Suit, CardSuit::Spades);
        EXPECT_EQ(field.Shuffler->Deck()->Count(CardRank::King), 0);
        // The free cards got real ranks though the file gave them none.
        for (int i = 4; i < 6; ++i) {
            EXPECT_GE(R(board[i]), 2);
            EXPECT_LE(R(board[i]), 14);
            EXPECT_NE(board[i]->Rank, CardRank::King);
        }
    }
}

TEST(FieldShuffler, WithDifficultyZeroEveryDealtCardNeighboursAnotherDealtCard) {
    // Three rows of a pyramid. A card dealt in a pass neighbours a dealt card that nothing covered
    // at that moment: a card of the row below, or one of its own row dealt before it.
    LevelBuilder b;
    b.Board(-1.7f, 0, 0).Board(0, 0, 0).Board(1.7f, 0, 0);
    b.Board(-0.85f, 1.25f, 1).Board(0.85f, 1.25f, 1).Board(0, 2.5f, 2);
    b.Covers(3, {0, 1}).Covers(4, {1, 2}).Covers(5, {3, 4}).Library(5);
    const std::vector<std::vector<int>> may_neighbour = {{}, {}, {}, {0, 1, 2, 4}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}};
    for (int32_t seed = 1; seed <= 30; ++seed) {
        Field field(nullptr, nullptr, nullptr);
        field.Constructor->ConstructLevel(b.level, seed, 0.5f, 0.0f);
        const auto board = BoardOf(field);
        for (int i = 3; i < 6; ++i) {
            bool fits = false;
            for (int j : may_neighbour[i]) fits = fits || Card::CanMatchRanks(board[i]->Rank, board[j]->Rank);
            EXPECT_TRUE(fits) << "seed " << seed << " card " << i;
        }
    }
}

class LuckTest : public ::testing::Test {
protected:
    // A board of 8 plain cards with one open Seven, and a draw pile of 8.
    void Build(int cleared) {
        LevelBuilder b;
        for (int i = 0; i < 8; ++i)
            b.Board(static_cast<float>(i) * 2 - 7, 0, 0, i == 0 ? CardRank::Seven : CardRank::Default);
        b.Library(8);
        field_ = std::make_unique<Field>(nullptr, nullptr, nullptr);
        field_->Constructor->ConstructLevel(b.level, 5, 0.5f, 1.0f);
        // Taking cards off the board moves the progress band.
        auto board = BoardOf(*field_);
        for (int i = 0; i < cleared; ++i) field_->Board->RemoveCard(board[7 - i]);
    }
    bool FitsOpenCard(CardRank rank) const {
        for (Card* card : field_->Board->GetCards())
            if (Card::CanMatchRanks(rank, card->Rank)) return true;
        return false;
    }
    std::unique_ptr<Field> field_;
};

TEST_F(LuckTest, ProgressBandsFollowTheClearedShareOfTheBoard) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {7, 7}};
    for (auto [cleared, band] : cases) {
        Build(cleared);
        EXPECT_EQ(field_->Shuffler->ProgressBand(), band) << cleared << " cleared";
    }
    // Cards added beyond the start clamp the progress to 0 while the luck sees the full share.
    Build(0);
    Card* extra = field_->Board->GetCards().front();
    field_->Board->AddCard(extra);
    EXPECT_EQ(field_->Shuffler->ProgressBand(), 0);
    EXPECT_FLOAT_EQ(field_->Shuffler->CalcLuck(), std::clamp(0.5f + std::sqrt(9.0f / 8.0f) - 1.0f, 0.0f, 1.0f));
}

TEST_F(LuckTest, CardsTakenCountsDrawsThatFitNothing) {
    // Band 4: threshold 1, and a fixed luck of 1.0 once a draw has missed.
    int fitting_first = 0, missed_first = 0;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        Build(4);
        Field::Random().Prepare(seed);
        // The first card of a level wants to fit with luck 0.85; a fitting first card keeps the count.
        const RankSuitPair first = field_->Shuffler->GetFirstCardForHand();
        const bool fits = FitsOpenCard(first.Rank);
        EXPECT_EQ(field_->Shuffler->CardsTaken(), fits ? 0 : 1) << "seed " << seed;
        (fits ? fitting_first : missed_first) += 1;
        if (fits) continue;
        // After the miss the band's fixed luck asks for a fitting card, and gets one.
        const RankSuitPair next = field_->Shuffler->GetNextCardForHand();
        EXPECT_TRUE(FitsOpenCard(next.Rank)) << "seed " << seed;
        EXPECT_EQ(field_->Shuffler->CardsTaken(), 0) << "seed " << seed;
    }
    EXPECT_GT(fitting_first, 3 * missed_first);
    EXPECT_GT(missed_first, 0);
}

TEST(FieldRandomShuffler, DealsEverythingFromOneDeckAndDrawsAheadForRewards) {
    SolitaireLevelData level =
        LevelBuilder().Board(0, 0, 0, CardRank::Ace, CardSuit::Hearts).Board(2, 0, 0).Library(4).level;
    Field a(nullptr, nullptr, nullptr), b(nullptr, nullptr, nullptr);
    a.Logic->IsFullyRandom = b.Logic->IsFullyRandom = true;
    a.Constructor->ConstructLevel(level, 99, 0.5f, 0.5f);
    b.Constructor->ConstructLevel(level, 99, 0.5f, 0.5f);
    for (Field* f : {&a, &b}) {
        for (Card* card : f->Board->GetCards()) EXPECT_NE(card->Rank, CardRank::Unknown);
        for (Card* card : f->Hand->GetLibrary()) EXPECT_NE(card->Rank, CardRank::Unknown);
        EXPECT_EQ(f->RandomShuffler->StreakQueue().size(), 10u); // no gift cards
    }
    // The same seed gives the same deal.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(a.Board->GetCards()[i]->GetRankSuitPair(), b.Board->GetCards()[i]->GetRankSuitPair());
    EXPECT_EQ(a.RandomShuffler->GetRandomCard(), b.RandomShuffler->GetRandomCard());
    // Beyond the cards drawn ahead the rewards go on coming from the deck.
    for (int i = 0; i < 12; ++i) EXPECT_NE(a.RandomShuffler->GetRandomCard().Rank, CardRank::Unknown);
}

} // namespace
} // namespace peaks

namespace peaks {
namespace {

// A card written without "Rank" reads as Default, which the deck does not hold: on the board and
// when drawn it counts as a card still to deal.
TEST(FieldShuffler, CardsReadWithoutARankAreDealt) {
    const char* text = R"({"Cards": [{"Type": "Card", "Position": {"x": 0, "y": 0}}],
                           "Library": [{"Type": "Card", "Position": {"x": 0, "y": 0}},
                                       {"Type": "Card", "Position": {"x": 0, "y": 0}}]})";
    const SolitaireLevelData level = SolitaireLevelData::Load(text);
    ASSERT_EQ(level.Cards[0].Rank, CardRank::Default);
    Field field(nullptr, nullptr, nullptr);
    field.Logic->ConstructField(level, 3, 0.5f, 0.5f, false);
    Card* board = field.Board->GetCards().front();
    EXPECT_TRUE(FieldShuffler::IsRankUnset(CardRank::Default));
    EXPECT_GE(test::R(board), 2);
    EXPECT_LE(test::R(board), 14);
    EXPECT_EQ(field.Shuffler->Deck()->Count(board->Rank), 3);
    field.Logic->TakeFirstCard({});
    ASSERT_NE(field.Hand->CurrentCard, nullptr);
    EXPECT_GE(test::R(field.Hand->CurrentCard), 2);
    EXPECT_LE(test::R(field.Hand->CurrentCard), 14);
}

// A stored seed names a whole play, not only its board: the cards turned from the pile follow the
// luck model through every band of the board's progress, and each draws its exact numbers. A
// ten-card pyramid played greedily (the first takeable card in board order, else a turn) gives
// these ranks; they were worked out by an independent reading of the deal's rules.
TEST(FieldShuffler, APlayReplaysTheSameCardsFromItsSeed) {
    const SolitaireLevelData level = LevelBuilder()
                                         .Board(0, 3, 0)
                                         .Board(-0.85f, 1.75f, 1)
                                         .Board(0.85f, 1.75f, 1)
                                         .Board(-1.7f, 0.5f, 2)
                                         .Board(0, 0.5f, 2)
                                         .Board(1.7f, 0.5f, 2)
                                         .Board(-2.55f, -0.75f, 3)
                                         .Board(-0.85f, -0.75f, 3)
                                         .Board(0.85f, -0.75f, 3)
                                         .Board(2.55f, -0.75f, 3)
                                         .Covers(1, {0})
                                         .Covers(2, {0})
                                         .Covers(3, {1})
                                         .Covers(4, {1, 2})
                                         .Covers(5, {2})
                                         .Covers(6, {3})
                                         .Covers(7, {3, 4})
                                         .Covers(8, {4, 5})
                                         .Covers(9, {5})
                                         .Library(10)
                                         .level;
    struct Case {
        int32_t seed;
        std::vector<int> board, turned;
        int32_t next;
    };
    const Case cases[] = {
        {3, {12, 11, 10, 9, 8, 7, 5, 6, 4, 3}, {2, 14, 13, 7, 14, 11, 11, 3, 13, 4}, 280828867},
        {5, {5, 3, 4, 14, 2, 9, 6, 7, 7, 8}, {8, 13, 10, 12, 11, 11, 8, 14, 8, 5}, 289631220},
        {11, {9, 7, 8, 5, 4, 6, 14, 3, 13, 2}, {12, 11, 10, 14, 8, 9, 10, 10, 2, 10}, 316038279},
    };
    for (const Case& c : cases) {
        Field field(nullptr, nullptr, nullptr);
        field.Constructor->ConstructLevel(level, c.seed, 0.75f, 0.05f);
        std::vector<int> board;
        for (Card* card : field.Board->GetCards()) board.push_back(R(card));
        EXPECT_EQ(board, c.board) << "seed " << c.seed;
        std::vector<int> turned;
        auto turn = [&] {
            field.Hand->TakeCardFromLibrary();
            turned.push_back(R(field.Hand->CurrentCard));
        };
        turn();
        for (;;) {
            const auto open = field.Board->GetCards();
            auto takeable =
                std::find_if(open.begin(), open.end(), [&](Card* card) { return field.Matches->CanMatch(card); });
            if (takeable != open.end()) {
                field.Matches->Match(*takeable);
            } else if (field.Hand->LibraryCount() > 0) {
                turn();
            } else {
                break;
            }
        }
        EXPECT_EQ(turned, c.turned) << "seed " << c.seed;
        EXPECT_EQ(Field::Random().Next(), c.next) << "seed " << c.seed;
    }
}

} // namespace
} // namespace peaks
