/*
 * Checks how a curtain card switches between closed and open, on a field without a view. An
 * open-lying curtain is armed and toggles with each draw, while a covered one must first be
 * uncovered by a match. CurtainLevel sets the starting state, Draw supplies the player's actions,
 * and the tests read IsLocked and CanSwitch between them. Undo must reverse a toggle, yet
 * uncovering or matching a curtain empties the history.
 */
#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/curtain_card.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_undo.h"

namespace peaks::testing {
namespace {

// A curtain card (0, a Six) closed or open at the start, optionally under a Six (2); a King (1)
// that stays on the board; a draw pile of Fives.
std::string CurtainLevel(int group, bool covered) {
    // Group carries the starting state: 1 deals the curtain closed, 0 open.
    std::string text = R"({"Cards": [{"Type": "Curtain", "Rank": "Six", "Suit": "Clubs", "Group": )" +
                       std::to_string(group) + R"(, "Position": {"x": -3, "y": 0}},)" + CardJson("King", 3, 0);
    if (covered) text += "," + CardJson("Six", -3, 0, 1);
    text += R"(], "Library": [)";
    for (int i = 0; i < 8; ++i) text += std::string(i ? "," : "") + CardJson("Five", 0, 0);
    return text + R"(], "Blocks": [)" + (covered ? R"({"Index": 2, "Blocks": [0]})" : "") + "]}";
}

class CurtainsTest : public FieldTest {
protected:
    CurtainCard* Curtain() const { return dynamic_cast<CurtainCard*>(BoardCard(0)); }
    void Draw() {
        field->Logic->TakeCard();
        Frames();
    }
};

TEST_F(CurtainsTest, AClosedCurtainOpensOnTheFirstActionAndClosesOnTheSecond) {
    BuildAndStart(CurtainLevel(1, false));
    EXPECT_TRUE(Curtain()->IsLocked);
    EXPECT_TRUE(Curtain()->CanSwitch) << "open at the start, so armed by the construction";
    // The pile of Fives puts a Five in the hand, which would fit the Six, so the refusal comes
    // from the lock and not from the ranks.
    EXPECT_FALSE(field->Matches->CanMatch(Curtain()));
    field->Logic->Match(Curtain());
    EXPECT_EQ(Curtain()->State, CardState::OnBoard) << "a closed curtain refuses";
    Draw();
    EXPECT_FALSE(Curtain()->IsLocked);
    Draw();
    EXPECT_TRUE(Curtain()->IsLocked);
}

TEST_F(CurtainsTest, AnUncoveredCurtainIsArmedByTheUncoveringMatchAndTogglesAfter) {
    BuildAndStart(CurtainLevel(0, true));
    EXPECT_FALSE(Curtain()->CanSwitch);
    // The Five in the hand takes the covering Six. This move arms the curtain without toggling it;
    // the draw further down is the first to close it.
    field->Logic->Match(BoardCard(2));
    Frames();
    EXPECT_TRUE(Curtain()->IsOpen());
    EXPECT_TRUE(Curtain()->CanSwitch);
    EXPECT_FALSE(Curtain()->IsLocked) << "it keeps its state through the uncovering move";
    EXPECT_EQ(field->Undo->UndoSteps(), 0) << "its opening clears the undo history";
    Draw();
    EXPECT_TRUE(Curtain()->IsLocked);
}

TEST_F(CurtainsTest, UndoTogglesBackAndMatchingAnOpenCurtainClearsTheHistory) {
    BuildAndStart(CurtainLevel(0, false));
    Draw();
    ASSERT_TRUE(Curtain()->IsLocked);
    // Undoing the draw also reverses the toggle that the draw caused, so the curtain is open again
    // and the Five can take it.
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_FALSE(Curtain()->IsLocked);
    field->Logic->Match(Curtain());
    EXPECT_EQ(Current()->Type, CardType::Curtain);
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
}

TEST_F(CurtainsTest, AFanOpensAClosedCurtainAndMatchesIt) {
    BuildAndStart(CurtainLevel(1, false));
    CurtainCard* curtain = Curtain();
    curtain->DestroyCardByFan(0, false);
    EXPECT_FALSE(curtain->IsLocked);
    EXPECT_EQ(Current(), curtain);
}

} // namespace
} // namespace peaks::testing
