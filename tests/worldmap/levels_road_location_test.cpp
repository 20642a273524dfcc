// The levels road's map over the packed roads: what it shows of the running road, the chest of a
// won level and its reward, and a road change within one run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "engine/scene/node.h"
#include "events/adventures_manager.h"
#include "events/challenges_manager.h"
#include "events/levels_road_adventure.h"
#include "locations/locations_manager.h"
#include "map_fixture.h"
#include "popups/events/chest_icon.h"
#include "popups/events/levels_road_reward_popup.h"
#include "popups/level/level_popup_kinds.h"
#include "scripted/tooltip_manager.h"
#include "scripted/tooltips/tooltip_view.h"
#include "ui/placement.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/levels_road_location.h"
#include "worldmap/location/map_levels.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view_texture.h"

namespace test {
namespace {

using peaks::Game;
using peaks::LocationId;

// Puts a levels road adventure with two roads into the built game and starts it, so the first
// road, Indonesia, is running when a test begins.
class LevelsRoadLocationTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // setup would go on without what the base had not prepared.
        if (IsSkipped()) return;
        // The reward popup lays its items out in a row, as the game registers at start.
        peaks::RegisterLevelPopupKinds();
        auto settings = std::make_shared<peaks::LevelsRoadAdventureSettings>();
        settings->Id = peaks::LevelsRoadAdventure::kId;
        settings->Duration = 86400;
        // The order matters: the first start takes Indonesia, and the next start after a stop
        // takes Garden.
        settings->SettingsFiles = {
            {"Indonesia", "levels_road_indonesia_levels_settings", "levels_road_indonesia_world_settings"},
            {"Garden", "levels_road_garden_levels_settings", "levels_road_garden_world_settings"}};
        auto road = std::make_unique<peaks::LevelsRoadAdventure>(settings);
        // The plain pointer is taken before ownership moves to the game's adventures, since the
        // local pointer is empty afterwards.
        road_ = road.get();
        Game::Adventures().Adventures.Set(peaks::LevelsRoadAdventure::kId, std::move(road));
        road_->Start();
    }
    void TearDown() override {
        // The adventure belongs to the game, so the pointer is dropped before the base fixture
        // takes the game down.
        road_ = nullptr;
        MapTest::TearDown();
    }
    // The sidebar's way onto the road, until the road has started.
    peaks::LevelsRoadLocation* EnterRoad() {
        // Works from whichever map is current. The result is null when the road was not reached,
        // so callers that use it assert on it first.
        road_->OnSidebarClick();
        auto& locations = Game::Locations();
        // Waits until the road is the current location and the switch effect has ended. The limit
        // of 600 frames turns a road that never starts into a failure instead of an endless loop.
        for (int i = 0; i < 600; ++i) {
            Frame();
            if (locations.Current() && locations.Current()->Id() == LocationId::LevelsRoad && !locations.Effect())
                break;
        }
        Run(0.5f);
        auto* road = dynamic_cast<peaks::LevelsRoadLocation*>(locations.Current());
        EXPECT_NE(road, nullptr) << "the road did not start";
        return road;
    }
    // Asks what is being drawn now, which is narrower than FindView: a collected chest is still
    // found there but is missing from this list.
    static bool Rendered(peaks::LevelsRoadLocation& road, const std::string& id) {
        const std::vector<std::string> ids = road.World().GetRenderingViewsIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // A win on the road marks the chest of the won level (before the win is counted).
    void WinRoadLevel() {
        // The marker is that of the next level to win, so the order of these two lines matters.
        // With 3 levels completed it is level 4, the one being won; after the count rises it would
        // be level 5.
        road_->Location.Peek()->SetPulseEffect(road_->LevelsManager->GetNextLevelMarker());
        road_->LevelsManager->IncNumComplete();
    }

    peaks::LevelsRoadAdventure* road_ = nullptr;
};

TEST_F(LevelsRoadLocationTest, ShowsTheRunningRoadWithItsChestsAndHidesTheCollectedOnes) {
    Enter(LocationId::Au18);
    peaks::LevelsRoadLocation* road = EnterRoad();
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(Game::Challenges().Enabled()) << "no challenge runs on the road";
    EXPECT_EQ(road_->LastActiveLevelsRoad, "Indonesia");
    EXPECT_EQ(road_->LevelNamePrefix, "road_indonesia");
    ASSERT_EQ(road->Chests().Size(), 3u);
    for (const auto& [id, chest] : road->Chests()) {
        EXPECT_GT(chest->LevelNumber(), 0) << id << " stands at a level of the road";
        EXPECT_NE(chest->GetReward(), nullptr) << id << " has its level's reward";
    }
    EXPECT_TRUE(Rendered(*road, "road_indonesia_chest_4"));
    Shoot("levels_road_indonesia");
    // The timer panel asks the road for the time left whenever it changes, while the road runs.
    peaks::TimerPanel& timer = *road->RoadPanels().Timer;
    // The value -1 cannot be a time left, so if it is gone after the listeners have run, the road
    // has answered.
    timer.SetTimeLeft(-1);
    timer.OnChangeListeners.Invoke();
    EXPECT_EQ(timer.TimeLeft, road_->RemainingTime());
    EXPECT_GT(timer.TimeLeft, 0);

    // Four levels later the first chest is collected: back on the road it is gone at once.
    Enter(LocationId::Au18);
    // The same two steps as on the road, now with the story map current. The -1 must survive,
    // which shows that leaving the road took its listener off the panel.
    timer.SetTimeLeft(-1);
    timer.OnChangeListeners.Invoke();
    EXPECT_EQ(timer.TimeLeft, -1) << "off the road the timer no longer asks it";
    EXPECT_TRUE(Game::Challenges().Enabled()) << "the story map switches them back on";
    // Four completed levels cover the chest of level 4 but not the one of level 8, so one chest
    // goes and the other stays.
    road_->LevelsManager->States.NumCompleted = 4;
    road = EnterRoad();
    ASSERT_NE(road, nullptr);
    EXPECT_FALSE(Rendered(*road, "road_indonesia_chest_4"));
    EXPECT_TRUE(Rendered(*road, "road_indonesia_chest_8"));
    // A collected chest is hidden, not removed: its view can still be found in the world.
    ASSERT_NE(road->World().FindView("road_indonesia_chest_4"), nullptr);
    EXPECT_FALSE(road->World().FindView("road_indonesia_chest_4")->Showing()) << "redrawn after the marking";
}

// A chest's reward tooltip stands over the chest where the road's camera shows it, wherever the
// story map's camera was left.
TEST_F(LevelsRoadLocationTest, AChestsTooltipStandsOverTheChest) {
    Enter(LocationId::Au18);
    peaks::LevelsRoadLocation* road = EnterRoad();
    ASSERT_NE(road, nullptr);
    peaks::LocViewChestTexture* chest = *road->Chests().Find("road_indonesia_chest_8");
    ASSERT_TRUE(chest && chest->GetSceneObject() && chest->GetReward());
    Game::Tooltip().Show(*chest->GetReward(), chest->GetSceneObject(), peaks::LocViewChestTexture::TooltipOffset);
    engine::Node* bubble = Game::Tooltip().View ? Game::Tooltip().View->GameObject() : nullptr;
    ASSERT_NE(bubble, nullptr);
    // The chest's world position goes through the road's own camera to the screen and then to
    // canvas units, the same space as the bubble's place. A tooltip placed with another map's
    // camera would miss it.
    const glm::vec3 screen = road->World().Camera().GetWorldToScreenPoint(chest->GetSceneObject()->WorldPosition());
    const glm::vec3 at = peaks::GameCoords::ScreenToCanvas(screen);
    const glm::vec3 place = peaks::PlaceOf(bubble);
    // Sideways the bubble must match within one unit. Upwards the tooltip has an offset, so
    // anything above the chest by less than 300 units is accepted.
    EXPECT_NEAR(place.x, at.x, 1.0f);
    EXPECT_GT(place.y, at.y) << "above the chest";
    EXPECT_LT(place.y, at.y + 300.0f);
    Game::Tooltip().Hide();
}

TEST_F(LevelsRoadLocationTest, AChestMarkedElsewhereIsDroppedOnEntryFromEitherStoryMap) {
    for (const LocationId story : {LocationId::Au18, LocationId::Au19}) {
        // The road is entered from the first story map in both passes; the map under test is the
        // one visited next, from which the road is entered again.
        Enter(LocationId::Au18);
        peaks::LevelsRoadLocation* road = EnterRoad();
        ASSERT_NE(road, nullptr);
        Enter(story);
        // With 3 levels completed the chest of level 4 is not yet earned. A pulse left on it would
        // lead to its reward popup, so entering the road has to clear the mark.
        road_->LevelsManager->States.NumCompleted = 3;
        // A main-road win while the road runs marks the road's next chest.
        road->SetPulseEffect("road_indonesia_chest_4");
        auto* chest = dynamic_cast<peaks::LocViewChestTexture*>(road->World().FindView("road_indonesia_chest_4"));
        ASSERT_NE(chest, nullptr);
        ASSERT_TRUE(chest->IsPulseView());
        EnterRoad();
        EXPECT_EQ(road->PulseView(), nullptr) << peaks::LocationName(story);
        EXPECT_FALSE(chest->IsPulseView()) << peaks::LocationName(story);
        EXPECT_EQ(Game::Popups().CountOpened(), 0) << "no unearned reward";
        // Put back so that the second pass also begins with no level of the road completed.
        road_->LevelsManager->States.NumCompleted = 0;
    }
}

TEST_F(LevelsRoadLocationTest, AWonChestPulsesThenShowsItsRewardWhichTwoTapsOpenAndClose) {
    Enter(LocationId::Au18);
    peaks::LevelsRoadLocation* road = EnterRoad();
    ASSERT_NE(road, nullptr);
    // One level short of the first chest, so the win below is level 4 and marks
    // road_indonesia_chest_4.
    road_->LevelsManager->States.NumCompleted = 3;
    WinRoadLevel();
    ASSERT_NE(road->PulseView(), nullptr);
    // Back from the won level (here, from the road itself rather than the card table).
    Game::Locations().Goto(road);
    // Stops once the switch effect is over and a popup is open, or gives up after 600 frames and
    // lets the assertion below report it.
    for (int i = 0; i < 600 && (Game::Locations().Effect() || !Game::Popups().Top()); ++i) Frame();
    Run(0.5f);
    auto* popup = dynamic_cast<peaks::LevelsRoadRewardPopup*>(Game::Popups().Top());
    ASSERT_NE(popup, nullptr) << "the reward follows the pulse";
    // The index counts from 0, so level 4 has reward 3.
    EXPECT_EQ(popup->RewardId, 3) << "the won level's index on its road";
    ASSERT_NE(popup->GetChestIcon(), nullptr);
    EXPECT_TRUE(Rendered(*road, "road_indonesia_chest_4")) << "the chest stays while its reward shows";

    // The back click acts as the tap here. The first one opens the chest and leaves the popup up.
    popup->TryBackClick();
    EXPECT_TRUE(popup->GetChestIcon()->IsOpen());
    Run(0.2f);
    popup->TryBackClick(); // ignored while the reward is laid out
    Run(0.2f);
    EXPECT_EQ(Game::Popups().Top(), popup);
    // Lets the laying out finish, after which the items are shown and the next tap closes the
    // popup instead of being ignored.
    Run(1.5f);
    EXPECT_GT(popup->GetChestIcon()->ShownItems(), 0);
    Shoot("levels_road_reward");
    popup->TryBackClick();
    Run(1.0f);
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
    EXPECT_EQ(road->PulseView(), nullptr);
    // The chest is hidden only once its reward has been closed; it was still drawn while the popup
    // was open.
    EXPECT_FALSE(road->World().FindView("road_indonesia_chest_4")->Showing()) << "the collected chest leaves";
}

TEST_F(LevelsRoadLocationTest, TheNextRoadBuildsItsOwnWorldMarkersAndChests) {
    Enter(LocationId::Au18);
    peaks::LevelsRoadLocation* road = EnterRoad();
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->World().FindView("road_indonesia_ground"), nullptr);
    // Leaves the road before it is stopped, so the change of road happens from the story map and
    // the next entry has to build the new world.
    Enter(LocationId::Au18);

    // The adventure is the same object throughout; stopping and starting it again moves it on to
    // the next road in its settings.
    road_->Stop();
    road_->Start();
    EXPECT_EQ(road_->LastActiveLevelsRoad, "Garden");
    road = EnterRoad();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road_->LevelNamePrefix, "road_garden");
    EXPECT_EQ(road_->LevelsManager->Settings.NumTotal, 12) << "read afresh, not over the first road's";
    // The first road's ground must be gone from the world, not just hidden, since FindView also
    // finds hidden views.
    EXPECT_EQ(road->World().FindView("road_indonesia_ground"), nullptr);
    EXPECT_NE(road->World().FindView("road_garden_ground"), nullptr);
    ASSERT_EQ(road->Chests().Size(), 3u);
    EXPECT_NE(road->Chests().Find("road_garden_chest_3"), nullptr);
    // One marker for each of the 12 levels of this road, with none carried over from the first.
    EXPECT_EQ(road->Levels().Markers().Size(), 12u);
    Shoot("levels_road_garden");
}

} // namespace
} // namespace test
