// The story map with its HUD at the screen shapes we care about, and the counters counting up
// as coins won in a level land; the pictures go to PEAKS_SCREENSHOT_DIR to be looked at.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/server_time.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/lives_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventure.h"
#include "events/adventures_manager.h"
#include "map_fixture.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/hud/sidebar_panel.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/location/themed_location_panels.h"

namespace {

using peaks::Game;
using peaks::LocationId;

std::string CountText(const peaks::CoinsPanel& panel) {
    return panel.TmpCount.Peek()->GetText();
}

class MapHudShots : public test::MapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { Open(GetParam().first, GetParam().second); }
};

TEST_P(MapHudShots, CountersRiseAsTheWonCoinsLand) {
    Game::Coins().SetCount(1250);
    Game::Gems().SetCount(35);
    Game::Lives().Settings.MaxCount = 5;
    Game::Lives().SetCount(3);
    Game::Lives().RecoverStartTime = Game::ServerTime().Now();
    // A running adventure shows on the left sidebar with its time left.
    auto chests = std::make_unique<peaks::Adventure>("Chests");
    chests->IconName = "icon_key";
    chests->StartTime = Game::ServerTime().Now();
    chests->Duration = 2 * 3600;
    Game::Adventures().Adventures.Set("Chests", std::move(chests));
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    Run(1.0f);
    const std::string shape = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    Shoot("map_hud_" + shape);
    peaks::CoinsPanel& coins = *map->Panels()->Coins;
    ASSERT_TRUE(coins.TmpCount);
    EXPECT_EQ(CountText(coins), "1250");
    EXPECT_TRUE(map->Panels()->SidebarLeft->HasIcon("Adventure_Chests"));

    // A win grants 300 coins that are still flying: the counter holds the old amount.
    Game::Coins().Add(300);
    Game::Coins().AddHidden(300);
    Run(0.5f);
    EXPECT_EQ(CountText(coins), "1250");
    // They land: the counter counts up and ends on the saved amount.
    Game::Coins().RemoveHidden();
    Run(0.15f);
    Shoot("map_hud_counting_" + shape);
    Run(0.5f);
    EXPECT_EQ(CountText(coins), "1550");
    EXPECT_EQ(Game::Coins().Count(), 1550);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapHudShots,
                         ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}, std::pair{2400, 1080}));

} // namespace
