#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/bomb_card.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_undo.h"

namespace peaks::testing {
namespace {

// A bomb (0) with the given power, a King far away (1) that never matches a Five, optionally a
// Six (2) lying over the bomb, and a draw pile of Fives, top first.
std::string BombLevel(int power, bool covered, int library) {
    std::string text = R"({"Cards": [{"Type": "BombCard", "Rank": "Nine", "Suit": "Clubs", "Power": )" +
                       std::to_string(power) + R"(, "Position": {"x": -3, "y": 0}},)" + CardJson("King", 3, 0);
    if (covered) text += "," + CardJson("Six", -3, 0, 1);
    text += R"(], "Library": [)";
    for (int i = 0; i < library; ++i) text += std::string(i ? "," : "") + CardJson("Five", 0, 0);
    text += R"(], "Blocks": [)";
    if (covered) text += R"({"Index": 2, "Blocks": [0]})";
    return text + "]}";
}

class BombsTest : public FieldTest {
protected:
    BombCard* Bomb() const { return dynamic_cast<BombCard*>(BoardCard(0)); }
    void Draw(int n = 1) {
        for (int i = 0; i < n; ++i) {
            field->Logic->TakeCard();
            Frames();
        }
    }
};

TEST_F(BombsTest, PowerSetsTheTurnsAndTheThirdActionBlowsTheBottomCardsAway) {
    Build(BombLevel(0, false, 3));
    EXPECT_EQ(Bomb()->TurnsLeft, BombCard::DefaultPower);
    TearDown();

    BuildAndStart(BombLevel(3, false, 8));
    ASSERT_TRUE(Bomb()->HasStartedTimer) << "an open bomb starts counting when play begins";
    Card* bottom = field->Hand->Library.back();
    Draw(2);
    EXPECT_EQ(Bomb()->TurnsLeft, 1);
    EXPECT_EQ(field->Hand->LibraryCount(), 5);
    Draw();
    EXPECT_EQ(Bomb()->TurnsLeft, 0);
    EXPECT_FALSE(Bomb()->HasStartedTimer);
    EXPECT_TRUE(bottom->IsDead());
    EXPECT_EQ(field->Hand->LibraryCount(), 4 - BombCard::CardsToDestroy);
    Draw();
    EXPECT_EQ(Bomb()->TurnsLeft, 0) << "an exploded bomb stays a plain card";
    // Covered again by an undo and uncovered later, it does not light up at zero and blow twice.
    Bomb()->OnCompleteFlipEffect(true);
    Frames();
    EXPECT_FALSE(Bomb()->HasStartedTimer);
}

TEST_F(BombsTest, AnExplosionThatEmptiesThePileLetsTheLossTestRun) {
    BuildAndStart(BombLevel(1, false, 3));
    Draw();
    EXPECT_EQ(field->Hand->LibraryCount(), 0);
    EXPECT_GE(bridge.Count("CardsLeft 2 0"), 1) << "the loss test ran with the pile empty";
}

TEST_F(BombsTest, AClosedBombCountsOnlyOnceOpenedAndOpeningClearsTheUndoHistory) {
    BuildAndStart(BombLevel(4, true, 6));
    EXPECT_FALSE(Bomb()->HasStartedTimer);
    Draw();
    EXPECT_EQ(Bomb()->TurnsLeft, 4);
    // The Six over the bomb is taken onto a Five.
    field->Logic->Match(BoardCard(2));
    Frames();
    EXPECT_TRUE(Bomb()->HasStartedTimer);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    EXPECT_EQ(Bomb()->TurnsLeft, 4) << "the uncovering move does not count for the bomb";
}

TEST_F(BombsTest, UndoGivesATurnBackAndMatchingDefusesTheBomb) {
    BuildAndStart(BombLevel(5, false, 6));
    Draw();
    EXPECT_EQ(Bomb()->TurnsLeft, 4);
    // A draw can be undone: the bomb gets its turn back.
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_EQ(Bomb()->TurnsLeft, 5);

    // Put a Ten in the hand and take the bomb (a Nine).
    field->Hand->CurrentCard->Rank = CardRank::Ten;
    field->Logic->Match(Bomb());
    Frames();
    Card* bomb = Current();
    ASSERT_EQ(bomb->Type, CardType::BombCard);
    EXPECT_FALSE(static_cast<BombCard*>(bomb)->HasStartedTimer);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
    Draw();
    EXPECT_EQ(field->Hand->LibraryCount(), 4) << "a defused bomb blows nothing away";
}

} // namespace
} // namespace peaks::testing
