// Shows the load screen and the switch guide as the game ships them, from the packed content,
// at the three screen shapes we care about, and writes PNGs to look at (PEAKS_SCREENSHOT_DIR,
// or a temporary folder). Skipped without packed content or without a GL ES 3 context.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "locations/effects/location_switch_effect_guide.h"
#include "locations/load_screen.h"
#include "locations/locations_factory.h"
#include "locations/locations_fixture.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"

namespace {

namespace fs = std::filesystem;
using peaks::LocationId;

// Fixed step for each frame. Waits are counted in these steps and not in real time, so Run(1.5f)
// plays about 90 frames however slow the machine is.
constexpr float kFrame = 1.0f / 60.0f;

// The folder beside the executable's own: for /w/build/bin/t this is /w/build/content. Reading the
// /proc link needs Linux.
fs::path ContentFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

fs::path ShotsFolder() {
    if (const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR")) return dir;
    return fs::temp_directory_path() / "peaks-location-shots";
}

// A half-size copy (each pixel the mean of a 2×2 block); twice over, the pictures stay small.
std::vector<uint8_t> Halve(const std::vector<uint8_t>& rgba, int width, int height) {
    // Sizes are rounded down, so an odd last row or column is dropped.
    std::vector<uint8_t> half(static_cast<size_t>(width / 2) * (height / 2) * 4);
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    // Row 2y + dy and column 2x + dx of the source, four bytes a pixel. With width
                    // 8, x = 1 and y = 1, the block starts at pixel 2 * 8 + 2 = 18, which is byte
                    // 72.
                    for (int dx = 0; dx < 2; ++dx) sum += rgba[((size_t(y) * 2 + dy) * width + x * 2 + dx) * 4 + c];
                }
                half[(size_t(y) * (width / 2) + x) * 4 + c] = static_cast<uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

// A plain function, because the factory is given its address as the maker. The id comes in as an
// argument, so one maker serves both ids registered below.
std::unique_ptr<peaks::Location> MakeTest(LocationId id) {
    return std::make_unique<test::TestLocation>(id);
}

class LocationScreenshots : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        // Skipping in SetUp leaves out the test body, but GoogleTest still calls TearDown.
        if (!fs::exists(ContentFolder() / "resources_common.json")) GTEST_SKIP() << "no packed content";
        const auto [width, height] = GetParam();
        // The width is part of the name and differs between the three shapes, so they do not share
        // a data folder.
        data_ = fs::temp_directory_path() / ("peaks-location-shots-data-" + std::to_string(width));
        fs::create_directories(data_);
        engine::AppOptions options;
        options.width = width;
        options.height = height;
        options.headless = true;
        options.audio = false;
        options.data_dir = data_.string();
        std::string error;
        if (!app_.Init(options, &error)) GTEST_SKIP() << error;
        // The game's own update ends with the tweens; web requests (local files too) complete from
        // the poll.
        renderer_ = std::make_unique<engine::Renderer>();
        if (!renderer_->Init(&error)) GTEST_SKIP() << error;
        engine::Camera::SetScreenSize(glm::vec2(width, height));
        app_.SetUpdateHook(engine::Callback<void()>::Free([] {
            engine::Http::Poll();
            peaks::KivTween::Update();
        }));
        engine::RegisterBuiltinComponentKinds();

        engine::Scene::SetCurrent(&scene_);
        engine::Node* eye = scene_.Root()->CreateChild("Camera");
        eye->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
        camera_ = eye->AddComponent<engine::Camera>();
        // Shoot counts pixels of exactly this colour, so a change here has to be made there too.
        camera_->SetBackground(engine::Color::FromHex("#0E5A7A"));
        peaks::Res::Init(ContentFolder().string() + "/", "1", camera_);
        bool ready = false;
        peaks::Res::Assets().LoadSettings("resources_common", false,
                                          peaks::ResAssetsDict::Done::Free([&ready] { ready = true; }), nullptr);
        // The load completes from the poll inside a frame, so frames have to run for ready to turn
        // true. The limit of 120 frames, two seconds of game time, keeps a load that does not
        // finish from hanging the test.
        for (int i = 0; i < 120 && !ready; ++i) app_.Frame(kFrame, false);
        ASSERT_TRUE(ready);

        engine::Node* ui = scene_.Root()->CreateChild("Interface");
        ui->AddComponent<engine::RectTransform>();
        auto* canvas = ui->AddComponent<engine::Canvas>();
        canvas->SetWorldCamera(camera_);
        canvas->SetPlaneDistance(1);
        // An earlier game is taken down first, and the data path is set before Build so that the
        // new one starts with this test's own folder.
        peaks::Game::Teardown();
        peaks::Game::SetDataPath(data_.string());
        peaks::Game::Build();
        peaks::Game::Interfaces().Init(canvas, camera_, ui->CreateChild("Panels"));
        // These two become test locations whose loading the test can hold. The load screen is not
        // registered here, so the real one is shown.
        for (LocationId id : {LocationId::Au18, LocationId::MiniGame}) peaks::LocationsFactory::Register(id, &MakeTest);
        manager_ = std::make_unique<peaks::LocationsManager>();
        manager_->Init(scene_.Root()->CreateChild("Locations"));
    }

    // Runs after a skipped SetUp as well, when manager_ and renderer_ may still be empty; reset
    // does nothing then. Otherwise the order matters: the manager goes before the game and the
    // resources, and the renderer before the application that holds its context.
    void TearDown() override {
        manager_.reset();
        for (LocationId id : {LocationId::Au18, LocationId::MiniGame}) peaks::LocationsFactory::Unregister(id);
        peaks::Game::Teardown();
        // scene_ outlives this function but not the fixture, so the current-scene pointer is
        // cleared if it still points here.
        if (engine::Scene::Current() == &scene_) engine::Scene::SetCurrent(nullptr);
        peaks::Res::Shutdown();
        renderer_.reset(); // while its context is still there
        app_.Shutdown();
        // The crash facts and statistics written on their own thread land before their folder goes.
        engine::files::FinishWrites();
        fs::remove_all(data_);
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) app_.Frame(kFrame, false);
    }
    void Shoot(const std::string& name) {
        const auto [width, height] = GetParam();
        fs::create_directories(ShotsFolder());
        const fs::path path =
            ShotsFolder() / ("location_" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        app_.Frame(kFrame, false);
        engine::FrameCollector collector;
        renderer_->Draw(collector.Collect(scene_), width, height);
        const std::vector<uint8_t> pixels = renderer_->ReadPixels(width, height);
        // Two halvings give a quarter of each side: 1920x1080 becomes 960x540 and then 480x270.
        // The background check below still reads the full-size pixels.
        const std::vector<uint8_t> quarter = Halve(Halve(pixels, width, height), width / 2, height / 2);
        ASSERT_TRUE(engine::WritePng(path.string(), width / 4, height / 4, quarter)) << path;
        // The screen is covered by art, not by the camera's plain background.
        size_t background = 0;
        size_t samples = 0;
        // Looks at one pixel in 97. At 1920x1080 that makes 21378 samples, of which fewer than
        // 1068 may be background.
        for (size_t i = 0; i + 3 < pixels.size(); i += 4 * 97, ++samples) {
            // The three bytes of the camera's background colour set in SetUp. The comparison is
            // exact, so blended pixels do not count as background.
            background += pixels[i] == 0x0E && pixels[i + 1] == 0x5A && pixels[i + 2] == 0x7A;
        }
        EXPECT_LT(background, samples / 20) << name;
    }

    engine::Application app_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Scene scene_;
    engine::Camera* camera_ = nullptr;
    std::unique_ptr<peaks::LocationsManager> manager_;
    fs::path data_;
};

TEST_P(LocationScreenshots, LoadScreenAndTheGuideMidway) {
    auto* load = static_cast<peaks::LoadScreen*>(manager_->FindOrCreate(LocationId::LoadScreen));
    manager_->Goto(LocationId::LoadScreen);
    Run(0.5f);
    ASSERT_EQ(manager_->Current(), load);
    ASSERT_TRUE(load->GameObject());
    load->GotoProgress(0.62f);
    // Gives the bar time to glide to 0.62 before the picture is taken.
    Run(1.5f);
    Shoot("load_screen");

    // Into a mini-game from an ordinary location: the guide with its help picture, the bar
    // following a load that is still going.
    manager_->Goto(LocationId::Au18);
    Run(1);
    auto* mini_game = static_cast<test::TestLocation*>(manager_->FindOrCreate(LocationId::MiniGame));
    // Set before Goto, so the load stays open until FinishLoading and the guide is still up when
    // the picture is taken.
    mini_game->hold_loading = true;
    manager_->Goto(LocationId::MiniGame);
    Run(0.6f);
    mini_game->progress = 0.45f;
    Run(1.0f);
    Shoot("switch_guide");
    mini_game->FinishLoading();
    // With the load finished the switch can end, and two seconds are enough for the mini-game to
    // become the current location.
    Run(2);
    EXPECT_EQ(manager_->Current(), mini_game);
}

// Shapes of 16:9, 20:9 and 4:3 at the same height. The sides divide by 4, so the two halvings drop
// no pixels.
INSTANTIATE_TEST_SUITE_P(Shapes, LocationScreenshots,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080}));

} // namespace
