/*
 * Plays short scripts through the real Driver on a headless 400 by 300 application and checks the
 * error, the printed output and the number of frames used. FakeWorld answers the driver's
 * questions about places, texts and locked input from plain maps and frame numbers, while the Game
 * node receives the application's update and pause hooks. Play parses and runs one script. Calls
 * within a test share the application, the frame counter and the output stream, so the tests
 * compare with a starting count or cut off earlier output.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "driver.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/frame_time.h"
#include "script.h"
#include "world.h"

namespace {

using drive::Driver;
using engine::FrameTime;

// Screen places and texts by node name, as the canvas and the texts would report them.
struct FakeWorld : drive::World {
    std::map<std::string, engine::ScreenRect> rects;
    std::map<std::string, std::string> texts;
    // This and the next field are absolute frame numbers, not delays: a test adds to the present
    // FrameCount. Zero means no lock and no late showing.
    long long locked_until_frame = 0;
    long long shows_from_frame = 0; // rects appear from this frame on
    double clock = 0;
    bool network = true;

    std::optional<engine::ScreenRect> ScreenRectOf(const engine::Node& node) override {
        // Before that frame no node has a place, whatever rects holds.
        if (FrameTime::FrameCount() < shows_from_frame) return std::nullopt;
        auto found = rects.find(node.Name());
        if (found == rects.end()) return std::nullopt;
        return found->second;
    }
    std::string TextOf(const engine::Node& node) override {
        auto found = texts.find(node.Name());
        return found == texts.end() ? std::string() : found->second;
    }
    // The named frame is the first free one: with 90, frame 89 is locked and frame 90 is not.
    bool InputLocked() override { return FrameTime::FrameCount() < locked_until_frame; }
    void AdvanceClock(double seconds) override { clock += seconds; }
    void SetNetwork(bool reachable) override { network = reachable; }
};

// Stands in for the game at the application's hooks. A test sets a field, and the next update
// throws, sleeps or works accordingly.
struct Game : engine::Node {
    using Node::Node;
    int pauses = 0;
    int resumes = 0;
    bool explode = false;
    int slow_frame_ms = 0; // the next update waits this long
    int busy_frame_ms = 0; // the next update works this long on the processor
    void Update() {
        if (explode) throw std::runtime_error("boom");
        // exchange clears the field as it reads it, so a single frame is slow. Sleeping costs
        // clock time but hardly any processor time.
        if (slow_frame_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(std::exchange(slow_frame_ms, 0)));
        if (busy_frame_ms > 0) {
            const double until = ThreadMilliseconds() + std::exchange(busy_frame_ms, 0);
            // Spins on the thread's own processor time rather than the wall clock, so time when
            // the thread is not scheduled does not count towards the wanted work.
            while (ThreadMilliseconds() < until) {
            }
        }
    }
    static double ThreadMilliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        // Seconds and nanoseconds become milliseconds: 2 s and 500,000,000 ns give 2500.
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    void OnPause(bool paused) { (paused ? pauses : resumes) += 1; }
};

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of one another's folder.
        data_ = std::filesystem::temp_directory_path() / ("peaks-drive-test-" + std::to_string(::getpid()));
        engine::AppOptions options;
        options.headless = true;
        options.width = 400;
        options.height = 300;
        options.data_dir = data_.string();
        std::string error;
        ASSERT_TRUE(app_.Init(options, &error)) << error;
        engine::Scene::SetCurrent(&scene_);
        // The scene owns the node; game_ merely points at it and is good while scene_ lives.
        game_ = static_cast<Game*>(scene_.Root()->AddChild(std::make_unique<Game>("Game")));
        auto* canvas = scene_.Root()->CreateChild("Canvas");
        canvas->CreateChild("Button")->CreateChild("Label");
        canvas->CreateChild("Hidden");
        scene_.Root()->CreateChild("Offscreen");
        // Hidden gets a rectangle inside the window, so what hides it is its inactive state alone.
        // Offscreen is active, but starts at 500, beyond the 400 by 300 window.
        world_.rects = {{"Canvas", {0, 0, 400, 300}},
                        {"Button", {100, 50, 200, 60}},
                        {"Label", {110, 60, 180, 40}},
                        {"Hidden", {0, 0, 10, 10}},
                        {"Offscreen", {500, 500, 10, 10}}};
        world_.texts = {{"Label", "Tap me"}};
        canvas->Find("Hidden")->SetActive(false);
        app_.SetUpdateHook({game_, &Game::Update});
        app_.SetPauseHook({game_, &Game::OnPause});
        // The stream allocates and grows the buffer itself; out_text_ and out_size_ are up to date
        // only after a flush or a close.
        out_ = open_memstream(&out_text_, &out_size_);
        driver_ = std::make_unique<Driver>(app_, world_, 7, out_);
    }
    void TearDown() override {
        // The driver was given out_, so it goes before the stream closes. The buffer is freed
        // after the close, since closing may still write to it, and it is the caller's to free.
        driver_.reset();
        std::fclose(out_);
        std::free(out_text_);
        engine::Scene::SetCurrent(nullptr);
        app_.Shutdown();
        std::filesystem::remove_all(data_);
    }

    // Runs a script; returns the driver's error (empty when it passed).
    std::string Play(const char* text) {
        auto script = drive::ParseScript(text);
        // A script that does not parse is not run at all; its error comes back in the same way as
        // a failed command's.
        if (!script.error.empty()) return script.error;
        return driver_->Run(script.commands) ? std::string() : driver_->Error();
    }
    std::string Output() {
        // The flush brings the pointer and size up to date. The text holds everything printed
        // since SetUp, not just by the last Play.
        std::fflush(out_);
        return std::string(out_text_, out_size_);
    }

    std::filesystem::path data_;
    engine::Application app_;
    engine::Scene scene_;
    Game* game_ = nullptr;
    FakeWorld world_;
    std::FILE* out_ = nullptr;
    char* out_text_ = nullptr;
    size_t out_size_ = 0;
    std::unique_ptr<Driver> driver_;
};

TEST_F(DriverTest, WaitRunsSixtyFramesASecond) {
    long long start = FrameTime::FrameCount();
    EXPECT_EQ(Play("wait 2\nwait 0.5\n"), "");
    // 2 * 60 + 0.5 * 60 = 150 frames.
    EXPECT_EQ(FrameTime::FrameCount() - start, 150);
}

TEST_F(DriverTest, TreePrintsVisibleNodesWithRectanglesAndTexts) {
    EXPECT_EQ(Play("tree\n"), "");
    // Game is left out because it has no rectangle, Hidden because it is inactive. Offscreen is
    // listed: tree asks for a rectangle, not for one within the window, unlike tap.
    EXPECT_EQ(Output(),
              "Canvas 0 0 400 300\n"
              "Canvas/Button 100 50 200 60\n"
              "Canvas/Button/Label 110 60 180 40 \"Tap me\"\n"
              "Offscreen 500 500 10 10\n");
}

TEST_F(DriverTest, NodesAreFoundByNameOrPathEndAndMustBeOnScreen) {
    EXPECT_EQ(Play("tap Button\ntap Canvas/Button\ntap Button/Label\n"), "");
    EXPECT_EQ(Play("tap Hidden\n"), "line 1: no visible node Hidden");
    EXPECT_EQ(Play("wait 1\ntap Offscreen\n"), "line 2: no visible node Offscreen");
    // A path end must match whole names: the letters fit the end of Canvas/Button, but anvas is no
    // node's name.
    EXPECT_EQ(Play("tap anvas/Button\n"), "line 1: no visible node anvas/Button");
}

TEST_F(DriverTest, ExpectComparesTheTextANodeShows) {
    EXPECT_EQ(Play("expect Label Tap me\n"), "");
    EXPECT_EQ(Play("expect Button/Label Tapped\n"), "line 1: Button/Label shows \"Tap me\", not \"Tapped\"");
    EXPECT_EQ(Play("expect Hidden Tap me\n"), "line 1: no visible node Hidden");
    // absent passes on an inactive node, the same state that makes expect fail above.
    EXPECT_EQ(Play("absent Hidden\n"), "");
    EXPECT_EQ(Play("absent Button/Label\n"), "line 1: Button/Label is still shown");
}

TEST_F(DriverTest, TapPressesAndReleasesOnSeparateFrames) {
    long long start = FrameTime::FrameCount();
    EXPECT_EQ(Play("tap 10 10\n"), "");
    // One frame for the press and one for the release, with no input event left waiting
    // afterwards.
    EXPECT_EQ(FrameTime::FrameCount() - start, 2);
    EXPECT_EQ(app_.HeldEvents(), 0u);
}

TEST_F(DriverTest, UntilWaitsForTheNodeAndFreeInputThenGivesUpAfterAMinute) {
    long long start = FrameTime::FrameCount();
    world_.shows_from_frame = start + 30;
    world_.locked_until_frame = start + 90;
    EXPECT_EQ(Play("until Button\n"), "");
    // The node shows at start + 30 but input is free at start + 90, so the later of the two ends
    // the wait.
    EXPECT_EQ(FrameTime::FrameCount(), start + 90);

    start = FrameTime::FrameCount();
    EXPECT_EQ(Play("until Nowhere\n"), "line 1: Nowhere was not visible with input free after 60 s");
    // Giving up after 60 s at 60 frames a second takes 3600 frames.
    EXPECT_EQ(FrameTime::FrameCount() - start, 3600);
}

TEST_F(DriverTest, WorldCommandsReachTheGame) {
    EXPECT_EQ(Play("clock +90\nclock +10\nnetwork off\npause\npause\nresume\n"), "");
    // Steps add up: 90 + 10 = 100.
    EXPECT_DOUBLE_EQ(world_.clock, 100);
    EXPECT_FALSE(world_.network);
    // The second pause finds the game paused already and does not reach the hook again.
    EXPECT_EQ(game_->pauses, 1);
    EXPECT_EQ(game_->resumes, 1);
}

TEST_F(DriverTest, InputCommandsRunAndUnknownKeysFail) {
    EXPECT_EQ(Play("drag 10 10 300 200\nwheel -2\nkey Escape\ntype Привет\n"), "");
    EXPECT_EQ(Play("key Flux\n"), "line 1: unknown key Flux");
}

TEST_F(DriverTest, EscapedExceptionFailsTheCommand) {
    EXPECT_EQ(Play("wait 0.1\n"), "");
    game_->explode = true;
    // explode stays set, so the first command that plays a frame fails, and the error names its
    // line.
    EXPECT_EQ(Play("wait 0.1\nwait 0.1\n"), "line 1: an exception escaped (see the log)");
}

TEST_F(DriverTest, ShotWritesAPngAndReportsAFileItCannotWrite) {
    auto path = data_ / "shot.png";
    EXPECT_EQ(Play(("shot " + path.string() + "\n").c_str()), "");
    // file_size throws when the file is missing, so this also checks that it exists.
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(Play("shot /no/such/folder/shot.png\n"), "line 1: cannot write /no/such/folder/shot.png");
    // A minimised window draws nothing, so there is nothing to write.
    EXPECT_EQ(Play(("pause\nshot " + path.string() + "\n").c_str()),
              "line 2: nothing is drawn while the game is paused");
}

TEST_F(DriverTest, MonkeyFailsWhenInputStaysLocked) {
    EXPECT_EQ(Play("monkey 20\n"), "");
    // Far beyond the 3600 frames the driver waits, so the lock cannot end by itself first.
    world_.locked_until_frame = FrameTime::FrameCount() + 10'000;
    EXPECT_EQ(Play("monkey 5\n"), "line 1: input stayed locked for 60 s");
}

TEST_F(DriverTest, BenchPrintsOneLineOfFigures) {
    EXPECT_EQ(Play("bench 0.5\n"), "");
    std::string line = Output();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    // The first line break is also the last character, so exactly one line was printed.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    for (const char* key : {"cpu_ms_p50", "cpu_ms_p99", "frame_ms_p50", "floor_ms_p50", "draw_calls", "cpu_ms_worst",
                            "thread_cpu_ms_worst", "rss_mb", "rss_peak_mb"}) {
        EXPECT_NE(line.find(std::string("\"") + key + "\":"), std::string::npos) << key;
    }
}

// The worst frame is of the frames played between two lines, and only of those. By the clock it
// counts a frame that waits; by the game thread's processor time only one that works.
TEST_F(DriverTest, BenchTellsTheWorstFramePlayedSinceTheLineBefore) {
    auto worst = [](const std::string& line, const std::string& name) {
        // The opening quote is part of the key: without it cpu_ms_worst would also be found inside
        // thread_cpu_ms_worst. stod then reads up to the first character that is not part of the
        // number.
        const std::string key = "\"" + name + "\":";
        return std::stod(line.substr(line.find(key) + key.size()));
    };
    EXPECT_EQ(Play("wait 0.1\n"), "");
    game_->slow_frame_ms = 40;
    EXPECT_EQ(Play("wait 0.1\nbench 0.1\n"), "");
    const std::string first = Output();
    EXPECT_GE(worst(first, "cpu_ms_worst"), 40.0);
    // The 40 ms were slept, so the clock's figure holds them and the processor's does not.
    EXPECT_LT(worst(first, "thread_cpu_ms_worst"), 20.0);
    game_->busy_frame_ms = 40;
    EXPECT_EQ(Play("wait 0.1\nbench 0.1\n"), "");
    // Output accumulates, so the part already read is cut off to leave the new line.
    const std::string second = Output().substr(first.size());
    EXPECT_GE(worst(second, "cpu_ms_worst"), 40.0);
    EXPECT_GE(worst(second, "thread_cpu_ms_worst"), 40.0);
    EXPECT_EQ(Play("wait 0.1\nbench 0.1\n"), "");
    const std::string third = Output().substr(first.size() + second.size());
    // With no slow frame since the second line, its 40 ms must be gone from both figures.
    EXPECT_LT(worst(third, "cpu_ms_worst"), 40.0);
    EXPECT_LT(worst(third, "thread_cpu_ms_worst"), 40.0);
}

} // namespace
