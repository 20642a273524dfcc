#include <memory>
#include <string>
#include <vector>

#include "economy/coins_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/gems_manager.h"
#include "economy/lives_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/canvas/rect_transform.h"
#include "engine/text/text.h"
#include "popups/level/daily_bonus_reward_popup.h"
#include "popups/level/reward_icons.h"
#include "popups/shop/daily_bonus_popup.h"
#include "ui/packaged_fixture.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"

namespace {

using peaks::Popup;
using peaks::RewardDailyBonusPopup;

std::unique_ptr<peaks::Reward> Reward(std::vector<std::unique_ptr<peaks::RewardItem>> items) {
    auto reward = std::make_unique<peaks::Reward>();
    for (auto& item : items) reward->Add(std::move(item));
    return reward;
}

// What the owner of the popup is told, with the coins the player had at each moment.
struct Owner : engine::Object {
    std::vector<std::string> told;
    void OnAccept() { told.push_back("accept " + std::to_string(peaks::Game::Coins().Count())); }
    void OnComplete() { told.push_back("complete " + std::to_string(peaks::Game::Coins().CountVisible())); }
};

class DailyBonusRewardPopupTest : public test::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(Load({"BlackScreen"}));
    }
    RewardDailyBonusPopup* Prepare(const peaks::Reward& reward) {
        RewardDailyBonusPopup* popup = RewardDailyBonusPopup::Create(&reward);
        popup->OnAcceptListeners.Add(&owner_, &Owner::OnAccept);
        popup->OnCompleteListeners.Add(&owner_, &Owner::OnComplete);
        return popup;
    }
    static void Back() { peaks::Game::Keys().OnBackListeners(); }
    Owner owner_;
};

// Off the map the icons set off as soon as the popup has gone; each counter keeps its old
// amount until its icon lands, the owner hears of the accept before the grant and of the end
// only once the last icon is in, and the input is locked all the while they fly.
TEST_F(DailyBonusRewardPopupTest, AcceptGrantsHiddenAndEachCounterCatchesUpAsItsIconLands) {
    auto reward = Reward([] {
        std::vector<std::unique_ptr<peaks::RewardItem>> items;
        items.push_back(std::make_unique<peaks::RewardCoins>(50));
        items.push_back(std::make_unique<peaks::RewardGems>(3));
        return items;
    }());
    const int coins = peaks::Game::Coins().Count();
    RewardDailyBonusPopup* popup = Prepare(*reward);
    EXPECT_EQ(Popups().CountOpened(), 1) << "counted from its preparation";
    popup->Open();
    Pump([popup] { return popup->GetStage() == Popup::Stage::Open; });
    ASSERT_EQ(popup->GetStage(), Popup::Stage::Open);
    EXPECT_EQ(popup->Title()->GetText(), "A gift for you!");
    EXPECT_EQ(popup->TapToTake()->GetText(), "Tap to take");
    ASSERT_EQ(popup->Icons().Icons().size(), 2u);
    Run(1);
    EXPECT_NEAR(peaks::PlaceOf(popup->Icons().Icons()[0]->GameObject()).x, -200, 1);
    EXPECT_NEAR(peaks::PlaceOf(popup->Icons().Icons()[1]->GameObject()).x, 200, 1);

    Back();
    EXPECT_EQ(owner_.told, (std::vector<std::string>{"accept " + std::to_string(coins)}));
    EXPECT_EQ(peaks::Game::Coins().Count(), coins + 50) << "granted, and so saved, at the accept";
    EXPECT_EQ(peaks::Game::Coins().CountVisible(), coins) << "shown only when its icon lands";
    Back();
    popup->GetBlackScreen() ? popup->GetBlackScreen()->OnClickListeners() : void();
    Run(0.1f + 0.74f);
    EXPECT_EQ(peaks::Game::Coins().CountVisible(), coins);
    EXPECT_GT(Locks(), 0) << "no taps while the icons fly";
    Run(0.04f);
    EXPECT_EQ(peaks::Game::Coins().CountVisible(), coins + 50);
    EXPECT_EQ(owner_.told.size(), 1u);
    Run(1);
    EXPECT_EQ(owner_.told.back(), "complete " + std::to_string(coins + 50));
    EXPECT_EQ(owner_.told.size(), 2u) << "a second tap took nothing more";
    EXPECT_EQ(peaks::Game::Coins().Count(), coins + 50);
    EXPECT_EQ(peaks::Game::Gems().CountVisible(), peaks::Game::Gems().Count());
    EXPECT_EQ(Locks(), 0);
    EXPECT_EQ(Popups().CountOpened(), 0);
    EXPECT_TRUE(popup->Icons().Icons().empty());
}

TEST_F(DailyBonusRewardPopupTest, ReverseScalingSettlesFromLargeOverOneAndAHalfSeconds) {
    auto reward = Reward([] {
        std::vector<std::unique_ptr<peaks::RewardItem>> items;
        items.push_back(std::make_unique<peaks::RewardCoins>(5));
        return items;
    }());
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        RewardDailyBonusPopup* popup = Prepare(*reward);
        popup->SetUseReverseScaling(reverse);
        ASSERT_TRUE(Load(popup->GetIdsToLoad()));
        popup->Open();
        engine::Node* icon = popup->Icons().Icons().at(0)->GameObject();
        EXPECT_FLOAT_EQ(icon->LocalScale().x, reverse ? 1.5f : 0.25f);
        Run(0.62f);
        EXPECT_EQ(icon->LocalScale().x == 1.0f, !reverse);
        Run(1);
        EXPECT_FLOAT_EQ(icon->LocalScale().x, 1.0f);
        Back();
        Run(2);
    }
}

// Prepared by an owner that has preloaded everything, the popup comes up in the frame it is
// opened in; an empty reward still gives the input back and completes.
TEST_F(DailyBonusRewardPopupTest, PreloadedOpensAtOnceAndAnEmptyRewardStillCompletes) {
    peaks::Reward empty;
    RewardDailyBonusPopup* popup = Prepare(empty);
    ASSERT_TRUE(Load(popup->GetIdsToLoad()));
    popup->Open();
    EXPECT_EQ(popup->GetStage(), Popup::Stage::Appearing) << "no loading frame";
    Run(0.5f);
    Back();
    Run(2);
    EXPECT_EQ(owner_.told, (std::vector<std::string>{"accept " + std::to_string(peaks::Game::Coins().Count()),
                                                     "complete " + std::to_string(peaks::Game::Coins().Count())}));
    EXPECT_EQ(Locks(), 0);
}

// The daily bonus, until its row of days is in, opens its day's gift straight into this popup;
// taking the gift records the day.
TEST_F(DailyBonusRewardPopupTest, TheDailyBonusGiftIsTakenThroughThisPopup) {
    peaks::DailyBonusGroupSettings group;
    group.Days.emplace_back();
    group.Days.back().Number = 1;
    group.Days.back().Reward = Reward([] {
        std::vector<std::unique_ptr<peaks::RewardItem>> items;
        items.push_back(std::make_unique<peaks::RewardCoins>(25));
        return items;
    }());
    const int coins = peaks::Game::Coins().Count();
    struct Taken : engine::Object {
        int count = 0;
        void On() { ++count; }
    } taken;
    peaks::Game::DailyBonus().OnAcceptListeners.Add(&taken, &Taken::On);
    RewardDailyBonusPopup* popup = peaks::DailyBonusPopup::Open(group, 1);
    ASSERT_TRUE(popup);
    Pump([popup] { return popup->GetStage() == Popup::Stage::Open; });
    EXPECT_EQ(taken.count, 0);
    Back();
    Run(2.5f);
    EXPECT_EQ(taken.count, 1);
    EXPECT_EQ(peaks::Game::Coins().CountVisible(), coins + 25);
    EXPECT_EQ(peaks::DailyBonusPopup::Open(group, 2), nullptr) << "a day without a reward";
}

} // namespace
