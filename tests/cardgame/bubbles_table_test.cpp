/*
 * Runs coin bubble scenes on a table with a view, frame by frame, and checks when they pay,
 * release the pointer and stop playing. StartScene launches a BubblesEffect whose coin pops report
 * to one shared CoinCounter, Frames moves time on, and OnClick plays the player's tap. Releasing
 * the input and ending the scene are separate moments, so the tests look at both.
 */
#include <gtest/gtest.h>

#include "cardgame/display/bubbles_effects.h"
#include "cardgame/display/bubbles_views.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/table_fixture.h"

namespace peaks::testing {
namespace {

class CoinCounter : public engine::Object {
public:
    int coins = 0;
    void OnCoin() { ++coins; }
};

class BubblesTableTest : public TableTest {
protected:
    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        LoadTemplates(std::vector<std::string>{"EmptyBubbleView", "CoinBubbleView"});
    }
    void SetUp() override {
        TableTest::SetUp();
        Build(kTablePeak);
        ASSERT_TRUE(RunUntilCalm());
    }
    BubblesEffect* StartScene(int coins, int empty) {
        auto* scene = NewEffect<BubblesEffect>(EffectType::BubblesEffect);
        // The listener goes on before Start, so no coin of the scene can go uncounted.
        scene->OnCoinBubblePopListeners.Add(&counter, &CoinCounter::OnCoin);
        scene->Start({BoardCard(2)}, coins, empty);
        return scene;
    }
    CoinBubbleView* FirstCoin(BubblesEffect* scene) const {
        for (BubbleView* view : scene->Bubbles)
            if (auto* coin = dynamic_cast<CoinBubbleView*>(view)) return coin;
        // Null when the scene holds no coin bubble; the caller asserts on it before clicking.
        return nullptr;
    }
    CoinCounter counter;
};

TEST_F(BubblesTableTest, TheLastPoppedCoinStillPaysWhenItLandsAfterTheSceneHasEnded) {
    BubblesEffect* scene = StartScene(1, 3);
    Frames(15); // the coin bubble is up
    CoinBubbleView* coin = FirstCoin(scene);
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(coin->IsActive);
    coin->OnClick();
    EXPECT_EQ(BubblesEffect::ScenesHoldingInput(), 0) << "the last coin popped gives the input back at once";
    Frames(20); // 0.4 s: the remaining bubbles have burst, the coin is still on its way
    EXPECT_TRUE(view->Effects()->Playing()) << "the scene waits for the coin";
    EXPECT_EQ(counter.coins, 0);
    Frames(20);
    EXPECT_EQ(counter.coins, 1);
    EXPECT_FALSE(view->Effects()->Playing());
}

TEST_F(BubblesTableTest, OverlappingScenesHoldThePointerUntilTheLastEnds) {
    BubblesEffect* first = StartScene(2, 0);
    BubblesEffect* second = StartScene(2, 0);
    EXPECT_EQ(BubblesEffect::ScenesHoldingInput(), 2);
    EXPECT_EQ(first->OldLayerMask, second->OldLayerMask) << "the second keeps the mask the first found";
    Frames(15);
    // The loop walks a copy of the list, so a click that changes Bubbles cannot invalidate the
    // iteration.
    for (BubbleView* view : std::vector<BubbleView*>(first->Bubbles))
        if (auto* coin = dynamic_cast<CoinBubbleView*>(view)) coin->OnClick();
    EXPECT_EQ(BubblesEffect::ScenesHoldingInput(), 1);
    ASSERT_TRUE(RunUntilCalm());
    EXPECT_EQ(BubblesEffect::ScenesHoldingInput(), 0) << "unpopped coins float away and the scene gives it back";
    // Both scenes feed this counter: the two coins are the clicked ones of the first scene, and
    // the second scene's two unpopped coins add nothing.
    EXPECT_EQ(counter.coins, 2);
}

} // namespace
} // namespace peaks::testing
