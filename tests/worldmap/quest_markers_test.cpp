#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/game.h"
#include "economy/levels_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/scene/node.h"
#include "map_fixture.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "quests_fixture.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/icons/quest_map_icon.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"

namespace {

using peaks::LocationId;

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every quest of both story maps on offer at once, on every shape of screen: each marker stands
// inside the map's camera bounds, and with the camera brought to it, as a tap on it does, it is
// drawn whole on the screen and clear of the counters, the options button and the fortune wheel.
class QuestMarkers : public test::MapTest, public ::testing::WithParamInterface<std::tuple<int, int, LocationId>> {
protected:
    void SetUp() override { Open(std::get<0>(GetParam()), std::get<1>(GetParam())); }
};

TEST_P(QuestMarkers, EveryMarkerCanBeBroughtOnScreenClearOfTheHud) {
    const LocationId id = std::get<2>(GetParam());
    peaks::Game::Levels().States.NumCompleted = 4;                     // quest markers show once a level is won
    peaks::Game::Timestamps().Set(peaks::TimestampId::Au19FirstVisit); // and on the second map once it is begun
    peaks::StoryLocation* map = Enter(id);
    ASSERT_TRUE(map);
    std::vector<int32_t> ids;
    for (const peaks::QuestSettings* quest : peaks::Game::Quests().Settings.GetLocQuests(id)) ids.push_back(quest->Id);
    ASSERT_FALSE(ids.empty());
    test::MapQuests quests(id);
    quests.Offer(ids);
    peaks::Game::Quests().OnChangeListeners.Invoke();
    Run(1.5f);

    std::vector<std::pair<std::string, engine::ScreenRect>> hud;
    for (const char* name :
         {"LivesPanel", "CoinsPanel_TopLeft", "GemsPanel_TopLeft", "OptionsPanel", "FortuneWheelPanel"})
        if (const engine::Node* node = scene_.Root()->FindDeep(name))
            if (auto rect = engine::ScreenRectOf(*node)) hud.emplace_back(name, *rect);
    ASSERT_GE(hud.size(), 4u) << "the HUD is on the map";

    peaks::MapWorld& world = map->World();
    const peaks::LocRect bounds = world.Camera().GetBounds();
    for (const peaks::QuestSettings* quest : peaks::Game::Quests().Settings.GetLocQuests(id)) {
        SCOPED_TRACE(quest->Name);
        const peaks::QuestMapIcon* marker = map->IconsManager().GetQuestIcon(*quest);
        ASSERT_TRUE(marker && marker->IsAppeared() && marker->GameObject());
        const glm::vec2 at = marker->IconPosition();
        EXPECT_TRUE(at.x > bounds.Min.x && at.x < bounds.Max.x && at.y > bounds.Min.y && at.y < bounds.Max.y)
            << "at (" << at.x << ", " << at.y << ")";
        world.SetCameraPosition(at);
        Frame();
        const auto drawn = engine::ScreenRectOf(*marker->GameObject());
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->x >= 0 && drawn->y >= 0 && drawn->x + drawn->width <= width_ &&
                    drawn->y + drawn->height <= height_)
            << "drawn at " << drawn->x << ", " << drawn->y << " on a " << width_ << " by " << height_ << " screen";
        for (const auto& [name, rect] : hud) EXPECT_FALSE(Overlap(*drawn, rect)) << "under " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuestMarkers,
                         ::testing::Combine(::testing::Values(1920, 2400, 1440), ::testing::Values(1080),
                                            ::testing::Values(LocationId::Au18, LocationId::Au19)));

} // namespace
