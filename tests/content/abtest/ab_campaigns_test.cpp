#include "content/abtest/ab_campaigns_manager.h"
#include "core/access/fake_access_sources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/resources/res.h"
#include "content/resources/res_seams.h"
#include "content/resources/res_settings.h"
#include "content/server/game_links.h"
#include "content/server/response_models.h"
#include "content/server/server_fixture.h"
#include "core/server_time.h"
#include "engine/assets/files.h"
#include "engine/base/json.h"
#include "support/log_capture.h"

namespace {

using peaks::ABCampaignGroupResponse;
using peaks::ABCampaignsManager;
using peaks::server::Mode;

constexpr int64_t kNow = 1'800'000'000;

// Campaigns 3, 7 and 12 run now (12 from this very second); 9 is switched off, 11 ended this
// second, and 5 runs only for those whose condition holds.
const std::string kSettings = R"({"List":[
  {"Id":3,"Type":"ab","Start":1700000000,"Finish":1900000000,"Enabled":true,"Groups":[{"Id":1},{"Id":2}]},
  {"Id":7,"Type":"price","Start":1700000000,"Finish":1900000000,"Enabled":true,
   "Access":{"Type":"LevelsCompleted","Min":"10"}},
  {"Id":9,"Type":"off","Start":1700000000,"Finish":1900000000,"Enabled":false},
  {"Id":11,"Type":"ended","Start":1700000000,"Finish":1800000000,"Enabled":true},
  {"Id":12,"Type":"new","Start":1800000000,"Finish":1900000000,"Enabled":true},
  {"Id":5,"Type":"gated","Start":1700000000,"Finish":1900000000,"Enabled":true,
   "Access":{"Type":"LevelsCompleted","Min":"99"}}
]})";

class Listener : public engine::Object {
public:
    std::vector<bool> inited;
    std::vector<std::vector<std::pair<int, int>>> completions; // one per completion; empty: nothing
    int nothing = 0;
    void OnInited(bool ok) { inited.push_back(ok); }
    peaks::ABCampaignsCompletion Completion() {
        return peaks::ABCampaignsCompletion(this, [this](const std::vector<ABCampaignGroupResponse>* list) {
            if (!list) {
                ++nothing;
                return;
            }
            std::vector<std::pair<int, int>> pairs;
            for (const auto& pair : *list) pairs.emplace_back(pair.CampaignId, pair.GroupId);
            completions.push_back(pairs);
        });
    }
    int Ends() const { return nothing + static_cast<int>(completions.size()); }
};

class ABCampaignsTest : public test::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        SetNow(kNow);
        peaks::res_seams::Use({.clock = &clock_});
        std::filesystem::create_directories(dir_ / "packaged");
        std::filesystem::create_directories(dir_ / "content");
        engine::files::SetDataRoot((dir_ / "data").string());
        peaks::Res::Init((dir_ / "packaged").string() + "/", "1", nullptr);
        WriteSettings(kSettings);
        // Ten levels done: the campaign from level 10 is open, the one from level 99 is not.
        access_.levels_completed = 10;
    }
    void TearDown() override {
        peaks::Res::Shutdown();
        peaks::res_seams::Use({});
        ServerFixture::TearDown();
    }

    // The game's clock and the resources' clock move together.
    void SetNow(int64_t now) {
        peaks::links::SetNow(now);
        clock_.SetNow(now);
    }
    peaks::ServerTime clock_;
    peaks::FakeAccessSources access_;

    // What the content server hands out as the campaigns' settings.
    void WriteSettings(const std::string& text) {
        std::ofstream(dir_ / "content" / ABCampaignsManager::SettingsPath, std::ios::trunc) << text;
    }
    void StartServer(Mode mode = Mode::Normal) {
        ServerFixture::StartServer(mode);
        peaks::Res::Settings().SetContentServer(server_->BaseUrl() + peaks::server::LocalServer::kContentPath);
    }

    // One start of the game: the manager reads the saved groups, loads its settings and checks.
    std::unique_ptr<ABCampaignsManager> Start(Listener& listener, const engine::json::object* saved) {
        auto manager = std::make_unique<ABCampaignsManager>();
        manager->ReadStates(saved);
        manager->OnInited.Add(&listener, &Listener::OnInited);
        manager->Init();
        EXPECT_TRUE(test::PumpUntil([&] { return !listener.inited.empty(); }, 10));
        if (!listener.inited.empty() && listener.inited.back()) manager->CheckCampaigns(listener.Completion());
        return manager;
    }
};

TEST_F(ABCampaignsTest, GroupIsAssignedOnceAndKept) {
    StartServer();
    ConnectGame();
    Listener first;
    auto manager = Start(first, nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return first.Ends() == 1; }, 10));
    EXPECT_EQ(first.inited, std::vector<bool>{true});
    ASSERT_EQ(first.completions.size(), 1u);
    EXPECT_EQ(first.completions[0], (std::vector<std::pair<int, int>>{{3, 1}, {7, 1}, {12, 1}}));
    EXPECT_EQ(manager->GetGroup(3), 1);
    EXPECT_FALSE(manager->ExistsCampaign(5));
    EXPECT_FALSE(manager->ExistsCampaign(11));
    const engine::json::object saved = manager->GetStates();
    EXPECT_EQ(engine::json::Write(saved), R"({"3":{"group":1},"7":{"group":1},"12":{"group":1}})");

    // The next start, a restarted server, and later the campaigns' end: nothing is asked again and
    // the groups stay.
    StartServer();
    ConnectGame();
    Listener second;
    manager = Start(second, &saved);
    test::PumpFor(0.2);
    EXPECT_EQ(second.nothing, 1);
    EXPECT_TRUE(second.completions.empty());
    SetNow(1'950'000'000);
    Listener third;
    manager = Start(third, &saved);
    test::PumpFor(0.1);
    EXPECT_EQ(third.nothing, 1);
    EXPECT_EQ(manager->GetGroup(7), 1);
    EXPECT_EQ(manager->FormatCurrentGroups(), "ab_3_1, price_7_1, new_12_1");

    // Another player gets the next group in turn: the server was asked once per campaign so far.
    Listener other;
    SetNow(kNow);
    auto stranger = Start(other, nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return other.Ends() == 1; }, 10));
    ASSERT_EQ(other.completions.size(), 1u);
    EXPECT_EQ(other.completions[0], (std::vector<std::pair<int, int>>{{3, 2}, {7, 2}, {12, 2}}));
}

TEST_F(ABCampaignsTest, WithoutAWorkingServerTheCheckEndsOnceWithNothing) {
    test::LogCapture log;
    // Switched off: the settings are not even fetched.
    peaks::GameServerConnection::Init({});
    Listener off;
    auto manager = Start(off, nullptr);
    EXPECT_EQ(off.inited, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Cant load ABCampaigns settings: No internet"));
    EXPECT_EQ(log.Problems(), std::vector<std::string>{}) << "playing without the server is no fault";

    // Settings loaded, then the server goes: the check still ends, once.
    manager->CheckCampaigns(off.Completion());
    EXPECT_EQ(off.nothing, 1);

    // Settings loaded from a working server, then the game server fails in each way: the check
    // ends once with nothing and no group is kept.
    StartServer();
    ConnectGame();
    Listener loaded;
    manager = Start(loaded, nullptr);
    ASSERT_EQ(loaded.inited, std::vector<bool>{true});
    for (Mode mode : {Mode::Refuse, Mode::Garbage, Mode::WrongSign}) {
        SCOPED_TRACE(peaks::server::ModeName(mode));
        StartServer(mode);
        ConnectGame();
        Listener failing;
        manager->CheckCampaigns(failing.Completion());
        ASSERT_TRUE(test::PumpUntil([&] { return failing.Ends() == 1; }, 10));
        test::PumpFor(0.1);
        EXPECT_EQ(failing.nothing, 1);
        EXPECT_FALSE(manager->ExistsCampaign(3));
    }

    // A content server that refuses, on a fresh start: the settings fail to load and start-up goes
    // on without them.
    peaks::Res::Shutdown();
    peaks::Res::Init((dir_ / "packaged").string() + "/", "1", nullptr);
    StartServer(Mode::Refuse);
    ConnectGame();
    Listener refused;
    auto fresh = Start(refused, nullptr);
    EXPECT_EQ(refused.inited, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Cant load ABCampaigns settings: Bad file loading"));
}

TEST_F(ABCampaignsTest, StoredGroupsAndBadSettings) {
    engine::json::object saved{{"7", engine::json::object{{"group", 2}}}, {"4", "broken"}};
    ABCampaignsManager manager;
    manager.ReadStates(&saved);
    EXPECT_EQ(manager.GetGroup(7), 2);
    EXPECT_EQ(manager.GetGroup(8), 0);
    EXPECT_FALSE(manager.ExistsCampaign(8));
    EXPECT_TRUE(manager.ExistsCampaign(4));
    EXPECT_EQ(manager.GetGroup(4), 0);

    StartServer();
    ConnectGame();
    test::LogCapture log;
    WriteSettings(R"({"List":[{"Id":4,"Type":"ab"},{"Id":4,"Type":"twice"}]})");
    Listener listener;
    auto repeated = Start(listener, nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return !listener.inited.empty(); }, 10));
    EXPECT_EQ(listener.inited, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("Cant load ABCampaigns settings: Bad file loading"));
    EXPECT_FALSE(repeated->LoadedSettings());
}

} // namespace
