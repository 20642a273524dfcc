#include <gtest/gtest.h>

#include <zip.h>
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/dict_utils.h"

#include <fstream>

#include "content/resources/res.h"
#include "content/resources/res_cache.h"
#include "content/server/service_config.h"
#include "core/entry/main.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "core/startup/first_loader.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "engine/assets/bundle_cache.h"
#include "events/adventures_manager.h"
#include "game_fixture.h"
#include "local_server.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "popups/shop/lost_connection_popup.h"

using peaks::Game;
using peaks::LocationId;

class Startup : public test::GameFixture {
protected:
    static constexpr int kMaxFrames = 600;

    void TearDown() override {
        host_.reset();
        GameFixture::TearDown();
    }
    // A new run of the program on the same data folder, until the game has started.
    void Run(LocationId first = LocationId::None) {
        host_.reset();
        UseStore();
        host_ = peaks::Main::Boot(dir_.string(), "en", first);
        for (int i = 0; i < kMaxFrames && !host_->GetMain().Started(); ++i) Frames(1);
        ASSERT_TRUE(host_->GetMain().Started()) << "start-up never completed";
    }
    std::unique_ptr<peaks::Main::Host> host_;
};

TEST_F(Startup, AFirstStartGivesTheGiftOnceAndASecondDoesNot) {
    Run();
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::IntroCartoon);
    EXPECT_EQ(Game::Locations().Map()->Id(), LocationId::Au18) << "the map is set all the same";
    EXPECT_EQ(Game::Coins().Count(), 500);
    EXPECT_TRUE(Game::Sounds().Enabled());
    EXPECT_TRUE(Game::Music().Enabled());
    EXPECT_EQ(Game::Player().SessionNum, 1);
    EXPECT_FALSE(Game::Keys().IsLocked(peaks::KeysManager::kBackKey));

    Game::Sounds().SetEnabled(false); // the player's own choice must survive the next start
    host_->GetMain().OnApplicationPause(true);
    Run(LocationId::Au19);
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Au19);
    EXPECT_EQ(Game::Locations().Map()->Id(), LocationId::Au19);
    EXPECT_EQ(Game::Coins().Count(), 500) << "no second gift";
    EXPECT_FALSE(Game::Sounds().Enabled());
    EXPECT_EQ(Game::Player().SessionNum, 2);
}

TEST_F(Startup, APlayerWithProgressEntersTheMap) {
    Run();
    Game::Levels().CheatSetNumCompleted(4);
    Game::Saver().Save();
    Run();
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Au18);
}

TEST_F(Startup, NothingReactsBeforeTheStart) {
    UseStore();
    host_ = peaks::Main::Boot(dir_.string(), "ru");
    EXPECT_FALSE(host_->GetMain().Started());
    EXPECT_TRUE(Game::Keys().IsLocked(peaks::KeysManager::kBackKey));
    host_->GetMain().OnApplicationPause(true);
    host_->GetMain().OnApplicationPause(false);
    EXPECT_FALSE(Game::Saver().Watcher().Listening());
    EXPECT_FALSE(std::filesystem::exists(Game::Saver().LocalStorage().FileName())) << "no save before the start";
    Frames(30);
    EXPECT_GT(Game::FirstLoader().Progress(), 0.0f) << "the bar moves while loading";
}

TEST_F(Startup, ALevelLeftUnfinishedCountsAsLostOnce) {
    Rebuild();
    auto& saver = Game::Saver();
    saver.LocalState().Read(R"({"version":3,"time":100,"anticheater":{"StartTime":2000,"EndTime":1500}})");
    saver.LocalStorage().Save(saver.LocalState());
    Game::Teardown();
    Run();
    EXPECT_EQ(Game::Adventures().LevelsLost(), 1);
    EXPECT_FALSE(Game::CheaterChecker().LastGameIsNotFinished());
    // The saving itself must hold the level as finished, not only the running game.
    const auto& stored = Game::CheaterChecker().GetState();
    EXPECT_EQ(peaks::DictUtils::ReadLong(stored, "StartTime", 0), 2000);
    EXPECT_GE(peaks::DictUtils::ReadLong(stored, "EndTime", 0), 2000);
    Run();
    EXPECT_EQ(Game::Adventures().LevelsLost(), 0);
}

namespace {
// The content server's extended manifest names one bundle in a newer version than the one the
// device has cached, so start-up has to replace it.
constexpr const char* kBundle = "ext_bundle";
constexpr const char* kBundlePath = "extended_bundles/ext";
constexpr const char* kOldVersion = "0000000000000000000000000000000a";
constexpr const char* kNewVersion = "0000000000000000000000000000000b";

// A bundle with nothing in it, as the content server hands it out.
void WriteEmptyBundle(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip);
    static const std::string index = R"({"Format": 1, "Assets": []})";
    zip_file_add(zip, "index.json", zip_source_buffer(zip, index.data(), index.size(), 0), ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(zip), 0);
}
} // namespace

TEST_F(Startup, AFailedDownloadWaitsOnTheLostConnectionPopupAndTriesAgain) {
    const auto content = dir_ / "content";
    std::filesystem::create_directories(content / "extended_resources/meta/1");
    std::ofstream(content / "extended_resources/meta/1/resources_extended.json")
        << R"({"Id": "All", "Children": [{"Id": ")" << kBundle << R"(", "Path": ")" << kBundlePath
        << R"(", "Version": ")" << kNewVersion << R"(", "Tags": ["Extended"]}]})";
    peaks::server::Options options;
    options.data_dir = (dir_ / "server").string();
    options.content_dir = content.string();
    peaks::server::LocalServer server(options);
    ASSERT_TRUE(server.Start());
    peaks::ServiceConfig config;
    config.ContentUrl = server.BaseUrl() + peaks::server::LocalServer::kContentPath;
    peaks::ServiceConfig::Set(config);
    engine::Services::Network().SetOverride(true);
    {
        // The older copy, as an earlier version of the game left it.
        engine::BundleCache cache((dir_ / "external_resources").string());
        ASSERT_TRUE(cache.Store(kBundle, engine::Version128::FromText(kOldVersion), "old bundle"));
    }
    const int popups_before = peaks::LostConnectionPopup::OpenCount();
    UseStore();
    host_ = peaks::Main::Boot(dir_.string(), "en");
    // The first download finds nothing on the server; the bundle is there once the player has
    // closed the lost-connection popup.
    float shown = 0;
    bool frozen_while_open = true;
    bool published = false;
    const bool started = FramesUntil([&] {
        const float before = Game::FirstLoader().Progress();
        const bool paused = Game::FirstLoader().ProgressPaused();
        if (paused && !published) {
            WriteEmptyBundle(content / kBundlePath);
            published = true;
        }
        Frames(1);
        EXPECT_GE(Game::FirstLoader().Progress(), before) << "the bar never moves back";
        if (paused && Game::FirstLoader().ProgressPaused() && Game::FirstLoader().Progress() != before) {
            frozen_while_open = false;
        }
        shown = Game::FirstLoader().Progress();
        return host_->GetMain().Started();
    });
    server.Stop();
    ASSERT_TRUE(started);
    EXPECT_TRUE(published) << "the first download failed and waited on the popup";
    EXPECT_TRUE(frozen_while_open);
    EXPECT_EQ(shown, 1.0f);
    EXPECT_EQ(peaks::LostConnectionPopup::OpenCount(), popups_before + 1);
    EXPECT_TRUE(peaks::Res::Cache().IsCachedVersion(kBundle, kNewVersion)) << "the new version is in the cache";
    EXPECT_FALSE(peaks::Res::Cache().IsCachedVersion(kBundle, kOldVersion)) << "and the old one is gone";
}
