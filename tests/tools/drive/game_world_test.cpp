/*
 * Checks GameWorld against a real scene holding a camera, a sprite and a canvas with one button.
 * Some tests ask the world directly for rectangles, texts, locks and services; others play scripts
 * through a Driver, whose taps go through the event system to the Clicker on the button. Input,
 * event system and services are shared by the whole process, so SetUp and TearDown reset them
 * around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "driver.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "script.h"
#include "scripted/tutorials/tutorial_blocker.h"
#include "world.h"

// The drive tool's answers from a real scene: where canvas rectangles and sprites show, and
// taps that travel the real input path to a button.
namespace {

// Counts the clicks that arrive at its node, so a test can tell a tap that landed from one that
// missed.
struct Clicker : engine::Component, engine::PointerHandler {
    int clicks = 0;
    void OnPointerClick(const engine::PointerEvent&) override { ++clicks; }
};

engine::SpritePtr WhiteSprite() {
    // Two by two pixels of four bytes, all 255: opaque white.
    auto texture = std::make_shared<engine::Texture>("white", 2, 2, std::vector<uint8_t>(2 * 2 * 4, 255));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    // At this size the sprite covers one world unit, which the rectangle test counts on.
    sprite->size = {100, 100};
    return sprite;
}

// On the canvas the position is measured from the middle with y upwards, so {0, -300} lies below
// the centre.
engine::Node* Rect(engine::Node* parent, const char* name, glm::vec2 size, glm::vec2 position) {
    engine::Node* node = parent->CreateChild(name);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return node;
}

void ExpectRect(const std::optional<engine::ScreenRect>& got, engine::ScreenRect want) {
    // Leaves this helper when there is no rectangle, before got is dereferenced; the calling test
    // goes on.
    ASSERT_TRUE(got);
    constexpr float kPixel = 0.01f;
    EXPECT_NEAR(got->x, want.x, kPixel);
    EXPECT_NEAR(got->y, want.y, kPixel);
    EXPECT_NEAR(got->width, want.width, kPixel);
    EXPECT_NEAR(got->height, want.height, kPixel);
}

class GameWorldTest : public ::testing::Test {
protected:
    // A 400 by 300 window shows the 1920 by 1080 canvas at 400 / 1920, and 10.8 world units
    // over its 300 pixels.
    static constexpr float kCanvasScale = 400.0f / 1920.0f;
    // About 27.8 pixels for a world unit; kCanvasScale is about 0.208 pixels for a canvas unit.
    static constexpr float kPixelsPerUnit = 300.0f / 10.8f;

    void SetUp() override {
        data_ = std::filesystem::temp_directory_path() / ("peaks-world-test-" + std::to_string(::getpid()));
        engine::AppOptions options;
        options.headless = true;
        options.width = 400;
        options.height = 300;
        options.data_dir = data_.string();
        std::string error;
        ASSERT_TRUE(app_.Init(options, &error)) << error;
        // Clears what an earlier test left behind, such as held input or a switched-off event
        // system.
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Scene::SetCurrent(&scene_);

        engine::Node* eye = scene_.Root()->CreateChild("Camera");
        eye->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetBackground({0.1f, 0.3f, 0.4f, 1});
        engine::Node* card = scene_.Root()->CreateChild("Card");
        // This is the card's centre, so its left and lower edges lie half a unit less, at 1.5 and
        // 0.5.
        card->SetLocalPosition({2, 1, 0});
        card->AddComponent<engine::SpriteRenderer>()->SetSprite(WhiteSprite());

        engine::Node* canvas = scene_.Root()->CreateChild("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas_ = canvas->AddComponent<engine::Canvas>();
        canvas_->SetWorldCamera(camera_);
        button_ = Rect(canvas, "Button", {360, 120}, {0, -300});
        button_->AddComponent<engine::Image>()->SetColor({0.95f, 0.65f, 0.25f, 1});
        clicker_ = button_->AddComponent<Clicker>();
        auto* label = Rect(button_, "Label", {300, 80}, {0, 0})->AddComponent<engine::Text>();
        label->SetText("Deal");
        // The label lies over the middle of the button, where a tap lands. As a raycast target it
        // would be hit in the button's place.
        label->SetRaycastTarget(false);
        // Gives the rectangles their places before the first frame has run.
        canvas_->Layout();

        // What the driver prints is of no interest here; the tests look at errors and at the
        // scene.
        out_ = std::fopen("/dev/null", "w");
        driver_ = std::make_unique<drive::Driver>(app_, world_, 3, out_);
    }
    void TearDown() override {
        // The driver goes first because it was given both the stream and the application, which
        // are closed below.
        driver_.reset();
        std::fclose(out_);
        engine::Scene::SetCurrent(nullptr);
        // Drops the clock and network state a test has put in place, so that the next one starts
        // with the defaults.
        engine::Services::ResetAll();
        app_.Shutdown();
        std::filesystem::remove_all(data_);
    }
    // Returns the parse error, or else the error of the command that failed; an empty string means
    // the script passed.
    std::string Play(const char* text) {
        auto script = drive::ParseScript(text);
        if (!script.error.empty()) return script.error;
        return driver_->Run(script.commands) ? std::string() : driver_->Error();
    }

    std::filesystem::path data_;
    engine::Application app_;
    engine::Scene scene_;
    engine::Camera* camera_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    engine::Node* button_ = nullptr;
    Clicker* clicker_ = nullptr;
    drive::GameWorld world_;
    std::FILE* out_ = nullptr;
    std::unique_ptr<drive::Driver> driver_;
};

TEST_F(GameWorldTest, RectanglesComeFromTheCanvasAndTheSprites) {
    const float w = 360 * kCanvasScale, h = 120 * kCanvasScale;
    // In pixels: 360 by 120 becomes 75 by 25, and 300 down becomes 62.5. The centre is at 200,
    // 87.5, so the rectangle starts at 162.5, 75, counted from the lower left.
    ExpectRect(world_.ScreenRectOf(*button_), {200 - w / 2, 150 - 300 * kCanvasScale - h / 2, w, h});
    // The lower left corner is 1.5 and 0.5 units from the window's centre: about 241.7, 163.9,
    // with sides of about 27.8.
    ExpectRect(world_.ScreenRectOf(*scene_.Root()->Find("Card")),
               {200 + 1.5f * kPixelsPerUnit, 150 + 0.5f * kPixelsPerUnit, kPixelsPerUnit, kPixelsPerUnit});
    // A node with neither a canvas rectangle nor a sprite has no place on the screen.
    EXPECT_FALSE(world_.ScreenRectOf(*scene_.Root()->Find("Camera")));
    EXPECT_EQ(world_.TextOf(*button_->Find("Label")), "Deal");
    // The button has no text of its own, and its child's text is not taken for it.
    EXPECT_EQ(world_.TextOf(*button_), "");

    // Read as the next frame will draw it, also before the canvas has updated again.
    button_->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 300});
    // No Layout or frame comes between the move and the question, so the answer must not rest on
    // the old layout.
    ExpectRect(world_.ScreenRectOf(*button_), {200 - w / 2, 150 + 300 * kCanvasScale - h / 2, w, h});
    // Put back so that the check without a camera can expect the same numbers as the first one.
    button_->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -300});

    // A canvas without a camera maps straight onto the screen.
    canvas_->SetWorldCamera(nullptr);
    canvas_->Layout();
    ExpectRect(world_.ScreenRectOf(*button_), {200 - w / 2, 150 - 300 * kCanvasScale - h / 2, w, h});
}

TEST_F(GameWorldTest, TapReachesTheButtonThroughTheInputPath) {
    // The wait plays six more frames after the release, leaving time for the click to be
    // delivered.
    EXPECT_EQ(Play("until Button\ntap Button\nwait 0.1\n"), "");
    EXPECT_EQ(clicker_->clicks, 1);
    // Beside the button nothing is clicked.
    EXPECT_EQ(Play("tap 20 20\nwait 0.1\n"), "");
    // Still one: the point 20, 20 lies outside the button, which starts at 162.5, 75.
    EXPECT_EQ(clicker_->clicks, 1);

    // Written beside data_, not in it, so TearDown leaves the picture in place.
    const auto shot = std::filesystem::temp_directory_path() / "game_world.png";
    EXPECT_EQ(Play(("shot " + shot.string() + "\n").c_str()), "");
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(GameWorldTest, SwitchedOffInputHoldsUntilBack) {
    engine::EventSystem::SetEnabled(false);
    EXPECT_TRUE(world_.InputLocked());
    // The button is in plain view, so the failure comes from the switched-off input alone.
    EXPECT_NE(Play("until Button\n"), "");
    engine::EventSystem::SetEnabled(true);
    EXPECT_FALSE(world_.InputLocked());
    EXPECT_EQ(Play("until Button\n"), "");
}

// A tutorial's blocker over the whole screen takes the button's taps: until waits for it to go.
TEST_F(GameWorldTest, UntilWaitsWhileATutorialBlockerCoversTheNode) {
    // Added after the button, so it lies above it, and as large as the canvas, so no part of the
    // button stays free.
    engine::Node* blocker = Rect(canvas_->GetNode(), "Blocker", {1920, 1080}, {0, 0});
    blocker->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    blocker->AddComponent<peaks::tutorials::TutorialBlocker>();
    canvas_->Layout();
    // A covered node is not the same as locked input: InputLocked stays false while TakesTaps says
    // no. until needs both to be right and gives one message for either.
    EXPECT_FALSE(world_.InputLocked());
    EXPECT_FALSE(world_.TakesTaps(*button_));
    EXPECT_EQ(Play("until Button\n"), "line 1: Button was not visible with input free after 60 s");
    // Switching the blocker off is enough; it need not leave the scene.
    blocker->SetActive(false);
    EXPECT_TRUE(world_.TakesTaps(*button_));
    EXPECT_EQ(Play("until Button\ntap Button\nwait 0.1\n"), "");
    EXPECT_EQ(clicker_->clicks, 1);
}

TEST_F(GameWorldTest, ClockAndNetworkGoToTheServices) {
    engine::Services::SetClock(std::make_unique<engine::VirtualClock>(1000));
    world_.AdvanceClock(2.5);
    // The clock starts at 1000 ms and moves by 2.5 s: 1000 + 2500 = 3500.
    EXPECT_EQ(engine::Services::Clock().NowMillis(), 3500);
    world_.SetNetwork(false);
    EXPECT_FALSE(engine::Services::Network().InternetReachable());
    world_.SetNetwork(true);
    EXPECT_TRUE(engine::Services::Network().InternetReachable());
}

} // namespace
