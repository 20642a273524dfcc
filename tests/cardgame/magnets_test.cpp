#include <gtest/gtest.h>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/magnet_card.h"

namespace peaks::testing {
namespace {

// A magnet Six (0) under a King (1), a Queen (2) that stays; the draw pile holds a Five of Spades
// at the bottom, then Sevens, and a Five on top (the first current card).
std::string MagnetLevel(int sevens) {
    std::string text =
        R"({"Cards": [{"Type": "Magnet", "Rank": "Six", "Suit": "Clubs", "Position": {"x": -3, "y": 0}},)" +
        CardJson("King", -3, 0, 1) + "," + CardJson("Queen", 3, 0) + R"(], "Library": [)" +
        R"({"Type": "Card", "Rank": "Five", "Suit": "Spades", "Position": {"x": 0, "y": 0}})";
    for (int i = 0; i < sevens; ++i) text += "," + CardJson("Seven", 0, 0);
    return text + "," + CardJson("Five", 0, 0) + R"(], "Blocks": [{"Index": 1, "Blocks": [0]}]})";
}

class MagnetsTest : public FieldTest {
protected:
    MagnetCard* Magnet() const { return dynamic_cast<MagnetCard*>(BoardCard(0)); }
    // The current card takes the King over the magnet, which opens.
    void UncoverMagnet() {
        Current()->Rank = CardRank::Queen;
        field->Logic->Match(BoardCard(1));
        Frames();
    }
};

TEST_F(MagnetsTest, AnOpenedMagnetPullsTheBottomCardAndGivesALikeCardBackWhenMatched) {
    BuildAndStart(MagnetLevel(2));
    ASSERT_EQ(field->Hand->LibraryCount(), 3);
    UncoverMagnet();
    MagnetCard* magnet = Magnet();
    ASSERT_TRUE(magnet->IsOpen());
    EXPECT_TRUE(magnet->IsMagnetized);
    EXPECT_EQ(magnet->MagnetizedCard, nullptr) << "the pull is over and the pulled card gone";
    EXPECT_EQ(field->Hand->LibraryCount(), 2);
    EXPECT_EQ(magnet->RankSuitPairMagnetizedCard, RankSuitPair(CardRank::Five, CardSuit::Spades));
    EXPECT_EQ(field->Undo->UndoSteps(), 0) << "the opening clears the undo history";

    Current()->Rank = CardRank::Seven;
    field->Logic->Match(magnet);
    Frames();
    EXPECT_EQ(Current(), magnet);
    EXPECT_FALSE(magnet->IsMagnetized);
    ASSERT_EQ(field->Hand->LibraryCount(), 3);
    Card* back = field->Hand->Library.back();
    EXPECT_EQ(back->GetRankSuitPair(), RankSuitPair(CardRank::Five, CardSuit::Spades));
    EXPECT_EQ(back->State, CardState::InLibrary) << "drawable once its flight is over";
    EXPECT_EQ(field->Undo->UndoSteps(), 0) << "matching clears it too";
}

TEST_F(MagnetsTest, AMagnetPullingTheLastCardTestsForTheLoss) {
    BuildAndStart(MagnetLevel(0));
    ASSERT_EQ(field->Hand->LibraryCount(), 1);
    UncoverMagnet();
    EXPECT_EQ(field->Hand->LibraryCount(), 0);
    EXPECT_EQ(bridge.Count("CardsLeft 2 0"), 1) << "the loss test ran once the pull was over";
}

TEST_F(MagnetsTest, AMagnetMatchedBeforeItsPullPutsTheCardBack) {
    BuildAndStart(MagnetLevel(2));
    MagnetCard* magnet = Magnet();
    // The flip has begun (the card is taken out of the pile) but the pull has not: the magnet is
    // open on the board and can be matched in that half second.
    Card* king = BoardCard(1);
    field->Board->RemoveCard(king);
    magnet->Blocked.clear();
    magnet->SetOpen(true);
    magnet->OnStartFlipEffect(true);
    Card* pulled = magnet->MagnetizedCard;
    ASSERT_NE(pulled, nullptr);
    ASSERT_EQ(field->Hand->LibraryCount(), 2);
    Current()->Rank = CardRank::Seven;
    field->Logic->Match(magnet);
    Frames();
    EXPECT_EQ(Current(), magnet);
    EXPECT_EQ(magnet->MagnetizedCard, nullptr);
    EXPECT_EQ(field->Hand->LibraryCount(), 3) << "no draw-pile card is lost";
    EXPECT_EQ(field->Hand->Library.back(), pulled);
    EXPECT_EQ(pulled->State, CardState::InLibrary);
    EXPECT_FALSE(pulled->IsDead());
}

TEST_F(MagnetsTest, AMagnetWaitsForItsPullToEndBeforeItCanBeMatched) {
    BuildAndStart(MagnetLevel(2));
    MagnetCard* magnet = Magnet();
    field->Board->RemoveCard(BoardCard(1));
    magnet->Blocked.clear();
    magnet->SetOpen(true);
    magnet->OnStartFlipEffect(true);
    // The pull's flight has begun: another magnet's give-back ending now unlocks the input, and
    // a match here would cut the flight off, so that the pull never ended and the level stayed
    // locked.
    magnet->IsMagnetized = true;
    Current()->Rank = CardRank::Seven;
    field->Logic->Match(magnet);
    Frames();
    EXPECT_NE(Current(), magnet);
    EXPECT_NE(magnet->MagnetizedCard, nullptr);

    magnet->OnMagnetizeComplete();
    field->Logic->Match(magnet);
    Frames();
    EXPECT_EQ(Current(), magnet) << "matched once the pull is over";
    EXPECT_EQ(field->Hand->LibraryCount(), 3) << "a card like the pulled one given back";
}

// Two magnets that opened together each hold the input: the first pull's end leaves the lock on
// while the second still pulls, so that the second cannot be matched in mid-pull.
TEST_F(MagnetsTest, TheInputStaysLockedUntilTheLastOfTwoPullsEnds) {
    BuildAndStart(R"({"Cards": [{"Type": "Magnet", "Rank": "Six", "Suit": "Clubs", "Position": {"x": -3, "y": 0}},)"
                  R"({"Type": "Magnet", "Rank": "Six", "Suit": "Hearts", "Position": {"x": 3, "y": 0}}],)"
                  R"("Library": [)" +
                  CardJson("Seven", 0, 0) + "," + CardJson("Eight", 0, 0) + "," + CardJson("Nine", 0, 0) + "," +
                  CardJson("Ten", 0, 0) + "," + CardJson("Five", 0, 0) + "]}");
    auto* first = dynamic_cast<MagnetCard*>(BoardCard(0));
    auto* second = dynamic_cast<MagnetCard*>(BoardCard(1));
    ASSERT_TRUE(first && second);
    // Both pulls under way again, as their views fly the cards in (here, with no view, the pulls
    // of the deal are over at once).
    for (MagnetCard* magnet : {first, second}) {
        magnet->MagnetizedCard = field->Hand->PopCardFromLibraryBottom();
        ASSERT_NE(magnet->MagnetizedCard, nullptr);
        magnet->IsMagnetized = true;
    }
    field->Input->LockInput(first);
    field->Input->LockInput(second);
    first->OnMagnetizeComplete();
    EXPECT_TRUE(field->Input->Locked) << "the second magnet still pulls";
    second->OnMagnetizeComplete();
    EXPECT_FALSE(field->Input->Locked);
}

} // namespace
} // namespace peaks::testing
