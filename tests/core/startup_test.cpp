#include <gtest/gtest.h>

#include "core/entry/main.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "core/startup/first_loader.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "events/adventures_manager.h"
#include "game_fixture.h"
#include "locations/locations_manager.h"

using peaks::Game;
using peaks::LocationId;

class Startup : public test::GameFixture {
protected:
    static constexpr int kMaxFrames = 600;

    void TearDown() override {
        host_.reset();
        peaks::ABCampaignsManager::SetGroupsForTests({});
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
    EXPECT_EQ(Game::Locations().MapId(), LocationId::Au18) << "the map is set all the same";
    EXPECT_EQ(Game::Coins().Count(), 500);
    EXPECT_TRUE(Game::Sounds().Enabled());
    EXPECT_TRUE(Game::Music().Enabled());
    EXPECT_EQ(Game::Player().SessionNum, 1);
    EXPECT_FALSE(Game::Keys().IsLocked(peaks::KeysManager::kEscape));

    Game::Sounds().SetEnabled(false); // the player's own choice must survive the next start
    host_->GetMain().OnApplicationPause(true);
    Run(LocationId::Au19);
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Au19);
    EXPECT_EQ(Game::Locations().MapId(), LocationId::Au19);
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
    EXPECT_TRUE(Game::Keys().IsLocked(peaks::KeysManager::kEscape));
    host_->GetMain().OnApplicationPause(true);
    host_->GetMain().OnApplicationPause(false);
    EXPECT_FALSE(Game::Saver().Watcher().Listening());
    EXPECT_FALSE(std::filesystem::exists(Game::Saver().LocalStorage().FileName())) << "no save before the start";
    Frames(30);
    EXPECT_GT(Game::FirstLoader().Progress(), 0.0f) << "the bar moves while loading";
}

namespace {
// Notes how many listeners the unfinished-level event has whenever the save file is written.
struct WatchingFiles : peaks::SaveFiles {
    std::vector<size_t>* seen;
    bool Write(const std::string& path, std::string_view bytes) override {
        if (!path.ends_with(".bak")) seen->push_back(Game::CheaterChecker().OnCheatLevelListeners.Count());
        return SaveFiles::Write(path, bytes);
    }
};
} // namespace

TEST_F(Startup, TheSaveForNewGroupsComesAfterTheLiveEventsHaveTheirStates) {
    peaks::ABCampaignsManager::SetGroupsForTests({"deal_luck_b"});
    std::vector<size_t> listeners_at_save;
    UseStore();
    host_ = peaks::Main::Boot(dir_.string(), "en");
    auto files = std::make_unique<WatchingFiles>();
    files->seen = &listeners_at_save;
    Game::Saver().LocalStorage().SetFiles(std::move(files));
    for (int i = 0; i < kMaxFrames && !host_->GetMain().Started(); ++i) Frames(1);
    ASSERT_FALSE(listeners_at_save.empty());
    // Adventures, challenges, season pass and game factors listen once they are initialised.
    EXPECT_EQ(listeners_at_save.front(), 4u);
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
    Run();
    EXPECT_EQ(Game::Adventures().LevelsLost(), 0);
}
