// Both story maps as the game shows them, ruined and restored, at the three screen shapes we
// care about; the pictures go to PEAKS_SCREENSHOT_DIR (or a temporary folder) to be looked at.
#include <gtest/gtest.h>

#include "core/game.h"
#include "map_fixture.h"
#include "quests/upgrades_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"

namespace {

using peaks::LocationId;

class StoryMapShots : public test::MapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { Open(GetParam().first, GetParam().second); }
};

TEST_P(StoryMapShots, BothWorldsFromEndToEnd) {
    for (LocationId id : {LocationId::Au18, LocationId::Au19}) {
        peaks::StoryLocation* map = Enter(id);
        ASSERT_TRUE(map);
        peaks::MapWorld& world = map->World();
        const std::string name = map->Traits().Prefix;
        const auto& field = world.FieldRect();
        for (const char* state : {"ruined", "restored"}) {
            for (float share : {0.0f, 0.5f, 1.0f}) {
                world.SetCameraPosition({field.Min.x + field.WidthValue * share, 0});
                Run(0.3f);
                Shoot(name + "_" + state + "_" + std::to_string(int(share * 100)));
            }
            // Every upgrade of the map restored, the lock opened.
            const int first = id == LocationId::Au18 ? 1801 : 1901;
            for (int upgrade = first; upgrade < first + 30; ++upgrade) peaks::Game::Upgrades().SetStage(upgrade, 1);
            map->RedrawFast();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StoryMapShots,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080}));

} // namespace
