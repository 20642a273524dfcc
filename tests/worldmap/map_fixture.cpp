/*
 * Runs the whole game without a window, on its packed content, so that a test can enter a story
 * map and play on it. Open replaces the services, builds the game registry, loads the common
 * resources and sets up the interface; Enter then goes to a map and waits for it. Time moves only
 * through Frame, which runs the app and, by its update hook, the game; the gestures push input
 * events and run frames to have them handled. The registry, services, current scene and location
 * factory are global, so TearDown has to clear them for the next test.
 */
#include "map_fixture.h"

#include <cmath>
#include <cstdlib>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/server_time.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/template.h"
#include "engine/base/routine.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/services/device_info.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "engine/system/frame_time.h"
#include "locations/distributor.h"
#include "locations/locations_factory.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/panels_list.h"
#include "ui/ui_component_kinds.h"
#include "worldmap/location/story_locations.h"

namespace test {

namespace fs = std::filesystem;

namespace {

// The folder is found from the test program's own path, through Linux's /proc, so the working
// directory does not matter: /out/tests/run gives /out/content.
fs::path ContentFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

// Finished requests are polled first, so their answers are there when the game updates in the same
// frame.
void GameFrame() {
    engine::Http::Poll();
    peaks::Game::Update();
}

} // namespace

void MapTest::Open(int width, int height) {
    // GTEST_SKIP returns from this function with open_ still false, so TearDown has nothing to
    // undo.
    if (!fs::exists(ContentFolder() / "resources_common.json")) GTEST_SKIP() << "no packed content";
    width_ = width;
    height_ = height;
    // The process id and the test's name keep tests that run side by side out of each other's
    // saves. Anything left under the same name is removed before use.
    data_ = fs::temp_directory_path() / ("peaks-map-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data_);
    fs::create_directories(data_);
    engine::AppOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.audio = false;
    options.data_dir = data_.string();
    std::string error;
    if (!app_.Init(options, &error)) GTEST_SKIP() << error;
    // From here on TearDown does its full work, even if a later assertion ends this function
    // early.
    open_ = true;
    engine::Camera::SetScreenSize(glm::vec2(width, height));
    engine::Services::SetDevice(std::make_unique<engine::DeviceInfo>(data_.string()));
    // A virtual clock with a fixed start gives each test the same date, whatever the machine says.
    engine::Services::SetClock(std::make_unique<engine::VirtualClock>(1767225600000));
    // The game starts out offline. A test that needs the content server switches the network on
    // itself.
    engine::Services::Network().SetOverride(false);
    engine::Services::SetStore(std::make_unique<engine::SettingsStore>((data_ / "settings.json").string()));
    engine::FrameTime::Reset();
    // A registry left from earlier use goes before the new one is built, and the data path is set
    // in between so that Build already finds it.
    peaks::Game::Teardown();
    peaks::Game::SetDataPath(data_.string());
    peaks::Game::Build();
    peaks::Game::ServerTime().Start(std::string());
    // The hook for a derived fixture: the services and the registry exist by now, but no content
    // has been loaded.
    BeforeContent();
    // The interface's stand-ins may make a mouse of their own on first use, and take the input
    // locks with it; they are woken first (a panel list asks them for its sounds) so that the
    // registry's mouse has the last word.
    (void)peaks::PanelsList("MapTestWarmUp", true).GetIdsToLoad();
    peaks::Game::Mouse().Init();
    // The hook has to be in place before the loading loop below, whose frames poll the requests
    // and update the game.
    app_.SetUpdateHook(engine::Callback<void()>::Free(&GameFrame));
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterUiComponentKinds();

    engine::Scene::SetCurrent(&scene_);
    engine::Node* eye = scene_.Root()->CreateChild("Camera");
    eye->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
    interface_camera_ = eye->AddComponent<engine::Camera>();
    interface_camera_->SetOrthographic(true);
    peaks::Res::Init(ContentFolder().string() + "/", "1", interface_camera_);
    bool ready = false;
    peaks::Res::Assets().LoadSettings("resources_common", false,
                                      peaks::ResAssetsDict::Done::Free([&ready] { ready = true; }), nullptr);
    // Loading finishes over several frames. The cap turns a load that never ends into a failed
    // assertion instead of a hang.
    for (int i = 0; i < 120 && !ready; ++i) app_.Frame(kFrame, false);
    ASSERT_TRUE(ready);
    engine::Node* ui = scene_.Root()->CreateChild("Canvas");
    ui->AddComponent<engine::RectTransform>();
    auto* canvas = ui->AddComponent<engine::Canvas>();
    canvas->SetWorldCamera(interface_camera_);
    canvas->SetPlaneDistance(1);
    // The HUD and the popups are drawn by the interface's canvas, over the whole screen.
    engine::Node* panels = ui->CreateChild("Panels");
    auto* panels_rect = panels->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the panels over the whole canvas,
    // also after a resize.
    panels_rect->SetAnchors({0, 0}, {1, 1});
    panels_rect->SetSizeDelta({0, 0});
    peaks::Game::Interfaces().Init(canvas, interface_camera_, panels);
    // The story maps are registered with the global factory, and TearDown takes them out again.
    peaks::RegisterStoryLocations();
    peaks::Game::Locations().Init(scene_.Root()->CreateChild("Locations"));
}

void MapTest::TearDown() {
    if (!open_) return;
    // The map on screen leaves it as it would for another location, while the registry that its
    // panels and input speak to is still there.
    if (peaks::Location* current = peaks::Game::Locations().Current()) {
        current->Stop();
        current->RemoveFromScene();
        // Half a second of frames lets whatever the leaving started run on before the registry
        // goes.
        Run(0.5f);
    }
    peaks::Game::Teardown();
    peaks::LocationsFactory::Unregister(peaks::LocationId::Au18);
    peaks::LocationsFactory::Unregister(peaks::LocationId::Au19);
    engine::Routines::Clear();
    // scene_ belongs to the fixture, so the global pointer must not outlive it.
    if (engine::Scene::Current() == &scene_) engine::Scene::SetCurrent(nullptr);
    peaks::Res::Shutdown();
    engine::Input::Reset();
    app_.Shutdown();
    engine::Services::ResetAll();
    // The crash facts and statistics written on their own thread land before their folder goes.
    engine::files::FinishWrites();
    fs::remove_all(data_);
}

peaks::StoryLocation* MapTest::Enter(peaks::LocationId id) {
    auto& locations = peaks::Game::Locations();
    locations.Goto(id);
    // At most 600 frames. Running out is not an error in itself: the check after the loop looks
    // only at which map is current.
    for (int i = 0; i < 600; ++i) {
        Frame();
        // Started, and what the map shows on entering is done: the panels have appeared.
        if (locations.Current() && locations.Current()->Id() == id && !locations.Effect() &&
            !peaks::Game::Distributor().IsDistributing)
            break;
    }
    auto* map = dynamic_cast<peaks::StoryLocation*>(locations.Current());
    // This expectation does not stop the test, and the result is null if the current location is
    // no story map, so callers assert on it.
    EXPECT_TRUE(map && map->Id() == id) << "the map did not start";
    return map;
}

void MapTest::Frame(bool draw) {
    app_.Frame(kFrame, draw);
}

void MapTest::Run(float seconds, bool draw) {
    // Runs whole frames, so the time is rounded up; zero or less runs none.
    for (float t = 0; t < seconds; t += kFrame) Frame(draw);
}

void MapTest::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    // The pointer is brought to the start before the press, so the press does not count as a jump
    // from its last place.
    engine::Input::Push(engine::InputEvent::Move(from));
    engine::Input::Push(engine::InputEvent::Down(from, 0));
    Frame();
    for (int i = 1; i <= frames; ++i) {
        // Each step gets a frame of its own: from x 100 to 200 in 4 frames, the pointer passes
        // 125, 150, 175 and 200.
        engine::Input::Push(engine::InputEvent::Move(from + (to - from) * (float(i) / float(frames))));
        Frame();
    }
    engine::Input::Push(engine::InputEvent::Up(to, 0));
    Frame();
}

void MapTest::Wheel(glm::vec2 at, float notches) {
    // One notch a frame, as a wheel turns.
    engine::Input::Push(engine::InputEvent::Move(at));
    Frame();
    // Only the sign and the number of steps come from notches: 2.5 sends three whole notches up,
    // -2 two down, and 0 none.
    const float step = notches > 0 ? 1.0f : -1.0f;
    for (float done = 0; done < std::abs(notches); ++done) {
        engine::Input::Push(engine::InputEvent::Scroll(step));
        Frame();
    }
    // Time for a zoom set off by the wheel to settle before the test looks at it.
    Run(0.5f);
}

void MapTest::Resize(int width, int height) {
    app_.ResizeWindow(width, height);
    // Shoot uses these to check and index the captured pixels, so they have to follow the window.
    width_ = width;
    height_ = height;
    Frame();
}

void MapTest::Shoot(const std::string& name) {
    const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
    const fs::path folder = dir ? fs::path(dir) : fs::temp_directory_path() / "peaks-map-shots";
    fs::create_directories(folder);
    // The capture is asked for first and filled by the next drawn frame.
    app_.CaptureNextFrame();
    Frame(true);
    const std::vector<uint8_t>& pixels = app_.CapturedPixels();
    ASSERT_EQ(pixels.size(), size_t(width_) * height_ * 4);
    // Half size keeps the pictures small and still shows every detail that matters.
    std::vector<uint8_t> half(size_t(width_ / 2) * (height_ / 2) * 4);
    // Each pixel of the small picture is the average of a 2 x 2 block, channel by channel. With an
    // odd width or height the last column or row is left out: 5 pixels give 2.
    for (int y = 0; y < height_ / 2; ++y)
        for (int x = 0; x < width_ / 2; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) sum += pixels[((size_t(y) * 2 + dy) * width_ + x * 2 + dx) * 4 + c];
                // Four bytes add up to at most 1020, so the average fits a byte again.
                half[(size_t(y) * (width_ / 2) + x) * 4 + c] = static_cast<uint8_t>(sum / 4);
            }
    // The name carries the full window size, not the halved one, so shots of one scene at several
    // sizes stay apart.
    const fs::path path = folder / (name + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png");
    ASSERT_TRUE(engine::WritePng(path.string(), width_ / 2, height_ / 2, half)) << path;
}

} // namespace test
