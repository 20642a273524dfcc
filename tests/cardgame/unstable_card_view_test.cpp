#include <gtest/gtest.h>

#include "cardgame/display/powered_unstable_views.h"
#include "cardgame/logic/unstable_card.h"
#include "cardgame/table_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks::testing {
namespace {

class UnstableCardViewTest : public TableTest {
protected:
    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        LoadTemplates(std::vector<std::string>{"UnstableCardView"});
    }
};

// Each arrow shows the picture of its texture set, and the arrow that shows follows the step's sign.
TEST_F(UnstableCardViewTest, TheArrowsTakeTheirPicturesFromTheirSetsAndFollowTheStep) {
    Build(R"({"Cards": [{"Type": "UnstableCard", "Position": {"x": 0, "y": 0}, "UnstableStep": 2,
                         "UnstableTimeout": 3}],
              "Library": [{"Type": "Card", "Position": {"x": 0, "y": 0}}], "Blocks": []})");
    ASSERT_TRUE(RunUntilCalm());
    auto* card = dynamic_cast<UnstableCard*>(BoardCard(0));
    ASSERT_NE(card, nullptr);
    auto* view = dynamic_cast<UnstableCardView*>(ViewOf(card));
    ASSERT_TRUE(view && view->UpArrowAnim && view->DownArrowAnim);
    for (engine::Node* arrow : {view->UpArrowAnim, view->DownArrowAnim}) {
        const auto* set = arrow->GetComponent<UnstableCardNoiseTextureSet>();
        ASSERT_TRUE(set && set->UpNoiseTexture && set->DownNoiseTexture);
        EXPECT_NE(set->UpNoiseTexture, set->DownNoiseTexture);
        EXPECT_EQ(arrow->GetComponent<engine::SpriteRenderer>()->GetSprite(), set->GetTexture());
        EXPECT_EQ(set->GetTexture(), arrow == view->UpArrowAnim ? set->UpNoiseTexture : set->DownNoiseTexture);
    }
    const struct {
        int32_t step;
        bool up, down;
    } cases[] = {{2, true, false}, {-1, false, true}, {0, false, false}};
    for (const auto& c : cases) {
        card->Step = c.step;
        view->UpdateView();
        EXPECT_EQ(view->UpArrowAnim->ActiveSelf(), c.up) << c.step;
        EXPECT_EQ(view->DownArrowAnim->ActiveSelf(), c.down) << c.step;
    }
}

} // namespace
} // namespace peaks::testing
