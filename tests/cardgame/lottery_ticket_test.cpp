#include <gtest/gtest.h>

#include <algorithm>

#include "bonus_kinds_fixture.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/lottery_ticket_card.h"

namespace peaks::testing {
namespace {

// A column of three: the Six (top) covers the Seven, which covers the Eight. Only the Seven and
// the Eight are closed; the draw pile turns a Five, then a Nine and a Four.
std::string Column() {
    return R"({"Cards": [)" + CardJson("Six", 0, 1, 2) + ", " + CardJson("Seven", 0, 0.5f, 1) + ", " +
           CardJson("Eight", 0, 0, 0) + R"(],
        "Library": [)" +
           CardJson("Four", 0, 0) + ", " + CardJson("Nine", 0, 0) + ", " + CardJson("Five", 0, 0) +
           R"(],
        "Blocks": [{"Index": 0, "Blocks": [1]}, {"Index": 1, "Blocks": [2]}]})";
}

bool Lists(const std::vector<Card*>& list, const Card* card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

} // namespace

// The column with a ticket, on the first seed that tucks it under the Seven.
LotteryTicketCard* BonusKindsTest::BuildWithTicketUnderTheSeven() {
    for (int32_t seed = 1; seed < 100; ++seed) {
        BuildWith(Column(), true, 0, false, seed);
        auto* ticket = dynamic_cast<LotteryTicketCard*>(OnBoard(CardType::LotteryTicket));
        if (ticket && ticket->Blocker == BoardCard(1)) return ticket;
    }
    return nullptr;
}

namespace {

TEST_F(BonusKindsTest, NoTicketWithoutTheFlagOrWithoutAClosedCard) {
    BuildWith(Column(), false);
    EXPECT_EQ(OnBoard(CardType::LotteryTicket), nullptr);

    const std::string all_open = R"({"Cards": [)" + CardJson("Six", -1, 0) + ", " + CardJson("Seven", 1, 0) +
                                 R"(], "Library": [)" + CardJson("Five", 0, 0) + "]}";
    BuildWith(all_open, true);
    EXPECT_EQ(OnBoard(CardType::LotteryTicket), nullptr);
}

TEST_F(BonusKindsTest, TicketSitsBetweenItsBlockerAndTheCardsBelowAndCollectsItself) {
    BuildWith(Column(), true);
    auto* ticket = dynamic_cast<LotteryTicketCard*>(OnBoard(CardType::LotteryTicket));
    ASSERT_NE(ticket, nullptr);
    Card* six = BoardCard(0);
    Card* seven = BoardCard(1);
    Card* eight = BoardCard(2);
    ASSERT_TRUE(ticket->Blocker == seven || ticket->Blocker == eight);
    EXPECT_FALSE(ticket->IsOpen());
    EXPECT_EQ(ticket->StartingPosition, ticket->Blocker->StartingPosition);
    for (Card* covered : ticket->Blocker->Blocks)
        if (covered != ticket) {
            EXPECT_TRUE(Lists(covered->Blocked, ticket));
        }

    field->Logic->Match(six); // on the Five
    field->Logic->Match(seven);
    // Wherever it hid, the ticket is gone once its blocker has left, and nothing is covered.
    if (ticket->Blocker == eight) field->Logic->Match(eight);
    EXPECT_FALSE(IsOnBoard(ticket));
    EXPECT_TRUE(ticket->IsDead());
    if (IsOnBoard(eight)) {
        EXPECT_TRUE(eight->IsOpen());
    }
}

TEST_F(BonusKindsTest, UndoingTheBlockerAfterTheTicketLeftDoesNotCoverTheTicketAgain) {
    LotteryTicketCard* ticket = BuildWithTicketUnderTheSeven();
    ASSERT_NE(ticket, nullptr);
    Card* seven = BoardCard(1);
    Card* eight = BoardCard(2);
    ASSERT_EQ(ticket->Blocker, seven);

    field->Logic->Match(BoardCard(0));
    field->Logic->Match(seven);
    ASSERT_TRUE(eight->IsOpen());
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_TRUE(IsOnBoard(seven));
    EXPECT_FALSE(eight->IsOpen());
    EXPECT_FALSE(Lists(seven->Blocks, ticket));
    EXPECT_EQ(eight->Blocked, std::vector<Card*>{seven});
}

TEST_F(BonusKindsTest, AReplacedBlockerHandsTheTicketOver) {
    LotteryTicketCard* ticket = BuildWithTicketUnderTheSeven();
    ASSERT_NE(ticket, nullptr);
    Card* old_blocker = ticket->Blocker;
    ASSERT_EQ(old_blocker, BoardCard(1));

    // What the jokers booster and the magic ball do: a new card takes the old one's place.
    Card* replacement = field->Cards->Create(CardType::Card);
    replacement->InitFromCard(old_blocker);
    for (Card* cover : old_blocker->Blocked) std::erase(cover->Blocks, old_blocker);
    old_blocker->DestroyCard(true, false);
    field->Board->RemoveCard(old_blocker);
    field->Board->AddCard(replacement);
    EXPECT_EQ(ticket->Blocker, replacement);
    EXPECT_FALSE(ticket->IsOpen());

    // Taking the replacement collects the ticket and leaves no trace of it under the new card.
    field->Logic->Match(BoardCard(0));
    field->Logic->Match(replacement);
    EXPECT_TRUE(ticket->IsDead());
    EXPECT_FALSE(Lists(replacement->Blocks, ticket));
}

} // namespace
} // namespace peaks::testing
