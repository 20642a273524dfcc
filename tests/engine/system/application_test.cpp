/*
 * Drives the application frame by frame without a visible window and checks what a frame does and
 * in which order: the update hook, then the routines, then the scene. The fixture starts the
 * application, puts a Host node into the current scene and connects the hooks to it; Host and
 * Recorder write into a shared journal that the tests compare. Input and window changes are pushed
 * first and take effect when Frame runs, so a test pushes, runs a frame and then looks. The last
 * test uses no fixture, because it needs a start that may fail.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/files.h"
#include "engine/base/routine.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/system/application.h"
#include "engine/system/frame_time.h"
#include "support/log_capture.h"

namespace {

using engine::Application;
using engine::Callback;
using engine::Routine;
using engine::Routines;

constexpr float kFrame = 1.0f / 60.0f;

// The components and the host have no link to the fixture, so they write through this pointer. It
// is valid only between SetUp and TearDown.
std::vector<std::string>* journal = nullptr;

struct Recorder : engine::Component {
    void Update(float) override { journal->push_back("scene"); }
};

struct Host : engine::Node {
    using Node::Node;
    int pauses = 0;
    int resumes = 0;
    bool throw_in_update = false;
    void OnUpdate() {
        // Written before the throw, so the journal shows that the hook was entered even when it
        // fails.
        journal->push_back("update");
        if (throw_in_update) throw std::runtime_error("bad update");
    }
    void OnPause(bool paused) { (paused ? pauses : resumes) += 1; }
    // Never ends by itself: it writes one entry each time it is resumed and then waits for the
    // next frame. It uses the host's members, so it must be cleared before the host goes.
    Routine Tick() {
        for (;;) {
            journal->push_back("routine");
            co_await engine::NextFrame();
        }
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &entries_;
        // The process id keeps test programs that run side by side out of each other's folder.
        data_ = std::filesystem::temp_directory_path() / ("peaks-app-test-" + std::to_string(::getpid()));
        engine::AppOptions options;
        options.headless = true;
        options.width = 320;
        options.height = 200;
        options.data_dir = data_.string();
        std::string error;
        ASSERT_TRUE(app_.Init(options, &error)) << error;
        engine::Scene::SetCurrent(&scene_);
        // The scene takes ownership; host_ is a borrowed pointer that stays good as long as the
        // node is in scene_.
        host_ = static_cast<Host*>(scene_.Root()->AddChild(std::make_unique<Host>("host")));
        host_->AddComponent<Recorder>();
        app_.SetUpdateHook({host_, &Host::OnUpdate});
        app_.SetPauseHook({host_, &Host::OnPause});
    }
    void TearDown() override {
        // Routines go first, while the host they belong to still exists; the journal pointer is
        // dropped last, after the shutdown, as code running until then may still write to it.
        Routines::Clear();
        engine::Scene::SetCurrent(nullptr);
        app_.Shutdown();
        std::filesystem::remove_all(data_);
        journal = nullptr;
    }

    std::vector<std::string> entries_;
    std::filesystem::path data_;
    Application app_;
    engine::Scene scene_;
    Host* host_ = nullptr;
};

TEST_F(ApplicationTest, FrameRunsUpdateThenRoutinesThenScene) {
    Routines::Start(host_, host_->Tick());
    // Drops anything written while the routine was started, so the comparison covers the one frame
    // alone.
    entries_.clear();
    long long frames = engine::FrameTime::FrameCount();
    app_.Frame(kFrame, false);
    EXPECT_EQ(entries_, (std::vector<std::string>{"update", "routine", "scene"}));
    EXPECT_EQ(engine::FrameTime::FrameCount(), frames + 1);
    EXPECT_TRUE(std::filesystem::is_directory(data_));
}

TEST_F(ApplicationTest, EscapedExceptionIsLoggedCountedAndTheFrameGoesOn) {
    test::LogCapture log;
    host_->throw_in_update = true;
    app_.Frame(kFrame, false);
    EXPECT_EQ(app_.EscapedExceptions(), 1u);
    EXPECT_TRUE(log.Contains("bad update"));
    // The exception ends only the update hook; the scene is still updated in the same frame. No
    // routine was started, so none is listed.
    EXPECT_EQ(entries_, (std::vector<std::string>{"update", "scene"}));
}

TEST_F(ApplicationTest, PauseIsDeliveredOncePerChangeAndClosingPausesFirst) {
    app_.PushWindowChange(Application::WindowChange::Minimise);
    app_.Frame(kFrame, false);
    // Already paused by the frame above, so the count stays at 1.
    app_.DeliverPause(true); // a second report of the same state
    EXPECT_EQ(host_->pauses, 1);
    app_.PushWindowChange(Application::WindowChange::Restore);
    app_.Frame(kFrame, false);
    EXPECT_EQ(host_->resumes, 1);

    app_.PushWindowChange(Application::WindowChange::Close);
    app_.Frame(kFrame, false);
    // The window was restored before, so closing is a new change to paused: the second pause
    // arrives together with the request to quit.
    EXPECT_EQ(host_->pauses, 2);
    EXPECT_TRUE(app_.QuitRequested());
}

TEST_F(ApplicationTest, QuitByTheGameSkipsThePause) {
    app_.Quit();
    app_.Frame(kFrame, false);
    EXPECT_EQ(host_->pauses, 0);
    EXPECT_TRUE(app_.QuitRequested());
}

TEST_F(ApplicationTest, SigtermSavesThroughAPauseAndQuits) {
    // The signal is handled before raise returns, and the frame then acts on it. With no handler
    // installed, the default action would end the test program here.
    std::raise(SIGTERM);
    app_.Frame(kFrame, false);
    EXPECT_EQ(host_->pauses, 1);
    EXPECT_TRUE(app_.QuitRequested());
}

TEST_F(ApplicationTest, PressAndReleaseNeverShareAFrame) {
    app_.PushPointer(10, 10, true);
    app_.PushPointer(10, 10, false);
    app_.PushKey("Escape", true);
    app_.Frame(kFrame, false);
    // The press is taken in the first frame. The release waits, and Escape waits behind it
    // although it is another button, so that events keep their order: two are held.
    EXPECT_EQ(app_.HeldEvents(), 2u); // the release, and what came after it
    app_.Frame(kFrame, false);
    EXPECT_EQ(app_.HeldEvents(), 0u);
    EXPECT_FALSE(app_.PushKey("NoSuchKey", true));
}

// A press held when the window loses the focus is let go: its release goes to the other window.
TEST_F(ApplicationTest, LosingTheFocusLetsGoOfAHeldPress) {
    app_.PushPointer(10, 10, true);
    app_.Frame(kFrame, false);
    ASSERT_TRUE(engine::Input::ButtonHeld(0));
    // Goes through SDL's own queue, as a real loss of focus would, instead of the application's
    // push methods.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    app_.Frame(kFrame, false);
    // A second frame leaves room for a release that is held back by one frame.
    app_.Frame(kFrame, false);
    EXPECT_FALSE(engine::Input::ButtonHeld(0));
}

TEST_F(ApplicationTest, CapturedFrameIsWrittenAsPng) {
    // Nothing has been captured yet, so there is nothing to write and the call reports failure.
    EXPECT_FALSE(app_.SaveScreenshot((data_ / "none.png").string()));
    app_.CaptureNextFrame();
    app_.Frame(kFrame, true);
    // Four bytes for each of 320 by 200 pixels, 256000 in all; index 3 below is the alpha of the
    // first pixel.
    ASSERT_EQ(app_.CapturedPixels().size(), 320u * 200u * 4u);
    EXPECT_EQ(app_.CapturedPixels()[3], 255); // an opaque frame
    auto path = data_ / "shot.png";
    ASSERT_TRUE(app_.SaveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_GE(app_.MeasureFloor(), 0.0);
    EXPECT_FLOAT_EQ(app_.SafeArea().width, 320.0f);
}

// The settings store and the device's id are kept in the data folder that the game was given.
TEST_F(ApplicationTest, DataFolderServicesLiveInTheDataFolder) {
    EXPECT_EQ(engine::files::DataRoot(), data_.string());
    EXPECT_EQ(engine::Services::Store().Path(), (data_ / "settings.json").string());
    engine::Services::Store().SetInt("Volume", 7);
    // The file must exist right after the set, without the store being closed or told to save.
    EXPECT_TRUE(std::filesystem::exists(data_ / "settings.json"));
    const std::string id = engine::Services::Device().UniqueId();
    EXPECT_EQ(id.size(), 32u);
    engine::DeviceInfo again(data_.string());
    EXPECT_EQ(again.UniqueId(), id) << "the id is kept in the data folder";
    // The services outlive this test, so they are put back before TearDown removes the folder they
    // write to.
    engine::Services::ResetAll();
}

// Without a desktop SDL would fall back to drawing into memory; the game must say there is no
// display instead of running with nothing to see.
TEST(ApplicationStart, NoDesktopIsReportedPlainly) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // The value is copied before unsetenv can invalidate it, and the optional keeps a variable
        // that was unset apart from one that was empty.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    Application app;
    engine::AppOptions options;
    options.audio = false;
    std::string error;
    const bool opened = app.Init(options, &error);
    app.Shutdown();
    // Restored before anything is checked, so that neither a skip nor a failure leaves later tests
    // without a display.
    for (const auto& [name, value] : saved) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
    }
    if (opened) GTEST_SKIP() << "this machine draws straight to its screen";
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with these words.
    EXPECT_EQ(error.rfind("no display", 0), 0u) << error;
}

} // namespace
