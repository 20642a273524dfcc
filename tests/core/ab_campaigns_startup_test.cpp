// The A/B groups through whole starts of the game against the local server: assigned at the first
// start, saved with the game, and kept by every later start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/abtest/ab_campaigns_manager.h"
#include "content/server/game_server_connection.h"
#include "content/server/service_config.h"
#include "core/entry/main.h"
#include "core/game.h"
#include "core/state/game_state_saver.h"
#include "engine/net/http.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "game_fixture.h"
#include "local_server.h"

namespace {

using peaks::Game;

// One campaign for everybody, running for years around the test's date.
constexpr const char* kCampaigns = R"({"List":[
  {"Id":3,"Type":"ab","Start":1700000000,"Finish":1900000000,"Enabled":true,"StatisticsMark":"ab_lives",
   "Access":{"Type":"True"},"Groups":[{"Id":1},{"Id":2}]}]})";

class ABCampaignsStartup : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        peaks::server::Options options;
        options.clock_of_requests = true;
        options.data_dir = (dir_ / "server").string();
        options.content_dir = (dir_ / "server_content").string();
        std::filesystem::create_directories(options.content_dir);
        std::ofstream(std::filesystem::path(options.content_dir) / peaks::ABCampaignsManager::SettingsPath)
            << kCampaigns;
        server_ = std::make_unique<peaks::server::LocalServer>(options);
        ASSERT_TRUE(server_->Start());
        peaks::ServiceConfig config;
        config.GameServerUrl = server_->BaseUrl();
        config.StatisticsUrl = server_->BaseUrl() + peaks::server::LocalServer::kGatewayPath;
        config.ContentUrl = server_->BaseUrl() + peaks::server::LocalServer::kContentPath;
        config.ServerSecret = server_->Key();
        peaks::ServiceConfig::Set(config);
        engine::Services::Network().SetOverride(true);
        peaks::GameServerConnection::Reset();
    }
    void TearDown() override {
        host_.reset();
        engine::Http::CancelAll();
        engine::Http::Poll();
        server_->Stop();
        GameFixture::TearDown();
    }
    // A new run of the program on the same data folder, until the game has started. The run
    // before ends as the program does, through a pause (each run's clock starts at the same
    // date again, so a cloud copy lost with a killed run would leave the savings out of order).
    void Run() {
        if (host_) host_->GetMain().OnApplicationPause(true);
        host_.reset();
        peaks::GameServerConnection::Reset();
        UseStore();
        host_ = peaks::Main::Boot(dir_.string(), "en");
        ASSERT_TRUE(FramesUntil([&] { return host_->GetMain().Started(); })) << "start-up never completed";
    }
    // The campaigns' part of the saving on the disk.
    std::string SavedGroups() {
        const std::string stored = Game::Saver().LocalStorage().Load();
        const auto at = stored.find("\"abcampaigns\":");
        return at == std::string::npos ? std::string() : stored.substr(at, stored.find('}', at) - at + 2);
    }

    std::unique_ptr<peaks::server::LocalServer> server_;
    std::unique_ptr<peaks::Main::Host> host_;
};

TEST_F(ABCampaignsStartup, TheGroupOfTheFirstStartSurvivesFiveStarts) {
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Run();
        // The server hands groups out in turn, so asking again would give group 2.
        EXPECT_EQ(Game::AbCampaigns().GetGroup(3), 1);
        EXPECT_EQ(SavedGroups(), R"("abcampaigns":{"3":{"group":1}})");
    }
}

} // namespace
