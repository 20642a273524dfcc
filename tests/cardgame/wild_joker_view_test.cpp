/*
 * Checks which rank sprite a wild joker's view shows for an open suit and for a fixed one. The
 * test sets the suit on the card and refreshes the view by hand.
 */
#include <gtest/gtest.h>

#include "cardgame/display/wild_joker_view.h"
#include "cardgame/logic/joker_cards.h"
#include "cardgame/table_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks::testing {
namespace {

class WildJokerViewTest : public TableTest {
protected:
    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        // The template is loaded after the base set-up, once for the whole suite.
        LoadTemplates(std::vector<std::string>{"WildJokerView"});
    }
};

TEST_F(WildJokerViewTest, AnOpenColourShowsTheNeutralCapAndAFixedOneItsOwn) {
    Build(R"({"Cards": [{"Type": "WildJoker", "Position": {"x": 0, "y": 0}}],
              "Library": [{"Type": "Card", "Position": {"x": 0, "y": 0}}], "Blocks": []})");
    ASSERT_TRUE(RunUntilCalm());
    Card* joker = BoardCard(0);
    auto* wild = dynamic_cast<WildJokerView*>(ViewOf(joker));
    ASSERT_NE(wild, nullptr);
    joker->Suit = CardSuit::Unknown;
    wild->UpdateView();
    EXPECT_TRUE(wild->GradientRankSprite->GetNode()->ActiveSelf());
    EXPECT_FALSE(wild->NormalRankSprite->GetNode()->ActiveSelf());
    // The two rank sprites take turns: an unknown suit shows the gradient one with the neutral
    // picture.
    EXPECT_EQ(wild->GradientRankSprite->GetSprite(), wild->NeutralSprite);
    // Starts from the open state left above, so the first pass also tests the switch between
    // sprites.
    for (auto [suit, picture] : {std::pair{CardSuit::Hearts, wild->RedSprite}, {CardSuit::Spades, wild->BlackSprite}}) {
        joker->Suit = suit;
        wild->UpdateView();
        EXPECT_FALSE(wild->GradientRankSprite->GetNode()->ActiveSelf());
        EXPECT_TRUE(wild->NormalRankSprite->GetNode()->ActiveSelf());
        EXPECT_EQ(wild->NormalRankSprite->GetSprite(), picture);
        // The sprite inherited code may use must be the one now visible.
        EXPECT_EQ(wild->CardRankSprite, wild->NormalRankSprite);
    }
}

} // namespace
} // namespace peaks::testing
