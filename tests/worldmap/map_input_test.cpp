// Dragging, flicking and pinching (the wheel pinches on the desktop) move the map camera within
// its bounds on every screen shape, so no edge of the world ever shows.
#include <gtest/gtest.h>

#include "map_fixture.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"

namespace {

using peaks::LocationId;

class MapInput : public test::MapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { Open(GetParam().first, GetParam().second); }

    void ExpectInside(const peaks::MapWorld& world, const std::string& after) {
        const peaks::LocRect& view = world.Camera().Camera().ViewportArea;
        const peaks::LocRect& field = world.FieldRect();
        constexpr float kSlack = 1e-3f;
        EXPECT_GE(view.Min.x, field.Min.x - kSlack) << after;
        EXPECT_LE(view.Max.x, field.Max.x + kSlack) << after;
        EXPECT_GE(view.Min.y, field.Min.y - kSlack) << after;
        EXPECT_LE(view.Max.y, field.Max.y + kSlack) << after;
        // The engine camera shows what the logical one says.
        EXPECT_FLOAT_EQ(world.Camera().GetOrthographicSize(), world.Camera().Camera().Height) << after;
    }
};

TEST_P(MapInput, DragFlickAndPinchStayInsideTheWorld) {
    for (LocationId id : {LocationId::Au18, LocationId::Au19}) {
        peaks::StoryLocation* map = Enter(id);
        ASSERT_TRUE(map);
        // A press on a quest icon is the icon's, not the map's: a scene's hold keeps them hidden here.
        map->IconsManager().SetLockByAct(true);
        map->IconsManager().UpdateIcons();
        Run(0.5f);
        peaks::MapWorld& world = map->World();
        const glm::vec2 middle = Screen() * 0.5f;
        const glm::vec2 start = world.Camera().GetPositionMap();

        Drag(middle, middle + glm::vec2(-400, 0), 20);
        Run(0.1f);
        EXPECT_GT(world.Camera().GetPositionMap().x, start.x + 3) << "dragging left shows what lies right";
        ExpectInside(world, "a slow drag");

        // Hard flicks towards every edge: the glide stops at the bounds.
        for (glm::vec2 flick : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
            for (int i = 0; i < 4; ++i) {
                Drag(middle - flick * 300.0f, middle + flick * 300.0f, 3);
                Run(0.6f);
                ExpectInside(world, "a flick");
            }
        }
        const float before = world.Camera().GetSize();
        Wheel(middle, 3);
        EXPECT_LT(world.Camera().GetSize(), before) << "the wheel forward zooms in";
        ExpectInside(world, "zooming in");
        for (int i = 0; i < 6; ++i) Wheel(middle + glm::vec2(200, 100), -3);
        EXPECT_GT(world.Camera().GetSize(), before) << "and back out past the default";
        ExpectInside(world, "zooming out as far as it goes");
        Drag(middle, middle + glm::vec2(500, 300), 5);
        Run(0.6f);
        ExpectInside(world, "a flick zoomed out");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapInput,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080}));

} // namespace
