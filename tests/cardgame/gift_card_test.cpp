#include <gtest/gtest.h>

#include "bonus_kinds_fixture.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/gift_card.h"

namespace peaks::testing {
namespace {

// A gift of three cards under a Six; the draw pile turns a Five, then a Nine.
std::string GiftUnderSix(int power = 3) {
    return R"({"Cards": [)" + CardJson("Six", 0, 1, 1) + ", " + KindJson("Gift", 0, 0, 0, power) + ", " +
           CardJson("Two", 2, 0) + R"(],
        "Library": [)" +
           CardJson("Nine", 0, 0) + ", " + CardJson("Five", 0, 0) + R"(],
        "Blocks": [{"Index": 0, "Blocks": [1]}]})";
}

TEST_F(BonusKindsTest, UncoveredGiftAddsItsCardsAtTheBottomAndClearsTheUndoHistory) {
    BuildWith(GiftUnderSix(), false);
    Card* gift = OnBoard(CardType::Gift);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->IsOpen());
    const int32_t library_before = field->Hand->LibraryCount();

    field->Logic->Match(BoardCard(0));
    EXPECT_EQ(field->Hand->LibraryCount(), library_before + 3);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    EXPECT_FALSE(IsOnBoard(gift));
    EXPECT_TRUE(gift->IsDead());
    // The new cards lie under the old ones and get their ranks only when they are drawn.
    std::vector<Card*> library = field->Hand->GetLibrary();
    for (size_t i = library.size() - 3; i < library.size(); ++i) {
        EXPECT_EQ(library[i]->Rank, CardRank::Unknown);
        EXPECT_EQ(library[i]->State, CardState::InLibrary);
    }
    EXPECT_EQ(library.front()->Rank, CardRank::Nine);
}

TEST_F(BonusKindsTest, GiftCardsOfAFullyRandomLevelCarryTheirRanksAtOnce) {
    BuildWith(GiftUnderSix(2), false, 0, true);
    Card* top = BoardCard(0);
    Card* current = Current();
    ASSERT_NE(current, nullptr);
    // A fully random deal overwrites the ranks: make the Six fit whatever was turned.
    top->Rank = CardRankExtension::Inc(current->Rank);
    field->Logic->Match(top);
    std::vector<Card*> library = field->Hand->GetLibrary();
    ASSERT_GE(library.size(), 2u);
    for (size_t i = library.size() - 2; i < library.size(); ++i) {
        EXPECT_GE(static_cast<int>(library[i]->Rank), static_cast<int>(CardRank::Two));
        EXPECT_NE(library[i]->Suit, CardSuit::Unknown);
    }
}

TEST_F(BonusKindsTest, EmptyGiftJustVanishes) {
    BuildWith(GiftUnderSix(0), false);
    const int32_t library_before = field->Hand->LibraryCount();
    Card* gift = OnBoard(CardType::Gift);
    field->Logic->Match(BoardCard(0));
    EXPECT_EQ(field->Hand->LibraryCount(), library_before);
    EXPECT_TRUE(gift->IsDead());
}

} // namespace
} // namespace peaks::testing
