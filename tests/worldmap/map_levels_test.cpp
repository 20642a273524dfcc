// The level lists: numbering the markers from their ids, their states on the main road and on the
// levels road, the camera on the next level, and what a click offers.
#include <gtest/gtest.h>

#include <memory>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "engine/scene/node.h"
#include "events/adventures_manager.h"
#include "events/levels_road_adventure.h"
#include "map_fixture.h"
#include "popups/level/level_start_popup.h"
#include "popups/shop/buy_lives_popup.h"
#include "support/log_capture.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/map_levels.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/map_level_marker_view.h"

namespace test {
namespace {

using peaks::Game;
using peaks::KivButtonState;
using peaks::MapLevelMarkerView;

// Six markers along a road, one every four units, and a marker whose id holds its number in two
// places.
constexpr const char* kViews = R"({"List": [
    {"Id": "level1", "Type": "LevelMarker", "X": -10, "Y": 0, "Width": 1, "Height": 1},
    {"Id": "level2", "Type": "LevelMarker", "X": -6, "Y": 1, "Width": 1, "Height": 1},
    {"Id": "level3", "Type": "LevelMarker", "X": -2, "Y": 2, "Width": 1, "Height": 1},
    {"Id": "level4", "Type": "LevelMarker", "X": 2, "Y": 3, "Width": 1, "Height": 1},
    {"Id": "level5", "Type": "LevelMarker", "X": 6, "Y": 2, "Width": 1, "Height": 1},
    {"Id": "level6", "Type": "LevelMarker", "X": 10, "Y": 1, "Width": 1, "Height": 1},
    {"Id": "lev1el2", "Type": "LevelMarker", "X": 14, "Y": 0, "Width": 1, "Height": 1}]})";

// The fixture builds a bare MapWorld over the road in kViews instead of entering a story map, so
// ids and positions are known. Each test makes levels_ itself, as either the main road's list or
// the levels road's, and initialises it with *world_ before using any helper that reads its
// markers.
class MapLevelsTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked about
        // here before anything touches the content.
        if (IsSkipped()) return;
        // The name is cleared before the text is added, so that the road above is what the world
        // reads under it.
        peaks::Res::TextFiles().Remove("t_road_views");
        peaks::Res::TextFiles().Add("t_road_views", kViews);
        world_ = std::make_unique<peaks::MapWorld>();
        // The field is 60 units wide from x = -30, so it runs to x = 30 and the markers, from -10
        // to 14, lie well inside it.
        world_->Init(R"({"Files": {"Views": "t_road_views"},
            "Zoom": {"DefaultCameraSize": 5.4, "MaxZoomCamera": 1.6, "MinZoomCamera": 0.75, "IsActive": true},
            "FieldSize": {"X": -30, "Y": 12, "Width": 60, "Height": 24, "CameraZ": -10}})");
        // A known starting point: a test that expects the camera to move, or to stay, compares
        // against a place set explicitly.
        world_->SetCameraPosition({0, 0});
    }
    // Taken down in the reverse order of building: the levels were initialised with the world, so
    // they go first, and the application goes last. It also runs after a skipped SetUp, when both
    // pointers are null and the resets do nothing.
    void TearDown() override {
        levels_.reset();
        world_.reset();
        peaks::Res::TextFiles().Remove("t_road_views");
        MapTest::TearDown();
    }
    // Takes the first view filed under the id. The lookup is not checked, so levels_ must be
    // initialised and the id must be one from kViews.
    MapLevelMarkerView& Marker(const std::string& id) { return *levels_->Markers().Find(id)[0]; }
    // Every marker placed under the map root, as the render places those the camera reaches.
    void Load(const std::vector<std::string>& ids) {
        // The callback writes to this local by reference, so the function stays here running
        // frames until the flag is set or 300 frames have passed.
        bool loaded = false;
        peaks::ResLoader* loader = peaks::ResLoader::Create();
        loader->Add(ids);
        loader->Load(engine::Callback<void()>::Free([&loaded] { loaded = true; }), nullptr);
        for (int i = 0; i < 300 && !loaded; ++i) Frame();
        // Killed before the assertion, because a failed ASSERT returns at once and would skip it.
        loader->Kill();
        ASSERT_TRUE(loaded);
    }
    // For tests that look at the markers' scene objects: the marker prefab has to be loaded before
    // the markers are added to the scene. It needs levels_ to be initialised.
    void PlaceMarkers() {
        Load({peaks::MapLevelMarkerBody::PrefabName, "lives_settings", "levels_settings"});
        Game::Lives().ReadSettings(*peaks::Res::TextFiles().Find("lives_settings"));
        // The settings are read first because the maximum comes from them. Full lives make a click
        // on an open level lead to the level's start, not to the offer of lives.
        Game::Lives().SetCount(Game::Lives().Settings.MaxCount);
        for (const auto& [id, marker] : levels_->Markers()) marker->AddToParent(scene_.Root());
    }
    // The adventures list takes ownership; the reference returned is to the object held there, so
    // it is good only while the adventure stays in the list.
    peaks::LevelsRoadAdventure& AddRoad(int completed) {
        auto road = std::make_unique<peaks::LevelsRoadAdventure>();
        road->LevelsManager->States.NumCompleted = completed;
        auto& added = Game::Adventures().Adventures.Set(peaks::LevelsRoadAdventure::kId, std::move(road));
        return static_cast<peaks::LevelsRoadAdventure&>(*added);
    }

    std::unique_ptr<peaks::MapWorld> world_;
    // Declared after world_, so that it is also destroyed before it.
    std::unique_ptr<peaks::MapLevels> levels_;
};

TEST_F(MapLevelsTest, TheMainRoadMarksPassedNextAndLockedLevelsAndLooksAtTheNext) {
    levels_ = std::make_unique<peaks::MapLevels>();
    levels_->Init(*world_);
    // With 3 levels completed, 1 to 3 are passed, 4 is the next and everything above is locked,
    // including lev1el2, which counts as level 12.
    Game::Levels().States.NumCompleted = 3;
    levels_->UpdateLevelMarkers();

    const std::vector<std::pair<const char*, KivButtonState>> expected = {
        {"level1", KivButtonState::Normal},   {"level3", KivButtonState::Normal},
        {"level4", KivButtonState::Active},   {"level5", KivButtonState::Disabled},
        {"level6", KivButtonState::Disabled}, {"lev1el2", KivButtonState::Disabled}};
    for (const auto& [id, state] : expected) {
        EXPECT_EQ(Marker(id).Body().State(), state) << id;
        EXPECT_EQ(Marker(id).Body().PrevState(), state) << id << ": nothing to animate";
    }
    EXPECT_EQ(Marker("lev1el2").LevelNumber(), 12) << "every digit of the id, joined";
    // The update has moved the camera from the origin, where SetUp left it, to the marker of the
    // next level.
    const glm::vec3 camera = world_->Camera().GetPosition();
    const glm::vec3 marker = Marker("level4").Position();
    EXPECT_NEAR(camera.x, marker.x, 0.01f);
    EXPECT_NEAR(camera.y, marker.y, 0.01f);

    // No marker has number 57, so the request must be logged and leave the camera on level 4.
    LogCapture log;
    levels_->SetCameraPositionToMarker(57);
    EXPECT_TRUE(log.Contains("Cant find MapView : level57"));
    EXPECT_EQ(world_->Camera().GetPosition(), camera);
}

TEST_F(MapLevelsTest, TheLevelsRoadHidesPassedLevelsAndOffersItsOwnLevelWithItsOwnManager) {
    // The two counts differ on purpose. By the main road's 20 every marker here, up to number 12,
    // would be passed; by the road's own 3, level 4 is next and level 5 is locked.
    peaks::LevelsRoadAdventure& road = AddRoad(3);
    Game::Levels().States.NumCompleted = 20;
    levels_ = std::make_unique<peaks::LevelsRoadMapLevels>();
    levels_->Init(*world_);
    // Level 4 stands at x = 2, so a list that moved the camera to its next level would show in the
    // check on x below.
    world_->SetCameraPosition({-8, 0});
    PlaceMarkers();
    levels_->StartListenUser();
    levels_->UpdateLevelMarkers();

    for (const char* id : {"level1", "level2", "level3"}) {
        EXPECT_EQ(Marker(id).Body().State(), KivButtonState::Disabled) << id;
        ASSERT_NE(Marker(id).GetSceneObject(), nullptr);
        EXPECT_FALSE(Marker(id).GetSceneObject()->ActiveSelf()) << id << " has left the road";
    }
    // The map's redraw takes the markers off and makes their objects again: the passed stay away.
    for (const char* id : {"level1", "level4"}) {
        Marker(id).RemoveFromParent();
        Marker(id).AddToParent(scene_.Root());
    }
    EXPECT_FALSE(Marker("level1").GetSceneObject()->ActiveSelf()) << "a passed level comes back with a redraw";
    EXPECT_TRUE(Marker("level4").GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Marker("level4").Body().State(), KivButtonState::Active);
    EXPECT_TRUE(Marker("level4").GetSceneObject()->ActiveSelf());
    EXPECT_EQ(Marker("level5").Body().State(), KivButtonState::Disabled);
    EXPECT_EQ(world_->Camera().GetPosition().x, -8) << "the road location places its own camera";

    Marker("level5").ClickDisabled();
    EXPECT_EQ(Game::Popups().CountOpened(), 0) << "a locked level does not react";
    Marker("level4").Click();
    // The popup that the click opens carries the level and whose road it is from the start.
    auto* popup = dynamic_cast<peaks::LevelStartPopup*>(Game::Popups().Top());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->LevelNumber, 4);
    EXPECT_EQ(popup->LevelNumberToShow, 4);
    // Compared by address: the popup must hold the road's own manager, not the main road's.
    EXPECT_EQ(popup->LevelsManager, road.LevelsManager.get());
    levels_->StopListenUser();
}

TEST_F(MapLevelsTest, WithoutLivesAClickOffersLivesAndAStoppedListDoesNotListen) {
    levels_ = std::make_unique<peaks::MapLevels>();
    levels_->Init(*world_);
    levels_->UpdateLevelMarkers();
    // The markers are not placed in the scene in this test; the clicks are called on them
    // directly.
    Game::Lives().SetCount(0);
    // Stopping comes before any start here, so the first click finds a list that has not begun to
    // listen.
    levels_->StopListenUser();
    Marker("level1").Click();
    EXPECT_EQ(Game::Popups().CountOpened(), 0) << "a list that does not listen offers nothing";
    levels_->StartListenUser();
    Marker("level1").Click();
    ASSERT_NE(Game::Popups().Top(), nullptr);
    EXPECT_EQ(Game::Popups().Top()->Name, peaks::BuyLivesPopup::PopupName);
    EXPECT_EQ(Game::Popups().CountOpened(), 1) << "the offer alone";
    levels_->StopListenUser();
}

} // namespace
} // namespace test
