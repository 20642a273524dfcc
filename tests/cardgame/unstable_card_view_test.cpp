/*
 * Checks that an unstable card's view shows the right arrow picture for the card's step. A
 * one-card level gives a real view, and the test then changes the step on the card and refreshes
 * the view by hand.
 */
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
    // This static method hides the base one, so the base set-up has to be called by name. It runs
    // first, then the extra template is loaded.
    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        LoadTemplates(std::vector<std::string>{"UnstableCardView"});
    }
};

// Each arrow shows its own picture, whatever its texture set would choose, and the arrow that shows
// follows the step's sign.
TEST_F(UnstableCardViewTest, TheArrowsShowTheirOwnPicturesAndFollowTheStep) {
    Build(R"({"Cards": [{"Type": "UnstableCard", "Position": {"x": 0, "y": 0}, "UnstableStep": 2,
                         "UnstableTimeout": 3}],
              "Library": [{"Type": "Card", "Position": {"x": 0, "y": 0}}], "Blocks": []})");
    ASSERT_TRUE(RunUntilCalm());
    auto* card = dynamic_cast<UnstableCard*>(BoardCard(0));
    ASSERT_NE(card, nullptr);
    auto* view = dynamic_cast<UnstableCardView*>(ViewOf(card));
    // Both arrows are followed as pointers below, so a missing one must stop the test here.
    ASSERT_TRUE(view && view->UpArrowAnim && view->DownArrowAnim);
    const struct {
        engine::Node* arrow;
        const char* picture;
    } arrows[] = {{view->UpArrowAnim, "unstable_arrow_up"}, {view->DownArrowAnim, "unstable_arrow_down"}};
    for (const auto& a : arrows) {
        const auto& sprite = a.arrow->GetComponent<engine::SpriteRenderer>()->GetSprite();
        ASSERT_NE(sprite, nullptr) << a.picture;
        EXPECT_EQ(sprite->name, a.picture);
    }
    const struct {
        int32_t step;
        bool up, down;
    } cases[] = {{2, true, false}, {-1, false, true}, {0, false, false}};
    // Changing Step does not redraw by itself in this test; UpdateView applies it. A positive step
    // shows the up arrow, a negative one the down arrow, and zero hides both.
    for (const auto& c : cases) {
        card->Step = c.step;
        view->UpdateView();
        EXPECT_EQ(view->UpArrowAnim->ActiveSelf(), c.up) << c.step;
        EXPECT_EQ(view->DownArrowAnim->ActiveSelf(), c.down) << c.step;
    }
}

} // namespace
} // namespace peaks::testing
