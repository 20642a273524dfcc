// The map camera: the clamp into the bounds (crossed limits included), scripted glides, the
// glide after a flick, and the drag and pinch that move it.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/frame_time.h"
#include "registry_fixture.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_drag.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"

namespace {

using peaks::LocRect;
using peaks::LocWorldCamera;

// The engine camera is created here but handed over only by Show(), so a test can first look at
// the map camera while it is hidden. Both live in the fixture, and each test starts with a fresh
// pair.
class WorldCameraTest : public test::RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        engine::Camera::SetScreenSize({1920, 1080});
        engine::Scene::SetCurrent(&scene_);
        node_ = scene_.Root()->CreateChild("MapCamera");
        scene_camera_ = node_->AddComponent<engine::Camera>();
        scene_camera_->SetOrthographic(true);
        // Half the view's height and half its width: 5.4 * 1920 / 1080 = 9.6, which matches the
        // screen size set above.
        camera_.InitCamera(5.4f, 9.6f);
        camera_.SetZ(-10);
    }
    void TearDown() override {
        // scene_ is a member and dies with the fixture, so the global pointer to it has to be
        // cleared first, unless another scene has taken its place.
        if (engine::Scene::Current() == &scene_) engine::Scene::SetCurrent(nullptr);
        RegistryTest::TearDown();
    }
    void Step(float seconds) {
        // Time passes in whole frames and rounds up: 0.02 s runs two frames of 1/60 s. The clock
        // advances before the tweens update, so each update sees the new time.
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            engine::FrameTime::Advance(1.0f / 60.0f);
            peaks::KivTween::Update();
        }
    }
    void Show() { camera_.SetSceneCamera(scene_camera_); }
    // A pointer event through the input system and the game's pointer, as the frame loop would.
    void Pointer(const engine::InputEvent& event) {
        // The order matters: the queued event goes through the input system before the game's
        // pointer reads it, so a test sees its effect as soon as this returns.
        engine::Input::Push(event);
        engine::Input::Update();
        peaks::Game::Mouse().Update();
    }

    engine::Scene scene_;
    engine::Node* node_ = nullptr;
    engine::Camera* scene_camera_ = nullptr;
    LocWorldCamera camera_;
};

TEST_F(WorldCameraTest, KeepsTheViewInsideTheBoundsAndCopesWithCrossedLimits) {
    struct Case {
        const char* what;
        LocRect bounds;
        glm::vec2 asked;
        glm::vec2 expected;
    };
    // A LocRect is given as left, top, width and height, with y pointing up: (-20, 8, 60, 16)
    // spans x from -20 to 40 and y from -8 to 8. Taking off the half view of 9.6 by 5.4 leaves the
    // centre x from -10.4 to 30.4 and y from -2.6 to 2.6.
    const Case cases[] = {
        {"room all round: the start spot itself", LocRect(-20, 8, 60, 16), {-6, 3.25f}, {-6, 2.6f}},
        {"past the left and top edges", LocRect(-20, 8, 60, 16), {-40, 20}, {-10.4f, 2.6f}},
        {"past the right and bottom edges", LocRect(-20, 8, 60, 16), {90, -20}, {30.4f, -2.6f}},
        // Narrower and lower than the view: the limits cross (x from 9.6 to 0.4, y from 3.4 to
        // -1.4). The lower one wins for a request below it, the upper one for any other.
        {"crossed, asked between", LocRect(0, 4, 10, 6), {5, 1}, {9.6f, 3.4f}},
        {"crossed, asked above both", LocRect(0, 4, 10, 6), {50, 50}, {0.4f, -1.4f}},
    };
    for (const Case& c : cases) {
        camera_.InitBounds(c.bounds, true);
        camera_.SetPosition({c.asked, 0});
        EXPECT_NEAR(camera_.Camera().X, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(camera_.Camera().Y, c.expected.y, 1e-4f) << c.what;
    }
}

TEST_F(WorldCameraTest, FollowsTheEngineCameraOnceShownAndForcedMovesComeBackInside) {
    camera_.InitBounds(LocRect(-20, 8, 60, 16), true);
    // No move has been asked for yet: InitBounds itself has placed the view, at the same spot as
    // the first case of the clamp test.
    EXPECT_EQ(camera_.GetPosition(), glm::vec3(-6, 2.6f, 0)) << "a hidden camera has no depth";
    // The forced move skips the clamp: -30 is well left of the limit of -10.4 and is kept, even
    // when the camera is shown.
    camera_.SetPositionForce({-30, 0, -10});
    EXPECT_FLOAT_EQ(camera_.Camera().X, -30);
    Show();
    EXPECT_EQ(node_->LocalPosition(), glm::vec3(-30, 0, -10)) << "showing takes over the logical spot";
    EXPECT_FLOAT_EQ(scene_camera_->OrthographicSize(), 5.4f);
    camera_.SetPosition({-30, 0, 99});
    EXPECT_EQ(node_->LocalPosition(), glm::vec3(-10.4f, 0, -10)) << "the next clamped move pulls back, at CameraZ";
    EXPECT_EQ(camera_.GetPosition().z, -10);
}

// A view resting on an edge has to stay on it. At the left edge the centre is -10.4; narrowed to a
// half-width of 7.2 it must move out to -20 + 7.2 = -12.8, though -10.4 would still be within the
// limits. In the outgrown case the limits cross at 2.4 and -2.4, and the plain clamp would push a
// centre of 0 to 2.4.
TEST_F(WorldCameraTest, AResizedScreenReshapesTheViewAndKeepsItInsideTheBounds) {
    struct Case {
        const char* what;
        LocRect bounds;
        glm::vec2 asked; // at 1920 x 1080
        glm::vec2 screen;
        glm::vec2 expected;
    };
    // At size 5.4 the half-width is 9.6 at 16:9, 12 at 20:9 and 7.2 at 4:3.
    const Case cases[] = {
        {"widened at the left edge: back inside", LocRect(-20, 8, 60, 16), {-40, 0}, {2400, 1080}, {-8, 0}},
        {"widened at the right edge: back inside", LocRect(-20, 8, 60, 16), {90, 0}, {2400, 1080}, {28, 0}},
        {"widened in the middle: stays", LocRect(-20, 8, 60, 16), {5, 1}, {2400, 1080}, {5, 1}},
        {"narrowed at the left edge: stays at it", LocRect(-20, 8, 60, 16), {-40, 0}, {1440, 1080}, {-12.8f, 0}},
        {"narrowed at the right edge: stays at it", LocRect(-20, 8, 60, 16), {90, 0}, {1440, 1080}, {32.8f, 0}},
        {"narrowed in the middle: keeps its centre", LocRect(-20, 8, 60, 16), {5, 1}, {1440, 1080}, {5, 1}},
        // A world as wide as a 16:9 screen, widened: the view outgrows it and keeps its centre
        // rather than sit on one crossed limit.
        {"outgrown: keeps its centre", LocRect(-9.6f, 5.4f, 19.2f, 10.8f), {0, 0}, {2400, 1080}, {0, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one camera, so the screen and the view's shape go back to 16:9 before
        // the next bounds are set.
        engine::Camera::SetScreenSize({1920, 1080});
        camera_.InitCamera(5.4f, 5.4f * 1920 / 1080);
        camera_.InitBounds(c.bounds, true);
        Show();
        camera_.SetPosition({c.asked, 0});
        // FitScreen reports whether the shape changed, so calling it again on the same screen does
        // nothing.
        EXPECT_FALSE(camera_.FitScreen()) << c.what << ": the same screen changes nothing";
        engine::Camera::SetScreenSize(c.screen);
        EXPECT_TRUE(camera_.FitScreen()) << c.what;
        EXPECT_NEAR(camera_.Camera().Width, 5.4f * c.screen.x / c.screen.y, 1e-4f) << c.what;
        EXPECT_NEAR(camera_.Camera().X, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(camera_.Camera().Y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(node_->LocalPosition().x, c.expected.x, 1e-4f) << c.what << ": the engine camera moves with it";
        EXPECT_FLOAT_EQ(node_->LocalPosition().z, -10) << c.what;
    }

    // Resized while the map is away: showing it again puts the view inside at the new shape.
    engine::Camera::SetScreenSize({1920, 1080});
    camera_.InitCamera(5.4f, 5.4f * 1920 / 1080);
    camera_.InitBounds(LocRect(-20, 8, 60, 16), true);
    // The loop left the camera shown. From here the moves reach only the logical view, which the
    // old shape clamps to -10.4.
    camera_.Disable();
    camera_.SetPosition({-40, 0, 0});
    engine::Camera::SetScreenSize({2400, 1080});
    // FitScreen is not called here: showing the map has to refit the view by itself, to -20 + 12 =
    // -8.
    Show();
    EXPECT_NEAR(node_->LocalPosition().x, -8, 1e-4f);
}

TEST_F(WorldCameraTest, GlidesOnlyWhenShownAndStopsWithoutItsCallback) {
    camera_.InitBounds(LocRect(-20, 8, 60, 16), true);
    int done = 0;
    auto count = engine::Callback<void()>::Free([&done] { ++done; });
    camera_.Move({10, 0, 0}, 0.5f, count);
    Step(1);
    EXPECT_EQ(done, 0) << "a hidden map neither moves nor calls back";
    EXPECT_FLOAT_EQ(camera_.Camera().X, -6);

    Show();
    // The target of 100 lies far beyond the right limit of 30.4. The glide still runs its full
    // time and calls back once.
    camera_.Move({100, 0, 0}, 0.5f, count);
    Step(0.25f);
    const float midway = camera_.Camera().X;
    EXPECT_GT(midway, -6);
    Step(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(camera_.Camera().X, 30.4f) << "the glide is clamped frame by frame";

    // Stopped 0.2 s into a glide of one second. The 1.5 s that follow go past its planned end, so
    // a leftover tween or a late callback would show up.
    camera_.Move({-10, 0, 0}, 1, count);
    Step(0.2f);
    camera_.StopMove();
    const float stopped = camera_.Camera().X;
    Step(1.5f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(camera_.Camera().X, stopped);
}

TEST_F(WorldCameraTest, AFlickGlidesOnInProportionToItsSpeedAndAPressStopsIt) {
    camera_.InitBounds(LocRect(-20, 8, 60, 16), true);
    Show();
    camera_.SetPosition({0, 0, 0});
    // 540 scaled pixels a second at size 5.4: 1 unit over the glide.
    camera_.StartInertia({540, 0, 0}, 0.5f);
    EXPECT_TRUE(camera_.InertiaMoving());
    // 0.2 s of 0.5 s is 0.4 of the glide, and the ease-out has then covered 1 - 0.6 * 0.6 = 0.64
    // of the way.
    Step(0.2f);
    EXPECT_GT(camera_.Camera().X, 0.5f) << "quadratic ease-out: most of the way early";
    Step(0.5f);
    EXPECT_NEAR(camera_.Camera().X, 1, 1e-4f);
    EXPECT_FALSE(camera_.InertiaMoving());

    // Ten times the speed aims ten units on, from 1 to about 11. That is short of the limit of
    // 30.4, so the clamp cannot be what holds the view.
    camera_.StartInertia({5400, 0, 0}, 0.5f);
    Step(0.1f);
    // Completing ends the glide on the spot: the position read right after it must still be there
    // a second later.
    camera_.CompleteInertia();
    const float held = camera_.Camera().X;
    Step(1);
    EXPECT_FLOAT_EQ(camera_.Camera().X, held);
}

TEST_F(WorldCameraTest, DragKeepsTheMapUnderTheFingerAndTurningBackRestartsTheFlick) {
    camera_.InitBounds(LocRect(-20, 8, 60, 16), true);
    Show();
    camera_.SetPosition({0, 0, 0});
    peaks::LocDrag drag;
    drag.Init(&camera_);
    drag.Start();
    ASSERT_TRUE(drag.Started());
    // 100 pixels a unit at size 5.4 on a 1080-pixel screen.
    Pointer(engine::InputEvent::Down({900, 500}));
    ASSERT_TRUE(drag.Dragging());
    Step(0.02f);
    // The finger moves by (-100, -100) pixels and the camera by (1, 1) units, the opposite way, so
    // the same point of the map stays under the finger.
    Pointer(engine::InputEvent::Move({800, 400}));
    EXPECT_NEAR(camera_.Camera().X, 1, 1e-4f);
    EXPECT_NEAR(camera_.Camera().Y, 1, 1e-4f);
    Step(0.02f);
    Pointer(engine::InputEvent::Move({800, 450})); // up again: the flick is measured from here
    Step(0.02f);
    // Since the turn at (800, 400) the finger has moved only upwards. Measured from the press at
    // (900, 500), the flick would also carry the 100 pixels sideways and x would glide on from 1.
    Pointer(engine::InputEvent::Up({800, 450}));
    EXPECT_FALSE(drag.Dragging());
    Step(1);
    EXPECT_NEAR(camera_.Camera().X, 1, 1e-3f) << "no sideways motion since the turn";

    // The lock overrides Started() without undoing Start(): once it is lifted, the drag is ready
    // again with no second call.
    drag.SetLockByActs(true);
    EXPECT_FALSE(drag.Started());
    Pointer(engine::InputEvent::Down({900, 500}));
    EXPECT_FALSE(drag.Dragging()) << "a scripted scene holds the map still";
    Pointer(engine::InputEvent::Up({900, 500}));
    drag.SetLockByActs(false);
    EXPECT_TRUE(drag.Started());
}

TEST_F(WorldCameraTest, PinchZoomsWithinTheLimitsAndNeverPastTheBounds) {
    camera_.InitBounds(LocRect(-20, 8, 60, 16), true);
    Show();
    camera_.SetPosition({0, 0, 0});
    peaks::WorldZoomSettings settings;
    settings.DefaultCameraSize = 5.4f;
    // A smaller camera size shows less of the map, so the largest zoom has the smaller number: 5.4
    // / 3.375 = 1.6 and 5.4 / 7.2 = 0.75.
    settings.MaxZoomCamera = 3.375f; // factor 1.6
    settings.MinZoomCamera = 7.2f;   // factor 0.75
    settings.TouchSpeed = 0.5f;
    settings.TouchSensitive = 0.001f;
    settings.IsActive = true;
    peaks::LocZoom zoom;
    zoom.Init(&camera_, settings);
    zoom.Start();
    // Spreading the fingers by 40 pixels: a step of 100 / 40.
    for (int i = 0; i < 40; ++i) zoom.UpdateZoom({960, 540}, 2.5f);
    EXPECT_FLOAT_EQ(camera_.GetSize(), 3.375f) << "zooming in stops at the smallest size";
    // The same number of steps back out overshoots the other end, so this too tests the limit and
    // not the size of a step.
    for (int i = 0; i < 40; ++i) zoom.UpdateZoom({960, 540}, -2.5f);
    // The size is half the height of the view, so 8 is the size at which the view is as high as
    // the field.
    EXPECT_LE(camera_.GetSize(), 8.0f) << "the view never outgrows the field's 16 units of height";
    EXPECT_FLOAT_EQ(camera_.Camera().Height, camera_.GetSize());
    EXPECT_NEAR(camera_.Camera().Width, camera_.GetSize() * 1920 / 1080, 1e-4f);

    const float size = camera_.GetSize();
    settings.IsActive = false;
    // The settings are handed over again because switching IsActive off in the local copy is meant
    // to take effect through Init.
    zoom.Init(&camera_, settings);
    zoom.UpdateZoom({960, 540}, 2.5f);
    EXPECT_FLOAT_EQ(camera_.GetSize(), size) << "an inactive zoom never zooms";
    // The wanted 3.25 is below the smallest size of 3.375, so the limit is returned. The question
    // is answered even while the zoom is inactive.
    EXPECT_FLOAT_EQ(zoom.GetCameraSizeBase(1), 3.375f) << "factor 1 aims at 3.25 within the limits";
}

} // namespace
