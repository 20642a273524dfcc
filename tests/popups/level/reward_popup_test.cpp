#include <memory>
#include <string>
#include <vector>

#include "economy/coins_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "popups/level/reward_popup.h"
#include "ui/items/item_views.h"
#include "ui/packaged_fixture.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"

namespace {

using peaks::Popup;
using peaks::RewardPopup;

std::shared_ptr<const peaks::Reward> CoinsReward(int items) {
    auto reward = std::make_shared<peaks::Reward>();
    for (int i = 0; i < items; ++i) reward->Add(std::make_unique<peaks::RewardCoins>(10 * (i + 1)));
    return reward;
}

struct Closes : engine::Object {
    int count = 0;
    void On() { ++count; }
};

class RewardPopupTest : public test::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(Load({"BlackScreen"}));
    }
    // Loads what the popup asks for, then frames of 10 ms until it is open; the seconds from the
    // end of its loading to its input coming back.
    static float OpenAndTime(RewardPopup* popup) {
        Pump([popup] { return popup->GetStage() == Popup::Stage::Appearing; });
        float seconds = 0;
        while (popup->GetStage() == Popup::Stage::Appearing && seconds < 5) {
            Step(10);
            seconds += 0.01f;
        }
        return seconds;
    }
    static float CloseAndTime(RewardPopup* popup) {
        Back();
        float seconds = 0;
        while (popup->GetStage() != Popup::Stage::Pooled && seconds < 5) {
            Step(10);
            seconds += 0.01f;
        }
        return seconds;
    }
    static void Back() { peaks::Game::Keys().OnBackListeners(); }
};

// Every count from one item to past the arrangements drawn: the items come up one by one, the
// input is back once the last one or the subtitle is in, and the close ends 0.7 s after the last
// item has gone. Counts without an arrangement get a plain row instead of freezing the game.
TEST_F(RewardPopupTest, EveryItemCountComesUpOnItsArrangementOrARowAndGivesTheInputBack) {
    struct Case {
        int items;
        bool drawn;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{4, true}, Case{5, true}, Case{6, true},
                         Case{7, false}, Case{8, false}, Case{11, false}}) {
        SCOPED_TRACE(c.items);
        Closes closes;
        RewardPopup* popup = RewardPopup::Open(CoinsReward(c.items), {&closes, &Closes::On});
        const float appear = OpenAndTime(popup);
        ASSERT_EQ(popup->GetStage(), Popup::Stage::Open);
        EXPECT_NEAR(appear, std::max(0.5f, 0.1f * c.items), 0.03f);
        EXPECT_EQ(Locks(), 0);
        ASSERT_EQ(popup->ItemViews().size(), static_cast<size_t>(c.items));
        ASSERT_TRUE(popup->Items());
        EXPECT_EQ(popup->Items()->Name(), c.drawn ? "RewardItems" + std::to_string(c.items) : "ItemsRow");
        EXPECT_EQ(popup->Items()->GetComponent<engine::GridLayout>() != nullptr, !c.drawn);
        Run(0.6f);
        for (const auto& view : popup->ItemViews()) {
            auto* item = static_cast<peaks::RewardItemView*>(view.get());
            EXPECT_FLOAT_EQ(item->Alpha(), 1.0f);
        }
        EXPECT_EQ(static_cast<peaks::RewardItemView*>(popup->ItemViews().back().get())->Count()->GetText(),
                  "x" + std::to_string(10 * c.items));
        EXPECT_NEAR(CloseAndTime(popup), 0.1f * c.items + 0.7f, 0.03f);
        EXPECT_EQ(closes.count, 1);
        EXPECT_EQ(Popups().CountOpened(), 0);
    }
}

TEST_F(RewardPopupTest, TwoQuickClosesCallTheCallbackOnce) {
    Closes closes;
    RewardPopup* popup = RewardPopup::Open(CoinsReward(2), {&closes, &Closes::On});
    OpenAndTime(popup);
    popup->GetBlackScreen()->OnClickListeners();
    Back();
    popup->GetBlackScreen() ? popup->GetBlackScreen()->OnClickListeners() : void();
    Run(2);
    EXPECT_EQ(closes.count, 1);
    EXPECT_EQ(popup->GetStage(), Popup::Stage::Pooled);
}

// The popup is pooled: each opening shows only what its own opener gave.
TEST_F(RewardPopupTest, TitlesAndSubtitlesFollowTheOpenerAndNothingCarriesOver) {
    SetText("RewardChapterPopup_Title", "Reward");
    SetText("RewardChapterPopup_Title_Sale", "Thanks");
    SetText("Custom_Title", "Custom");
    RewardPopup* popup = RewardPopup::Open(std::string("For level 20"), CoinsReward(1), nullptr);
    OpenAndTime(popup);
    Run(1);
    EXPECT_EQ(popup->TitleText()->GetText(), "Reward");
    EXPECT_EQ(popup->SubtitleText()->GetText(), "For level 20");
    EXPECT_GE(popup->TitleText()->MaxVisibleCharacters(), 6) << "typed out in full by now";
    CloseAndTime(popup);

    RewardPopup* again = RewardPopup::Open(CoinsReward(1), nullptr);
    EXPECT_EQ(again, popup) << "the pooled popup comes back";
    OpenAndTime(again);
    EXPECT_EQ(again->SubtitleText()->GetText(), "");
    CloseAndTime(again);

    RewardPopup* sale = RewardPopup::OpenSale(CoinsReward(1), nullptr);
    OpenAndTime(sale);
    Run(1);
    EXPECT_EQ(sale->TitleText()->GetText(), "Thanks");
    EXPECT_EQ(sale->ChapterId, -1);
    CloseAndTime(sale);

    RewardPopup* custom = RewardPopup::OpenCustomTitle("Custom_Title", "", CoinsReward(1), nullptr);
    OpenAndTime(custom);
    Run(1);
    EXPECT_EQ(custom->TitleText()->GetText(), "Custom");
    CloseAndTime(custom);
}

TEST_F(RewardPopupTest, TheDeveloperSampleShowsCoinsAndAFanWithoutGrantingThem) {
    const int coins = peaks::Game::Coins().Count();
    RewardPopup* popup = RewardPopup::OpenCheat();
    OpenAndTime(popup);
    ASSERT_EQ(popup->ItemViews().size(), 2u);
    for (const auto& view : popup->ItemViews()) EXPECT_TRUE(view->Icon() && view->Icon()->GetSprite());
    EXPECT_EQ(popup->ChapterId, 1);
    EXPECT_EQ(popup->Items()->Name(), "RewardItems2");
    EXPECT_EQ(peaks::Game::Coins().Count(), coins);
    CloseAndTime(popup);
}

} // namespace

namespace {

// On a squarish screen (a tablet, or a phone held upright) the raccoon stands 200 units lower
// than its template puts it, clear of the items; on a wide screen it stays where it is drawn.
class RewardPopupScreens : public RewardPopupTest, public ::testing::WithParamInterface<std::pair<glm::vec2, float>> {
protected:
    void TearDown() override {
        engine::Camera::SetScreenSize({1920, 1080});
        RewardPopupTest::TearDown();
    }
};

TEST_P(RewardPopupScreens, TheRaccoonSitsLowerOnSquarishScreens) {
    engine::Camera::SetScreenSize(GetParam().first);
    RewardPopup* popup = RewardPopup::Open(CoinsReward(1), nullptr);
    OpenAndTime(popup);
    ASSERT_TRUE(popup->Raccoon());
    EXPECT_FLOAT_EQ(peaks::PlaceOf(popup->Raccoon()).y, -340.0f + GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RewardPopupScreens,
                         ::testing::Values(std::pair{glm::vec2{1920, 1080}, 0.0f},
                                           std::pair{glm::vec2{2400, 1080}, 0.0f},
                                           std::pair{glm::vec2{1440, 1080}, -200.0f},
                                           std::pair{glm::vec2{720, 1280}, -200.0f}));

} // namespace
