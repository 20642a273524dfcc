/*
 * Drives the small animated parts of the reward popups on bare nodes or a loaded template, without
 * opening a popup. Each test starts an effect, runs the clock to a chosen moment and reads alpha,
 * scale or rotation there, so the expected values depend on the durations and delays inside the
 * widgets.
 */
#include <memory>

#include "economy/reward_items.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/text/text.h"
#include "popups/level/reward_widgets.h"
#include "ui/packaged_fixture.h"

namespace {

using peaks::RewardItemGlow;

class RewardWidgetsTest : public test::PackagedUiTest {
protected:
    // A new node on each call, so the idle glow and the turning one in the same test share
    // nothing.
    engine::Node* Glow() {
        engine::Node* node = panels_->CreateChild("Glow");
        node->AddComponent<engine::RectTransform>();
        node->AddComponent<engine::Image>();
        return node;
    }
    static float Alpha(engine::Node* node) { return node->GetComponent<engine::Image>()->GetColor().a; }
};

TEST_F(RewardWidgetsTest, AGlowStoppedWhileTurningKeepsTurningThroughItsFadeAndOneNeverStartedIgnoresStop) {
    RewardItemGlow idle(Glow());
    idle.StopRotation();
    // No tween means that stopping a glow that was never started did not set off a fade either.
    EXPECT_EQ(idle.Tween(), nullptr);

    engine::Node* node = Glow();
    RewardItemGlow glow(node);
    glow.StartRotation();
    Run(1.0f);
    EXPECT_FLOAT_EQ(Alpha(node), 1.0f);
    // The tween covers 359 degrees in 20 s, so one second turns 17.95 degrees. Clockwise is
    // negative and the angle reads back as 360 - 17.95 = 342.05.
    EXPECT_NEAR(node->LocalEuler().z, 360.0f - 359.0f / 20.0f, 0.5f) << "clockwise, one turn in 20 s";
    glow.StopRotation();
    const float turned = node->LocalEuler().z;
    Run(0.3f);
    // Less means further clockwise; the angle is still far from zero, so it cannot wrap round and
    // read higher.
    EXPECT_LT(node->LocalEuler().z, turned) << "still turning while it fades";
    EXPECT_GT(Alpha(node), 0.0f);
    EXPECT_LT(Alpha(node), 1.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Alpha(node), 0.0f);
    EXPECT_EQ(glow.Tween(), nullptr) << "stopped for good";
    const float stopped = node->LocalEuler().z;
    Run(0.5f);
    EXPECT_FLOAT_EQ(node->LocalEuler().z, stopped);
}

TEST_F(RewardWidgetsTest, ATapLineShownAgainFadesInAnewAfterItsDelay) {
    engine::Node* node = panels_->CreateChild("Tap");
    node->AddComponent<engine::RectTransform>();
    auto* text = node->AddComponent<engine::Text>();
    peaks::LevelWinPopupTapToContinue tap;
    tap.Init(text, "Tap to continue");
    EXPECT_EQ(text->GetText(), "Tap to continue");
    tap.Appear();
    Run(1.0f);
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
    tap.Disappear();
    Run(0.3f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.0f);
    tap.Appear();
    // Checked with no time run in between: Appear itself puts the scale back to its starting
    // value.
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.95f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.0f) << "nothing before 0.35 s";
    // Now 0.6 s after Appear, which is 0.25 s past the delay and still inside the fade.
    Run(0.3f);
    EXPECT_GT(text->Alpha(), 0.0f);
    EXPECT_LT(text->Alpha(), 1.0f);
    // Ends the fade that is still running before `tap` goes out of scope.
    tap.Stop();
}

// The item of its own: the infinite prestart booster without its countdown reads "free".
TEST_F(RewardWidgetsTest, ARewardItemPopsInAndFadesWhenTaken) {
    // The item's template and the icon's picture are loaded first, because Create builds the item
    // at once and the sprite is checked straight after it.
    ASSERT_TRUE(Load({peaks::RewardPopupItem::PrefabName, "reward_icon_infin_fan"}));
    peaks::RewardPrestartBoosterInfin booster(peaks::PrestartBoosterId::Fan, 1800);
    booster.Value = false;
    auto item = peaks::RewardPopupItem::Create(&booster, panels_);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Count()->GetText(), "free");
    ASSERT_TRUE(item->Icon()->GetSprite());
    EXPECT_FLOAT_EQ(item->Alpha(), 0.0f);
    item->PlayAppearEffect();
    Step(10);
    EXPECT_LT(item->GameObject()->LocalScale().x, 0.3f) << "from a fifth of its size";
    Run(0.6f);
    EXPECT_FLOAT_EQ(item->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(item->GameObject()->LocalScale().x, 1.0f);
    item->PlayTakeEffect();
    EXPECT_TRUE(item->TakeEffect()->ActiveSelf());
    Run(0.6f);
    EXPECT_FLOAT_EQ(item->Alpha(), 0.0f);
    // The take effect switches itself off again by the time the item has faded out.
    EXPECT_FALSE(item->TakeEffect()->ActiveSelf());
}

} // namespace
