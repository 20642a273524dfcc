// The map's guide keeps clear of the map's markers: a quest marker lying where the season's
// tip would be said, on every shape of screen, sends the raccoon up or down until neither it nor
// its bubble covers the marker or the screen's buttons.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/game.h"
#include "economy/levels_manager.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/scene/node.h"
#include "map_fixture.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "quests_fixture.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "scripted/tutorials/tutorial_presenter.h"
#include "scripted/tutorials/tutorial_room.h"
#include "scripted/tutorials/tutorial_system.h"
#include "scripted/tutorials_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/icons/quest_map_icon.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"

namespace {

using peaks::LocationId;

constexpr int kSeasonBegun = 1000;

class TutorialRoomOnTheMap : public test::MapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { Open(GetParam().first, GetParam().second); }

    // The tip up and said; its guide and bubble as shown.
    struct Said {
        std::optional<engine::ScreenRect> guide, bubble;
    };
    // Raises the tip, gives it two seconds to come up, then measures it. Both fields stay empty if
    // the tutorial system, its layer or the guide is absent, which the callers catch with
    // ASSERT_TRUE before they read a rectangle.
    Said Say() {
        peaks::Game::Tutorial().Show(kSeasonBegun);
        Run(2.0f);
        Said said;
        auto* system = peaks::Game::Tutorial().System.Peek();
        engine::Node* layer = system ? system->Presenter()->View->TutorialObject() : nullptr;
        engine::Node* guide = layer ? layer->Find("Character") : nullptr;
        if (!guide) return said;
        said.guide = engine::ScreenRectOf(*guide);
        // The bubble is known by its state: an active child of the guide with a node named Body
        // somewhere below it. The scan runs to the end, so with several matches the last one
        // counts.
        for (size_t i = 0; i < guide->ChildCount(); ++i) {
            engine::Node* bubble = guide->Child(i);
            if (bubble->ActiveSelf() && bubble->FindDeep("Body"))
                said.bubble = engine::ScreenRectOf(*bubble->FindDeep("Body"));
        }
        return said;
    }
};

TEST_P(TutorialRoomOnTheMap, TheSeasonsTipKeepsClearOfAQuestMarker) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    peaks::MapWorld& world = map->World();
    peaks::Game::Tutorial().Init();
    // Measured before this test offers its quest, so this is the place the tip takes when left
    // alone. It is then skipped, so that the second Say() raises it anew and places it again.
    const Said alone = Say();
    ASSERT_TRUE(alone.guide && alone.bubble);
    peaks::Game::Tutorial().SkipCurrent();
    Run(0.5f);

    peaks::Game::Levels().States.NumCompleted = 4; // quest markers show once a level is won
    test::MapQuests quests(LocationId::Au18);
    // Placed at the camera's own map position, so the marker starts out in view and the steps
    // below have a short way to move it.
    peaks::QuestSettings& quest =
        quests.Add(18101, "quest_under_the_tip", "prop_pier_restored", world.Camera().GetPositionMap());
    quests.Offer({quest.Id});
    peaks::Game::Quests().OnChangeListeners.Invoke();
    Run(1.5f);
    peaks::QuestMapIcon* marker = map->IconsManager().GetQuestIcon(quest);
    ASSERT_TRUE(marker && marker->IsAppeared() && marker->GameObject());
    // The camera brings the marker under the middle of where the bubble was said.
    const glm::vec2 target(alone.bubble->x + alone.bubble->width / 2, alone.bubble->y + alone.bubble->height / 2);
    // GetSize() counts as half the view's height here: with a screen 1080 pixels high and a size
    // of 5.4, a unit is 1080 / 10.8 = 100 pixels.
    const float pixels_per_unit = Screen().y / (2 * world.Camera().GetSize());
    // Moving the camera by now - target shifts the marker the opposite way on screen: a marker 200
    // pixels too far right, at 100 pixels a unit, moves the camera 2 units right. The repeats
    // measure again and take up what is left over.
    for (int step = 0; step < 3; ++step) {
        const engine::ScreenRect at = *engine::ScreenRectOf(*marker->GameObject());
        const glm::vec2 now(at.x + at.width / 2, at.y + at.height / 2);
        world.SetCameraPosition(world.Camera().GetPositionMap() + (now - target) / pixels_per_unit);
        Run(0.2f);
    }
    const engine::ScreenRect box = *engine::ScreenRectOf(*marker->GameObject());
    // Without this overlap the checks below could hold even if the tip had not moved at all.
    ASSERT_TRUE(peaks::tutorials::Overlap(box, *alone.bubble)) << "the marker lies where the tip was said";

    const Said beside = Say();
    ASSERT_TRUE(beside.guide && beside.bubble);
    EXPECT_FALSE(peaks::tutorials::Overlap(box, *beside.bubble));
    EXPECT_FALSE(peaks::tutorials::Overlap(box, *beside.guide));
    for (const engine::ScreenRect& kept : peaks::tutorials::KeepClearBoxes({})) {
        EXPECT_FALSE(peaks::tutorials::Overlap(kept, *beside.bubble));
        EXPECT_FALSE(peaks::tutorials::Overlap(kept, *beside.guide));
    }
    // Going up or down must not push the bubble past the top or bottom edge of the screen.
    EXPECT_GE(beside.bubble->y, 0.0f);
    EXPECT_LE(beside.bubble->y + beside.bubble->height, Screen().y);
    Shoot("au18_tip_beside_marker_" + std::to_string(GetParam().first));
    peaks::Game::Tutorial().SkipCurrent();
    Run(0.5f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialRoomOnTheMap,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080}));

} // namespace
