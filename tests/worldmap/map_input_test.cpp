// Dragging, flicking and pinching (the wheel pinches on the desktop) move the map camera within
// its bounds on every screen shape, and a window resized under it keeps it there, so no edge of
// the world ever shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "map_fixture.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"

namespace {

using peaks::LocationId;

// The map entered with its quest icons held hidden: a press on one is the icon's, not the map's.
class MapOnScreen : public test::MapTest {
protected:
    peaks::StoryLocation* EnterStill(LocationId id) {
        peaks::StoryLocation* map = Enter(id);
        if (!map) return nullptr;
        map->IconsManager().SetLockByAct(true);
        map->IconsManager().UpdateIcons();
        Run(0.5f);
        return map;
    }
};

class MapInput : public MapOnScreen, public ::testing::WithParamInterface<std::pair<int, int>> {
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
        peaks::StoryLocation* map = EnterStill(id);
        ASSERT_TRUE(map);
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

// What the map truly shows: its engine camera's spot and size on the window as it is now.
peaks::LocRect Shown(const peaks::MapWorld& world) {
    const glm::vec2 at = world.Camera().GetPositionMap();
    const float height = world.Camera().GetOrthographicSize();
    const glm::vec2 screen = engine::Camera::ScreenSize();
    const float width = height * screen.x / screen.y;
    return peaks::LocRect(at.x - width, at.y + height, 2 * width, 2 * height);
}

class MapResize : public MapOnScreen {
protected:
    // Nothing past the bounds shows, and the camera's own idea of the view, from which it
    // clamps and the render picks what to show, is what the window shows.
    void ExpectInside(const peaks::StoryLocation& map, const std::string& after) {
        const peaks::MapWorld& world = map.World();
        const peaks::LocRect shown = Shown(world);
        const peaks::LocRect& bounds = world.Camera().GetBounds();
        const peaks::LocRect& view = world.Camera().Camera().ViewportArea;
        constexpr float kSlack = 1e-3f;
        EXPECT_GE(shown.Min.x, bounds.Min.x - kSlack) << after;
        EXPECT_LE(shown.Max.x, bounds.Max.x + kSlack) << after;
        EXPECT_GE(shown.Min.y, bounds.Min.y - kSlack) << after;
        EXPECT_LE(shown.Max.y, bounds.Max.y + kSlack) << after;
        EXPECT_NEAR(view.Min.x, shown.Min.x, kSlack) << after;
        EXPECT_NEAR(view.Max.x, shown.Max.x, kSlack) << after;
        // The shade behind the HUD along the top spans the window too.
        engine::Node* shade = map.GameObject()->FindDeep("LocationShadow");
        auto* band = shade ? shade->GetComponent<engine::SpriteRenderer>() : nullptr;
        ASSERT_TRUE(band) << after;
        const float visible = 2 * interface_camera_->OrthographicSize() * float(width_) / float(height_);
        EXPECT_NEAR(shade->LocalScale().x * band->Size().x, visible, 1e-3f) << after;
    }
    std::string Shape() const { return std::to_string(width_) + "x" + std::to_string(height_); }
};

TEST_F(MapResize, AResizedWindowNeverShowsPastTheWorldsEdge) {
    // Every change between 16:9, 20:9 and 4:3, wider and narrower.
    const glm::ivec2 shapes[] = {{2400, 1080}, {1920, 1080}, {1440, 1080}, {2400, 1080}, {1440, 1080}, {1920, 1080}};
    for (LocationId id : {LocationId::Au18, LocationId::Au19}) {
        peaks::StoryLocation* map = EnterStill(id);
        ASSERT_TRUE(map);
        peaks::MapWorld& world = map->World();
        peaks::LocWorldCamera& camera = world.Camera();
        const glm::vec2 middle = (camera.GetBounds().Min + camera.GetBounds().Max) * 0.5f;
        const std::pair<const char*, glm::vec2> spots[] = {
            {"at the left edge", {-1000, middle.y}},
            {"at the right edge", {1000, middle.y}},
            {"at the top", {middle.x, 1000}},
            {"at the bottom", {middle.x, -1000}},
            {"in the middle", middle},
        };
        for (const auto& [what, asked] : spots) {
            camera.SetPosition({asked, 0});
            Run(0.1f);
            for (glm::ivec2 shape : shapes) {
                Resize(shape.x, shape.y);
                Frame();
                ExpectInside(*map, std::string(what) + ", then " + Shape());
            }
            if (asked == middle) {
                EXPECT_EQ(camera.GetPositionMap(), middle) << "a view inside its world keeps its place";
            }
            if (asked.x < middle.x - 100) {
                EXPECT_NEAR(Shown(world).Min.x, camera.GetBounds().Min.x, 1e-3f) << "the left edge stays in view";
            }
            if (asked.x > middle.x + 100) {
                EXPECT_NEAR(Shown(world).Max.x, camera.GetBounds().Max.x, 1e-3f) << "the right edge stays in view";
            }
        }

        // A camera flight under way and a drag under way, each with the window widened and
        // narrowed in their midst.
        camera.SetPosition({-1000, middle.y, 0});
        Run(0.1f);
        bool arrived = false;
        camera.Move({1000, middle.y, 0}, 1.0f, engine::Callback<void()>::Free([&arrived] { arrived = true; }));
        for (int frame = 0; frame < 80; ++frame) {
            if (frame == 15) Resize(2400, 1080);
            if (frame == 40) Resize(1440, 1080);
            Frame();
            ExpectInside(*map, "a flight, " + Shape());
        }
        EXPECT_TRUE(arrived);
        EXPECT_NEAR(Shown(world).Max.x, camera.GetBounds().Max.x, 1e-3f) << "the flight ends at the right edge";
        const glm::vec2 centre = Screen() * 0.5f;
        engine::Input::Push(engine::InputEvent::Move(centre));
        engine::Input::Push(engine::InputEvent::Down(centre, 0));
        Frame();
        for (int i = 1; i <= 30; ++i) {
            if (i == 10) Resize(2400, 1080);
            if (i == 20) Resize(1920, 1080);
            engine::Input::Push(engine::InputEvent::Move(centre + glm::vec2(-40.0f * i, 0)));
            Frame();
            ExpectInside(*map, "a drag, " + Shape());
        }
        engine::Input::Push(engine::InputEvent::Up(centre + glm::vec2(-1200, 0), 0));
        Run(0.8f);
        ExpectInside(*map, "the glide after the drag");
        Resize(1920, 1080);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapInput,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080}));

} // namespace
