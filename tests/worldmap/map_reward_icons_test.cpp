// Reward icons taken on the story map fly to the HUD's counters, each counter catching up as its
// icon lands; the pictures go to PEAKS_SCREENSHOT_DIR to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "economy/coins_manager.h"
#include "economy/lives_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "map_fixture.h"
#include "popups/level/daily_bonus_reward_popup.h"
#include "popups/level/reward_icons.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/popups/popup.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/location/themed_location_panels.h"

namespace {

using peaks::Game;

class MapRewardIcons : public test::MapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { Open(GetParam().first, GetParam().second); }
};

TEST_P(MapRewardIcons, IconsFlyToTheirCountersOnceThePanelsAreBack) {
    Game::Coins().SetCount(1250);
    Game::Lives().Settings.MaxCount = 5;
    Game::Lives().SetCount(2);
    peaks::StoryLocation* map = Enter(peaks::LocationId::Au18);
    ASSERT_TRUE(map);
    Run(1.0f);
    peaks::ThemedLocationPanels& panels = *map->Panels();
    ASSERT_TRUE(panels.Coins && panels.Lives && panels.BtnPlay);
    const std::string shape = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);

    // Coins first in the reward, but the lives' panel is further left: its icon stands left.
    peaks::Reward reward;
    reward.Add(std::make_unique<peaks::RewardCoins>(50));
    reward.Add(std::make_unique<peaks::RewardLives>());
    static_cast<peaks::RewardLives*>(reward.GetItems().back().get())->Count = 1;
    peaks::RewardBooster booster;
    booster.Id = peaks::BoosterId::Joker;
    booster.Count = 2;
    reward.Add(booster.Clone());
    auto* popup = peaks::RewardDailyBonusPopup::Create(&reward);
    popup->Open();
    for (int i = 0; i < 300 && popup->GetStage() != peaks::Popup::Stage::Open; ++i) Frame();
    ASSERT_EQ(popup->GetStage(), peaks::Popup::Stage::Open);
    Run(0.8f);
    Shoot("map_reward_icons_" + shape);
    const auto& icons = popup->Icons().Icons();
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0]->Target(), panels.Lives->GetRewardIconTarget());
    EXPECT_EQ(icons[1]->Target(), panels.Coins->GetRewardIconTarget());
    EXPECT_EQ(icons[2]->Target(), panels.BtnPlay->GetRewardIconTarget()) << "boosters go to the play button";
    EXPECT_LT(icons[0]->GameObject()->WorldPosition().x, icons[1]->GameObject()->WorldPosition().x);

    Game::Keys().OnBackListeners();
    const std::string before = panels.Coins->TmpCount.Peek()->GetText();
    EXPECT_EQ(before, "1250");
    EXPECT_EQ(Game::Coins().Count(), 1300);
    // The popup goes in 0.1 s (and panels that made way for it take 0.25 s to come back); the
    // coins' icon is the second to leave, 0.3 s after the first, and lands 0.75 s later.
    Run(0.1f + 0.3f + 0.65f);
    Shoot("map_reward_icons_flight_" + shape);
    EXPECT_EQ(panels.Coins->TmpCount.Peek()->GetText(), "1250");
    Run(0.9f);
    EXPECT_NE(panels.Coins->TmpCount.Peek()->GetText(), "1250") << "counting up once the icon has landed";
    Run(1.5f);
    EXPECT_EQ(panels.Coins->TmpCount.Peek()->GetText(), "1300");
    EXPECT_EQ(Game::Coins().CountVisible(), 1300);
    EXPECT_TRUE(popup->Icons().Icons().empty());
    EXPECT_FALSE(popup->Icons().Mouse().Locked());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapRewardIcons, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}));

} // namespace
