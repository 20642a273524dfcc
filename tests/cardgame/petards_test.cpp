/*
 * Checks the tie between a petard, its tasks pinned to board cards, and the cloud that hides other
 * cards: matching a card that meets a task ticks it off, and once both tasks of the test level are
 * done the petard dies and the cloud uncovers its cards. Start builds that level and remembers its
 * cards before a move changes the board. The last two tests build their own boards to check that a
 * seed repeats its pinning and that a petard without a cloud is refused.
 */
#include <gtest/gtest.h>

#include <set>

#include "cardgame/field_fixture.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/petard_cards.h"

namespace peaks::testing {
namespace {

std::string Ranked(const std::string& rank, const std::string& suit, float x, float y, int layer = 0) {
    return R"({"Type": "Card", "Rank": ")" + rank + R"(", "Suit": ")" + suit + R"(", "Position": {"x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(}, "Layer": )" + std::to_string(layer) + "}";
}

// A petard (0) with two tasks pinned to a Seven of Hearts (2) and a Seven of Clubs (3); its cloud
// (1) hides a Queen (4) and a Two (5); optionally a King (6) lies over the cloud.
std::string PetardLevel(bool cover_cloud) {
    // Petard and cloud are tied by their shared Group 1. PinnedCardId and the Blocks entries both
    // count places in this Cards array, so inserting a card in the middle would shift what they
    // point to.
    std::string text =
        R"({"Cards": [{"Type": "Petard", "Group": 1, "Position": {"x": -5, "y": 2},
                        "PetardTasks": [{"Id": 0, "PinnedCardId": 2}, {"Id": 1, "PinnedCardId": 3}]},
                       {"Type": "Cloud", "Group": 1, "Layer": 1, "Position": {"x": 3, "y": 0}, "Size": {"x": 2, "y": 1}},)" +
        Ranked("Seven", "Hearts", -3, -1) + "," + Ranked("Seven", "Clubs", -1, -1) + "," +
        Ranked("Queen", "Hearts", 2.2f, 0) + "," + Ranked("Two", "Spades", 3.8f, 0);
    // Goes last to get index 6 and leave indexes 0 to 5 as they are.
    if (cover_cloud) text += "," + Ranked("King", "Spades", 3, 0, 2);
    text += R"(], "Library": [)";
    for (int i = 0; i < 6; ++i) text += std::string(i ? "," : "") + Ranked("Eight", "Diamonds", 0, 0);
    text += R"(], "Blocks": [{"Index": 1, "Blocks": [4, 5]})";
    if (cover_cloud) text += R"(, {"Index": 6, "Blocks": [1]})";
    return text + "]}";
}

class PetardsTest : public FieldTest {
protected:
    PetardCard* Petard() const { return petard_; }
    // Keeps pointers instead of asking the board again, since a matched card leaves the board and
    // the tests still read it afterwards. A second call in one test must replace them, as they
    // belong to the field that TearDown ended.
    void Start(bool cover_cloud) {
        BuildAndStart(PetardLevel(cover_cloud));
        petard_ = dynamic_cast<PetardCard*>(BoardCard(0));
        ASSERT_NE(petard_, nullptr);
        seven_hearts_ = BoardCard(2);
        seven_clubs_ = BoardCard(3);
        queen_ = BoardCard(4);
    }
    PetardCard* petard_ = nullptr;
    Card* seven_hearts_ = nullptr;
    Card* seven_clubs_ = nullptr;
    Card* queen_ = nullptr;
};

TEST_F(PetardsTest, TasksArePinnedAndTheHeavierFirstTaskTakesTheRank) {
    Start(false);
    ASSERT_EQ(Petard()->Tasks.size(), 2u);
    const PetardTask& first = Petard()->Tasks[0];
    const PetardTask& second = Petard()->Tasks[1];
    EXPECT_EQ(first.PinnedCard, seven_hearts_);
    EXPECT_EQ(second.PinnedCard, seven_clubs_);
    EXPECT_EQ(seven_hearts_->PinnedPetard, 1);
    // Both pinned cards are Sevens. Task 0 keeps the rank and leaves the suit Unknown; task 1 does
    // the reverse, so the two conditions differ.
    EXPECT_EQ(first.Rank, CardRank::Seven);
    EXPECT_EQ(first.Suit, CardSuit::Unknown);
    EXPECT_EQ(second.Rank, CardRank::Unknown);
    EXPECT_EQ(second.Suit, CardSuit::Clubs) << "Clubs, or black by colour";
    EXPECT_EQ(Petard()->Cloud->Petard, Petard());
}

TEST_F(PetardsTest, MatchesTickTasksOffAndTheLastOneClearsTheCloud) {
    Start(false);
    field->Logic->Match(seven_hearts_);
    EXPECT_TRUE(Petard()->Tasks[0].IsExecuted);
    EXPECT_EQ(seven_hearts_->PinnedPetard, -1);
    EXPECT_FALSE(queen_->IsOpen());
    // Back to an Eight in hand, then the other Seven.
    Current()->Rank = CardRank::Eight;
    field->Logic->Match(seven_clubs_);
    Frames();
    EXPECT_TRUE(Petard()->IsDead());
    EXPECT_TRUE(queen_->IsOpen()) << "the cloud has gone and released its cards";
    EXPECT_EQ(field->Undo->UndoSteps(), 0);
}

TEST_F(PetardsTest, UndoShowsATaskAgainAndACoveredCloudBlocksItsPetard) {
    Start(false);
    field->Logic->Match(seven_hearts_);
    ASSERT_TRUE(Petard()->Tasks[0].IsExecuted);
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_FALSE(Petard()->Tasks[0].IsExecuted);
    // The pinned card is found by its task's condition from now on.
    field->Logic->Match(seven_hearts_);
    EXPECT_TRUE(Petard()->Tasks[0].IsExecuted);
    TearDown();

    Start(true);
    // The King on layer 2 lies on the cloud, and that is enough to block the petard: the same
    // match that ticked the task above now leaves it open.
    EXPECT_TRUE(Petard()->IsBlocked());
    field->Logic->Match(seven_hearts_);
    EXPECT_FALSE(Petard()->Tasks[0].IsExecuted);
}

TEST_F(PetardsTest, TheSameSeedPinsAndDistributesTheSameWay) {
    // Automatic tasks over a board of many ranked cards: two builds with one seed agree.
    std::string cards = R"({"Type": "Petard", "Group": 2, "Position": {"x": -6, "y": 3},
                            "PetardTasks": [{"Id": 0}, {"Id": 1}, {"Id": 2}]},
                           {"Type": "Cloud", "Group": 2, "Layer": 1, "Position": {"x": 4, "y": 3}})";
    // Eight cards from x = -5 to 6.9 take indexes 2 to 9, after the petard and the cloud, which is
    // more than the three tasks need.
    for (int i = 0; i < 8; ++i) cards += "," + CardJson("", -5.0f + 1.7f * static_cast<float>(i), -1);
    const std::string text = R"({"Cards": [)" + cards + R"(], "Library": [)" + CardJson("", 0, 0) + "]}";
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        Build(text, true, 11);
        auto* petard = dynamic_cast<PetardCard*>(BoardCard(0));
        // Tasks without a fixed card pick one each, and never the first card just for lack of an id.
        std::set<const Card*> pinned;
        // The set drops duplicates, so two tasks on one card would leave it smaller than the task
        // list.
        for (const PetardTask& task : petard->Tasks) pinned.insert(task.PinnedCard);
        EXPECT_EQ(pinned.size(), petard->Tasks.size());
        EXPECT_EQ(pinned.count(BoardCard(0)), 0u);
        // Each task is written as id:rank/suit, with a c when colour alone counts. Card pointers
        // can differ between two builds, so ids stand in for them.
        std::string seen;
        for (const PetardTask& task : petard->Tasks)
            seen += std::to_string(task.PinnedCard->Id) + ":" + std::to_string(static_cast<int>(task.Rank)) + "/" +
                    std::to_string(static_cast<int>(task.Suit)) + (task.CheckOnlyColor ? "c " : " ");
        runs.push_back(seen);
        TearDown();
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(PetardsTest, APetardWithoutACloudFailsWithAClearError) {
    const std::string text = R"({"Cards": [{"Type": "Petard", "Group": 3, "Position": {"x": 0, "y": 0},
                                 "PetardTasks": [{"Id": 0}, {"Id": 1}]}, )" +
                             CardJson("", 3, 0) + R"(], "Library": [)" + CardJson("", 0, 0) + "]}";
    try {
        Build(text);
        // Reached when Build returns normally, that is, when the missing cloud went unnoticed.
        FAIL() << "a lone petard was built";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("group 3"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace peaks::testing
