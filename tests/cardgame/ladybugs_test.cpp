#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/ladybug_card.h"

namespace peaks::testing {
namespace {

// Ladybug cards: Sixes at x = -4, 0, 4 (the last under a Queen when covered), and a King that
// stays; a draw pile of Fives. A Five matches every open Six that the ladybug leaves free.
std::string LadybugLevel(int open_cards, bool cover_all = false) {
    std::string text = R"({"Cards": [)";
    for (int i = 0; i < 3; ++i)
        text += R"({"Type": "Ladybug", "Rank": "Six", "Suit": "Clubs", "Position": {"x": )" +
                std::to_string(-4 + 4 * i) + R"(, "y": 0}},)";
    text += CardJson("King", 0, 3) + "," + CardJson("Queen", 4, 0, 1) + "," + CardJson("Queen", 0, 0, 1) + "," +
            CardJson("Queen", -4, 0, 1) + R"(], "Library": [)";
    for (int i = 0; i < 12; ++i) text += std::string(i ? "," : "") + CardJson("Five", 0, 0);
    // Queens 4, 5, 6 cover ladybug cards 2, 1, 0; only the first 3 - open_cards of them are kept.
    std::string blocks;
    const int covered = cover_all ? 3 : 3 - open_cards;
    for (int i = 0; i < covered; ++i)
        blocks += std::string(i ? "," : "") + R"({"Index": )" + std::to_string(4 + i) + R"(, "Blocks": [)" +
                  std::to_string(2 - i) + "]}";
    return text + R"(], "Blocks": [)" + blocks + "]}";
}

class LadybugsTest : public FieldTest {
protected:
    LadybugCard* Ladybug(size_t i) const { return dynamic_cast<LadybugCard*>(BoardCard(i)); }
    LadybugCard* Sitting() const { return field->Ladybugs->CurrentBlockedCard; }
    void Draw() {
        field->Logic->TakeCard();
        Frames();
    }
};

TEST_F(LadybugsTest, TheLadybugLandsWhenPlayBeginsAndItsCardRefusesMatchAndFan) {
    BuildAndStart(LadybugLevel(2));
    ASSERT_TRUE(field->Ladybugs->LadybugLanded);
    LadybugCard* sitting = Sitting();
    ASSERT_NE(sitting, nullptr);
    EXPECT_TRUE(sitting->IsOpen());
    EXPECT_TRUE(sitting->BlockedByLadybug);
    EXPECT_EQ(field->Undo->UndoSteps(), 0) << "the first landing clears the undo history";
    EXPECT_FALSE(field->Matches->CanMatch(sitting));
    EXPECT_FALSE(sitting->CanBeDestroyedByFan());
    field->Logic->Match(sitting);
    EXPECT_EQ(sitting->State, CardState::OnBoard);
}

TEST_F(LadybugsTest, WithTwoOpenCardsItAlternatesEverySecondActionAndUndoPutsItBack) {
    BuildAndStart(LadybugLevel(2));
    LadybugCard* first = Sitting();
    Draw();
    EXPECT_EQ(Sitting(), first) << "one action: it stays";
    Draw();
    LadybugCard* second = Sitting();
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->BlockedByLadybug);
    EXPECT_TRUE(second->BlockedByLadybug);
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_EQ(Sitting(), first) << "undo right after a move puts it back";
    EXPECT_TRUE(first->BlockedByLadybug);
    EXPECT_FALSE(second->BlockedByLadybug);
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_EQ(Sitting(), first) << "an undo of an action that did not move it only counts down";
    EXPECT_EQ(field->Ladybugs->CurrentStep, 0);
}

TEST_F(LadybugsTest, WithNoOpenCardItWaitsOffScreenAndLandsOnALaterAction) {
    BuildAndStart(LadybugLevel(0, true));
    EXPECT_FALSE(field->Ladybugs->LadybugLanded);
    EXPECT_EQ(Sitting(), nullptr);
    // Leaving the level before the first landing flies nobody off any card.
    field->Ladybugs->PlayFlyOffScreenLadybugEffect();
    Current()->Rank = CardRank::King;
    field->Logic->Match(BoardCard(4)); // the Queen over the third ladybug card
    Frames();
    EXPECT_TRUE(field->Ladybugs->LadybugLanded);
    EXPECT_EQ(Sitting(), Ladybug(2));
}

TEST_F(LadybugsTest, WhenOneLadybugCardIsLeftOpenTheLadybugFliesAway) {
    BuildAndStart(LadybugLevel(3));
    // Take the free ladybug cards until one is left; the ladybug sits on one of the others.
    for (int guard = 0; guard < 10 && field->Ladybugs->IsActive; ++guard) {
        LadybugCard* free = nullptr;
        for (auto* card : field->Board->GetCards<LadybugCard>(CardType::Ladybug))
            if (!card->BlockedByLadybug && card->IsOpen()) free = card;
        ASSERT_NE(free, nullptr);
        Current()->Rank = CardRank::Five;
        field->Logic->Match(free);
        Frames();
    }
    EXPECT_FALSE(field->Ladybugs->IsActive);
    auto left = field->Board->GetCards<LadybugCard>(CardType::Ladybug);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left.front()->BlockedByLadybug) << "the last card is a normal card now";
    EXPECT_TRUE(left.front()->CanMatch());
}

} // namespace
} // namespace peaks::testing
