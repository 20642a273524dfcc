// The tooltips over real content: the side an offset picks, where the bubble stands, the reward
// row, and what hides a tooltip.
#include <gtest/gtest.h>

#include "core/input/keys_manager.h"
#include "dialogues_fixture.h"
#include "economy/reward.h"
#include "economy/reward_json.h"
#include "engine/canvas/horizontal_layout.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "scripted/tooltip_manager.h"
#include "scripted/tooltips/tooltip_view.h"
#include "ui/interfaces_manager.h"
#include "ui/placement.h"

namespace test {
namespace {

using peaks::Game;
using peaks::TooltipSide;
using peaks::TooltipView;

TEST(TooltipSides, TheOffsetsDirectionPicksTheSide) {
    // The longer axis decides, and the equal pairs fix the ties: up-right goes to Right, up-left
    // to Top and down-left to Bottom, so Left gets neither of its corners. A zero offset falls to
    // Right.
    const struct {
        glm::vec2 offset;
        TooltipSide side;
    } cases[] = {
        {{5, -195}, TooltipSide::Bottom}, {{0, -100}, TooltipSide::Bottom},    {{0, 100}, TooltipSide::Top},
        {{100, 0}, TooltipSide::Right},   {{100, 100}, TooltipSide::Right},    {{0, 0}, TooltipSide::Right},
        {{-100, 0}, TooltipSide::Left},   {{-100, -100}, TooltipSide::Bottom}, {{-100, 100}, TooltipSide::Top},
    };
    for (const auto& c : cases) EXPECT_EQ(TooltipView::GetSide(c.offset), c.side) << c.offset.x << ", " << c.offset.y;
}

// Loads the tooltip prefabs with the icons they draw and stands a target at a known place, so that
// the tests can work out where a bubble belongs.
class TooltipsTest : public ScriptedUiTest {
protected:
    void SetUp() override {
        ScriptedUiTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so this one
        // has to stop by itself before it touches the game.
        if (IsSkipped() || HasFatalFailure()) return;
        std::vector<std::string> ids = {"Tooltip", "RewardTooltip", "RewardTooltipItem"};
        // All three kinds are asked for here, so the icons of any smaller reward in the tests are
        // loaded too.
        const peaks::Reward reward = Coins(3);
        for (const auto& item : reward.GetItems()) ids.push_back(item->GetIconTexture());
        ASSERT_TRUE(LoadIds(ids));
        target_ = Game::Interfaces().Panels()->CreateChild("Target");
        auto* rect = target_->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({300, -200});
        Frame();
    }
    // Takes the first kinds entries of the list with amounts 10, 20 and 30, so Coins(2) is 10
    // Coins and 20 Gems. The argument must stay within 0 to 3, the length of the list.
    static peaks::Reward Coins(int kinds) {
        peaks::RewardJson json;
        const char* types[] = {"Coins", "Gems", "Lives"};
        for (int i = 0; i < kinds; ++i) json.Items.push_back({types[i], 10 * (i + 1), "", ""});
        return *peaks::Reward::TryCreate(json);
    }
    // Expected places are worked out from this measured size, so the tests hold no text metrics of
    // their own.
    glm::vec2 BgSize(const TooltipView& view) { return view.Background->Rect()->SizeDelta(); }

    engine::Node* target_ = nullptr;
};

TEST_F(TooltipsTest, TheBubbleStandsBesideItsTargetWithItsEdgeAtTheOffset) {
    auto& tooltips = Game::Tooltip();
    tooltips.Show("Opens at level 4", target_, glm::vec2(0, 75));
    auto* view = dynamic_cast<peaks::TextTooltipView*>(tooltips.View);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->GameObject() && view->GameObject()->ActiveSelf());
    EXPECT_EQ(view->Side, TooltipSide::Top);
    EXPECT_EQ(view->Tmp->GetText(), "Opens at level 4");
    const glm::vec3 place = peaks::PlaceOf(view->GameObject());
    EXPECT_NEAR(place.x, 300, 0.5f);
    // The near edge stands at the offset and the centre half a height beyond it: the lower edge is
    // at -200 + 75 = -125.
    EXPECT_NEAR(place.y, -200 + 75 + BgSize(*view).y / 2, 0.5f);

    tooltips.Show("Left", target_, glm::vec2(-100, 0));
    // On the left the right edge is at 300 - 100 = 200 and the centre half a width further left.
    // The view pointer from the first Show still serves, as text tooltips share one view.
    EXPECT_NEAR(peaks::PlaceOf(view->GameObject()).x, 300 - 100 - BgSize(*view).x / 2, 0.5f);
}

TEST_F(TooltipsTest, AnyPressOrTheBackKeyHidesItAndTheNextShowReplacesIt) {
    auto& tooltips = Game::Tooltip();
    tooltips.Show("One", target_, glm::vec2(0, 75));
    // Kept across the shows below: each new text reuses this view, so its Showing flag tells about
    // the latest one.
    TooltipView* text = tooltips.View;
    Tap({5, 5});
    EXPECT_FALSE(text->Showing) << "a press anywhere";
    tooltips.Show("Two", target_, glm::vec2(0, 75));
    Tap(Screen() / 2.0f);
    EXPECT_FALSE(text->Showing);
    tooltips.Show("Three", target_, glm::vec2(0, 75));
    Game::Keys().OnBackListeners();
    EXPECT_FALSE(text->Showing) << "the back key";

    tooltips.Show("Four", target_, glm::vec2(0, 75));
    // A reward uses another view, so View now points elsewhere while text still holds the old one,
    // and both can be checked.
    tooltips.Show(Coins(1), target_, glm::vec2(0, 1));
    EXPECT_FALSE(text->Showing) << "the next tooltip replaces the one shown";
    EXPECT_FALSE(text->GameObject()->ActiveSelf());
    EXPECT_TRUE(tooltips.View->Showing);
}

TEST_F(TooltipsTest, ARewardShowsOneIconEachWithPlusSignsBetweenAndTheBubbleFitsTheRow) {
    auto& tooltips = Game::Tooltip();
    tooltips.Show(Coins(3), target_, glm::vec2(100, 0));
    auto* view = dynamic_cast<peaks::RewardTooltipView*>(tooltips.View);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Reward.ItemsCount(), 3) << "reward";
    ASSERT_TRUE(view->ItemsContainer) << "row";
    ASSERT_EQ(view->Items.size(), 3u);
    // A plus belongs to the item on its left, so three items show two and the last hides its own.
    EXPECT_TRUE(view->Items[0]->Plus->GetNode()->ActiveSelf());
    EXPECT_TRUE(view->Items[1]->Plus->GetNode()->ActiveSelf());
    EXPECT_FALSE(view->Items[2]->Plus->GetNode()->ActiveSelf());
    EXPECT_EQ(view->Items[1]->Count->GetText(), view->Reward.GetItems()[1]->GetTooltipIconText());
    const float row = view->ItemsContainer->PreferredSize().x;
    EXPECT_FLOAT_EQ(BgSize(*view).x, row + peaks::RewardTooltipView::RowPadding);
    const float plus = view->Items[0]->Plus->Rect()->SizeDelta().x;
    // The last item is narrower by exactly one plus, so a hidden plus leaves no gap at the end of
    // the row.
    EXPECT_FLOAT_EQ(view->Items[0]->GameObject()->GetComponent<engine::RectTransform>()->SizeDelta().x -
                        view->Items[2]->GameObject()->GetComponent<engine::RectTransform>()->SizeDelta().x,
                    plus);

    Shoot("tooltip_reward");
    tooltips.Show(Coins(2), target_, glm::vec2(100, 0));
    EXPECT_EQ(view->Items.size(), 2u) << "shown again, it rebuilds its items";
    // The items are dropped within Hide itself, as no frame runs before the check.
    tooltips.Hide();
    EXPECT_TRUE(view->Items.empty());
}

} // namespace
} // namespace test
