#include <gtest/gtest.h>

#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/dict_utils.h"
#include "core/entry/main.h"
#include "core/entry/standins.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "core/startup/first_loader.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "events/adventures_manager.h"
#include "game_fixture.h"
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
    Game::Levels().SetNumCompleted(4);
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
// A content server whose manifest is newer than the cache: 30 outdated assets and 10 missing
// ones for the first map; the first download attempts fail.
struct FlakyContent : peaks::res_standin::ContentFake {
    int failures_left = 1;
    std::vector<std::vector<std::string>> downloads;
    bool ManifestFromServer() override { return true; }
    std::vector<std::string> Outdated() override { return Ids("old_", 30); }
    std::vector<std::string> Missing(int32_t location) override {
        return location == static_cast<int32_t>(LocationId::Au18) ? Ids("au18_", 10) : std::vector<std::string>{};
    }
    bool Download(const std::vector<std::string>& ids) override {
        downloads.push_back(ids);
        if (failures_left > 0) {
            --failures_left;
            return false;
        }
        return true;
    }
    static std::vector<std::string> Ids(const std::string& prefix, int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back(prefix + std::to_string(i));
        return ids;
    }
};
} // namespace

TEST_F(Startup, AFailedDownloadWaitsOnTheLostConnectionPopupAndTriesAgain) {
    FlakyContent content;
    peaks::res_standin::SetContent(&content);
    engine::Services::Network().SetOverride(true);
    const int popups_before = peaks::LostConnectionPopup::OpenCount();
    UseStore();
    host_ = peaks::Main::Boot(dir_.string(), "en");
    float shown = 0;
    bool frozen_while_open = true;
    for (int i = 0; i < kMaxFrames && !host_->GetMain().Started(); ++i) {
        const float before = Game::FirstLoader().Progress();
        const bool paused = Game::FirstLoader().ProgressPaused();
        Frames(1);
        EXPECT_GE(Game::FirstLoader().Progress(), before) << "the bar never moves back";
        if (paused && Game::FirstLoader().ProgressPaused() && Game::FirstLoader().Progress() != before) {
            frozen_while_open = false;
        }
        shown = Game::FirstLoader().Progress();
    }
    peaks::res_standin::SetContent(nullptr);
    ASSERT_TRUE(host_->GetMain().Started());
    EXPECT_TRUE(frozen_while_open);
    EXPECT_EQ(shown, 1.0f);
    EXPECT_EQ(peaks::LostConnectionPopup::OpenCount(), popups_before + 1);
    // The map's content first, again after the failure, then the outdated bundles.
    ASSERT_EQ(content.downloads.size(), 3u);
    EXPECT_EQ(content.downloads[0], FlakyContent::Ids("au18_", 10));
    EXPECT_EQ(content.downloads[1], FlakyContent::Ids("au18_", 10));
    EXPECT_EQ(content.downloads[2], FlakyContent::Ids("old_", 30));
}
