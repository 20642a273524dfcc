#include <gtest/gtest.h>

#include <zip.h>
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/dict_utils.h"

#include <fstream>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_settings.h"
#include "content/server/service_config.h"
#include "core/entry/main.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "core/startup/extended_resources.h"
#include "core/startup/first_loader.h"
#include "core/startup/startup_loaders.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/file_writer.h"
#include "engine/net/http.h"
#include "engine/system/worker.h"
#include "events/adventures_manager.h"
#include "events/battlepass_manager.h"
#include "game_fixture.h"
#include "local_server.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "popups/level/level_tasks_constructor.h"
#include "popups/shop/choose_saving_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "quests/chapters_manager.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "support/log_capture.h"
#include "ui/popups/popups_manager.h"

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
    // The player closes the lost-connection notice once it is up; counts the notices closed.
    void CloseLostConnection() {
        auto* popup = dynamic_cast<peaks::LostConnectionPopup*>(Game::Popups().Top());
        if (!popup || popup->GetStage() != peaks::Popup::Stage::Open) return;
        ++lost_connection_closed_;
        popup->Close();
    }
    std::unique_ptr<peaks::Main::Host> host_;
    int lost_connection_closed_ = 0;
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
    // Level 1's tasks are built ahead of time, on a field of their own.
    for (int i = 0; i < kMaxFrames && !Game::FirstLoader().GetFirstLevelTasks().HasTasks; ++i) Frames(1);
    const peaks::LevelTasksConstructor& first = Game::FirstLoader().GetFirstLevelTasks();
    EXPECT_EQ(first.LevelNumber, 1);
    EXPECT_FALSE(first.Tasks.empty());
    EXPECT_FALSE(first.View());

    Game::Sounds().SetEnabled(false); // the player's own choice must survive the next start
    host_->GetMain().OnApplicationPause(true);
    Run(LocationId::Au19);
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Au19);
    EXPECT_EQ(Game::Locations().Map()->Id(), LocationId::Au19);
    EXPECT_EQ(Game::Coins().Count(), 500) << "no second gift";
    EXPECT_FALSE(Game::Sounds().Enabled());
    EXPECT_EQ(Game::Player().SessionNum, 2);
}

// The statistics queues and the crash facts are written behind the frames. A pause waits for
// them as for the save, and tells what their writing logged, so that a game stopped after it has
// them on disk and a refused write is not left untold.
TEST_F(Startup, APauseWaitsForTheFilesWrittenBehindTheFrames) {
    Run();
    const auto blocked = dir_ / "blocked.json";
    std::filesystem::create_directories(blocked / "in_the_way");
    engine::files::WriteLater(blocked.string(), "{}");
    engine::Worker::WaitAll();
    test::LogCapture log;
    host_->GetMain().OnApplicationPause(true);
    EXPECT_TRUE(log.Contains("cannot write " + blocked.string()));
}

TEST_F(Startup, APlayerWithProgressEntersTheMap) {
    Run();
    Game::Levels().CheatSetNumCompleted(4);
    Game::Saver().Save();
    Run();
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Au18);
    EXPECT_FALSE(Game::FirstLoader().GetFirstLevelTasks().HasTasks) << "only before the first win";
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
    EXPECT_EQ(Game::Battlepass().LevelsLost(), 1);
    EXPECT_FALSE(Game::CheaterChecker().LastGameIsNotFinished());
    // The saving itself must hold the level as finished, not only the running game.
    const auto& stored = Game::CheaterChecker().GetState();
    EXPECT_EQ(peaks::DictUtils::ReadLong(stored, "StartTime", 0), 2000);
    EXPECT_GE(peaks::DictUtils::ReadLong(stored, "EndTime", 0), 2000);
    Run();
    EXPECT_EQ(Game::Battlepass().LevelsLost(), 0);
}

namespace {
// The content server's extended manifest names one bundle in a newer version than the one the
// device has cached, so start-up has to replace it.
constexpr const char* kBundle = "ext_bundle";
constexpr const char* kBundlePath = "extended_bundles/ext";
constexpr const char* kOldVersion = "0000000000000000000000000000000a";
constexpr const char* kNewVersion = "0000000000000000000000000000000b";

// A bundle with nothing in it, as the content server hands it out.
// With padding, it is big enough to be caught half-way by a slow server.
void WriteEmptyBundle(const std::filesystem::path& path, size_t padding = 0) {
    std::filesystem::create_directories(path.parent_path());
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip);
    static const std::string index = R"({"Format": 1, "Assets": []})";
    zip_file_add(zip, "index.json", zip_source_buffer(zip, index.data(), index.size(), 0), ZIP_FL_OVERWRITE);
    std::string noise(padding, '\0');
    uint32_t seed = 12345;
    for (char& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    if (padding > 0) {
        zip_int64_t at =
            zip_file_add(zip, "padding.bin", zip_source_buffer(zip, noise.data(), noise.size(), 0), ZIP_FL_OVERWRITE);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// The content server's extended manifest naming the bundle in its new version; the download's
// progress is counted against the size it gives.
void WriteManifest(const std::filesystem::path& content, uintmax_t size = 0) {
    std::filesystem::create_directories(content / "extended_resources/meta/1");
    std::ofstream(content / "extended_resources/meta/1/resources_extended.json")
        << R"({"Id": "All", "Children": [{"Id": ")" << kBundle << R"(", "Path": ")" << kBundlePath
        << R"(", "Version": ")" << kNewVersion << R"(", "Size": ")" << size << R"(", "Tags": ["Extended"]}]})";
}

// A catalogue entry of an extended bundle kept at extended_bundles/<id>, in a resource group or
// in none.
std::string ExtendedEntry(const char* id, const char* version, const char* dependency = nullptr,
                          const char* group = "") {
    std::string text = std::string(R"({"Id": ")") + id + R"(", "Group": ")" + group +
                       R"(", "Path": "extended_bundles/)" + id + R"(", "Version": ")" + version +
                       R"(", "Tags": ["Extended"])";
    if (dependency) text += std::string(R"(, "Dependencies": [")") + dependency + R"("])";
    return text + "}";
}
} // namespace

TEST_F(Startup, AFailedDownloadWaitsOnTheLostConnectionPopupAndTriesAgain) {
    const auto content = dir_ / "content";
    WriteManifest(content);
    peaks::server::Options options;
    options.clock_of_requests = true;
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
        if (published) CloseLostConnection();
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
    EXPECT_EQ(lost_connection_closed_, 1);
    EXPECT_TRUE(peaks::Res::Cache().IsCachedVersion(kBundle, kNewVersion)) << "the new version is in the cache";
    EXPECT_FALSE(peaks::Res::Cache().IsCachedVersion(kBundle, kOldVersion)) << "and the old one is gone";
}

// A server that refuses, never answers, answers rubbish or signs with another key: the start
// ends on its own (the game server's time-out shortened, the rest as the game has them), and the
// player's saving is still the one on the disk.
TEST_F(Startup, AFaultyServerNeverHoldsUpTheStartOrChangesTheSaving) {
    using peaks::server::Mode;
    constexpr int kCoins = 1234;
    constexpr float kShortTimeout = 0.5f;
    constexpr int kLimitSeconds = 10;
    constexpr int kSilentLimitSeconds = 45;
    for (Mode mode : {Mode::Refuse, Mode::Silent, Mode::Garbage, Mode::WrongSign}) {
        SCOPED_TRACE(peaks::server::ModeName(mode));
        host_.reset();
        Rebuild();
        auto& saver = Game::Saver();
        saver.LocalState().Read(R"({"version":5,"time":100,"coins":{"count":1234}})");
        saver.LocalStorage().Save(saver.LocalState());
        Game::Teardown();

        peaks::server::Options options;

        options.clock_of_requests = true;
        options.data_dir = (dir_ / "faulty").string();
        options.content_dir = (dir_ / "faulty_content").string();
        options.mode = mode;
        peaks::server::LocalServer server(options);
        ASSERT_TRUE(server.Start());
        peaks::ServiceConfig config;
        config.GameServerUrl = server.BaseUrl();
        config.StatisticsUrl = server.BaseUrl() + peaks::server::LocalServer::kGatewayPath;
        // The content server's own waits are long; a silent one is left to the game server.
        if (mode != Mode::Silent) config.ContentUrl = server.BaseUrl() + peaks::server::LocalServer::kContentPath;
        config.ServerSecret = server.Key();
        peaks::ServiceConfig::Set(config);
        engine::Services::Network().SetOverride(true);
        peaks::GameServerConnection::Reset();

        UseStore();
        host_ = peaks::Main::Boot(dir_.string(), "en");
        // The first request goes out in the frame that connects, so only its retries get the
        // shorter time-out: a silent server costs one full time-out.
        const auto limit = std::chrono::steady_clock::now() +
                           std::chrono::seconds(mode == Mode::Silent ? kSilentLimitSeconds : kLimitSeconds);
        bool shortened = false;
        while (!host_->GetMain().Started() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
            if (!shortened && peaks::GameServerConnection::IsInited()) {
                peaks::GameServerConnection::Connection().Connection()->SetRequestTimeout(kShortTimeout);
                shortened = true;
            }
        }
        const bool started = host_->GetMain().Started();
        ASSERT_TRUE(started) << "start-up hung";
        EXPECT_EQ(Game::Coins().Count(), kCoins) << "no gift, no other saving";
        const std::string stored = Game::Saver().LocalStorage().Load();
        EXPECT_NE(stored.find(R"("count":1234)"), std::string::npos) << stored;
        host_.reset();
        server.Stop();
        engine::Http::CancelAll();
        engine::Http::Poll();
        peaks::GameServerConnection::Reset();
    }
}

// Empty savings, in the file, its backup or the cloud, are no progress: a game that has nothing
// else starts as a new player, with the gift, and one whole saving anywhere on the disk is kept.
TEST_F(Startup, EmptySavingsGiveTheGiftOnlyWhenNothingElseIsThere) {
    struct Case {
        const char* file;
        const char* backup;
        bool online;
        int coins;
    };
    const char* whole = R"({"version":5,"time":100,"coins":{"count":1234}})";
    const Case cases[] = {
        {"{}", nullptr, false, 500}, {"{}", "{}", false, 500},   {"{}", "{}", true, 500},
        {"{}", whole, false, 1234},  {whole, "{}", false, 1234}, {whole, "{}", true, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + (c.backup ? c.backup : "no backup") + (c.online ? " online" : ""));
        Rebuild();
        GameServer(c.online);
        engine::Services::Network().SetOverride(c.online);
        auto& storage = Game::Saver().LocalStorage();
        storage.Clear();
        if (c.backup) storage.SaveInFile(storage.BackupFileName(), c.backup);
        storage.SaveInFile(storage.FileName(), c.file);
        // The cloud holds the empty saving that a first online start uploads.
        if (c.online) {
            const std::string id = Game::Saver().LocalState().Id();
            cloud().Link(engine::Services::Device().UniqueId(), id);
            cloud().Store(id, "{}", 1);
        }
        Game::Teardown();
        peaks::GameServerConnection::Reset();
        UseStore();
        host_ = peaks::Main::Boot(dir_.string(), "en");
        // The local server answers in its own time: frames as the application runs them.
        ASSERT_TRUE(FramesUntil([this] { return host_->GetMain().Started(); }));
        EXPECT_EQ(Game::Coins().Count(), c.coins);
        host_.reset();
        engine::Http::CancelAll();
        engine::Http::Poll();
        peaks::GameServerConnection::Reset();
    }
}

// The start's deadline is the servers' time. A player who takes longer than that over the save
// choice still has the saving chosen uploaded; once the choice is made (through the popup, which
// neither the back key nor a pause closes), the deadline counts again, and a server that falls
// silent after it is cut off as at any other moment of the start.
TEST_F(Startup, ThePlayersTimeOverTheSaveChoiceDoesNotCountAgainstTheServers) {
    for (const bool silent_after : {false, true}) {
        SCOPED_TRACE(silent_after ? "the server falls silent after the choice" : "the server answers");
        Rebuild();
        GameServer(true);
        cloud().SetMode(peaks::server::Mode::Normal);
        engine::Services::Network().SetOverride(true);
        auto& saver = Game::Saver();
        saver.LocalStorage().Clear();
        // Behind the cloud's saving in version and ahead of it in time: the player is asked.
        saver.LocalState().Read(R"({"version":10,"time":1767225600,"coins":{"count":1234}})");
        saver.LocalStorage().Save(saver.LocalState());
        const std::string id = saver.LocalState().Id();
        cloud().Link(engine::Services::Device().UniqueId(), id);
        cloud().Store(id, R"({"version":50,"time":100,"coins":{"count":5}})", 50);
        Game::Teardown();
        peaks::GameServerConnection::Reset();

        test::LogCapture log;
        UseStore();
        host_ = peaks::Main::Boot(dir_.string(), "en");
        auto choice = []() -> peaks::ChooseSavingPopup* {
            for (auto* popup : Game::Popups().Opened()) {
                if (auto* choosing = dynamic_cast<peaks::ChooseSavingPopup*>(popup)) return choosing;
            }
            return nullptr;
        };
        // The server's answers are waited for on the real clock, so that a slow machine does not
        // run the start's deadline out before they come.
        ASSERT_TRUE(RealTimeFramesUntil([&] { return choice() && choice()->GetStage() == peaks::Popup::Stage::Open; }))
            << "the player is asked to choose";
        Frames(static_cast<int>((peaks::FirstLoader::kStartDeadline + 4) * 60));
        Game::Keys().OnBackListeners();
        host_->GetMain().OnApplicationPause(true);
        host_->GetMain().OnApplicationPause(false);
        Frames(60);
        auto* popup = choice();
        ASSERT_TRUE(popup) << "only a choice closes it";
        if (silent_after) cloud().SetMode(peaks::server::Mode::Silent);
        popup->Item(0)->OnClick();
        popup->OnBtnOkClick();
        // The upload ends either way: in the server's time when it answers, at the deadline (which
        // runs on the game's frames) when it is silent.
        const auto uploaded = [&] {
            return host_->GetMain().Started() && (log.Contains("Cant upload the saving") ||
                                                  cloud().Saving(id).find(R"("count":1234)") != std::string::npos);
        };
        ASSERT_TRUE(silent_after ? FramesUntil(uploaded) : RealTimeFramesUntil(uploaded));
        EXPECT_FALSE(choice());
        EXPECT_EQ(log.Contains("have not answered"), silent_after);
        EXPECT_EQ(log.Contains("Cant upload the saving"), silent_after);
        if (!silent_after) {
            EXPECT_NE(cloud().Saving(id).find(R"("count":1234)"), std::string::npos) << "the device's saving went up";
        }
        EXPECT_EQ(Game::Coins().Count(), 1234);
        host_.reset();
        engine::Http::CancelAll();
        engine::Http::Poll();
        peaks::GameServerConnection::Reset();
    }
}

// What counts as outdated: a bundle cached, but not in the manifest's version. One never fetched
// is no update, and a file seen through an earlier asset is not looked at again.
TEST_F(Startup, OnlyBundlesCachedInAnOlderVersionAreUpdated) {
    {
        engine::BundleCache cache((dir_ / "external_resources").string());
        ASSERT_TRUE(cache.Store("current", engine::Version128::FromText(kOldVersion), "bundle"));
        ASSERT_TRUE(cache.Store("outdated", engine::Version128::FromText(kOldVersion), "bundle"));
    }
    Run();
    peaks::Res::Assets().ReadSettings(
        std::string(R"({"Id": "Updates", "Children": [)") + ExtendedEntry("current", kOldVersion) + "," +
        ExtendedEntry("outdated", kNewVersion) + "," + ExtendedEntry("never", kNewVersion) + "," +
        ExtendedEntry("through_outdated", kNewVersion, "outdated") + "]}");
    auto& updater = Game::FirstLoader().GetExternalResourcesUpdater();
    test::LogCapture log;
    updater.Init();
    updater.DebugLogResources();
    EXPECT_EQ(updater.ResCount(), 1);
    EXPECT_TRUE(log.Contains("outdated"));
    EXPECT_FALSE(log.Contains("through_outdated"));

    // Without a content server the run fails; the list stays for the next try.
    updater.Start(nullptr);
    ASSERT_TRUE(FramesUntil([&] { return updater.Completed(); }));
    EXPECT_TRUE(updater.Error());
    EXPECT_EQ(updater.ResCount(), 1);
}

// A map fetches at start-up the content of its chapters with two quests bought, up to the chapter
// the player is in, and of its quests on offer; of each group, the assets with a file not cached,
// a file shared by two assets counting for the first of them only.
TEST_F(Startup, AMapFetchesTheContentOfTheChaptersReachedAndOfTheQuestsOnOffer) {
    {
        engine::BundleCache cache((dir_ / "external_resources").string());
        for (const char* bundle : {"reached_cached", "reached_sharing"}) {
            ASSERT_TRUE(cache.Store(bundle, engine::Version128::FromText(kOldVersion), "bundle"));
        }
    }
    Run(LocationId::Au18);
    const auto chapters = Game::Chapters().Settings.GetByLoc(LocationId::Au18);
    ASSERT_GE(chapters.size(), 3u);
    chapters[0]->ResPreloadGroup = "reached";
    chapters[1]->ResPreloadGroup = "one_bought";
    chapters[2]->ResPreloadGroup = "ahead";
    const int32_t on_offer = chapters[1]->Quests[1];
    Game::Quests().Settings.Find(on_offer)->ResPreloadGroup = "on_offer";
    Game::Quests().CheatSetCompleted({chapters[0]->Quests[0], chapters[0]->Quests[1], chapters[1]->Quests[0],
                                      chapters[2]->Quests[0], chapters[2]->Quests[1]});
    Game::Quests().States.Start(on_offer, Game::ServerTime().Now());
    Game::Chapters().Complete(chapters[0]->Id, Game::ServerTime().Now());
    ASSERT_EQ(Game::Chapters().FindFirstEnabledNotCompleted(LocationId::Au18), chapters[1]);

    auto entry = [](const char* id, const char* group, const char* dependency = nullptr) {
        return ExtendedEntry(id, kOldVersion, dependency, group);
    };
    peaks::Res::Assets().ReadSettings(std::string(R"({"Id": "Themed", "Children": [)") +
                                      entry("reached_new", "reached") + "," + entry("reached_cached", "reached") + "," +
                                      entry("reached_sharing", "reached", "reached_new") + "," +
                                      entry("ahead_new", "ahead") + "," + entry("one_bought_new", "one_bought") + "," +
                                      entry("on_offer_new", "on_offer") + "]}");

    auto& au18 = *Game::FirstLoader().GetProgressResourcesLoader().ResPreloaders()[0];
    test::LogCapture log;
    au18.Init();
    au18.DebugLogResources();
    EXPECT_EQ(au18.ResCount(), 2);
    EXPECT_TRUE(log.Contains("reached_new"));
    EXPECT_TRUE(log.Contains("on_offer_new"));
    for (const char* left : {"reached_cached", "reached_sharing", "ahead_new", "one_bought_new"}) {
        EXPECT_FALSE(log.Contains(left)) << left;
    }
}

// The server stops while the new bundle is half down: the load waits on the lost-connection
// popup, and once the server is back the download starts over and the new version is cached.
TEST_F(Startup, ADownloadCutOffHalfWayIsFetchedAgainOnceTheServerIsBack) {
    constexpr size_t kBundleBytes = 600 * 1024;
    constexpr size_t kBytesPerSecond = 200 * 1024;
    const auto content = dir_ / "content";
    WriteEmptyBundle(content / kBundlePath, kBundleBytes);
    WriteManifest(content, std::filesystem::file_size(content / kBundlePath));
    peaks::server::Options options;
    options.clock_of_requests = true;
    options.data_dir = (dir_ / "server").string();
    options.content_dir = content.string();
    options.throttle_bytes_per_second = kBytesPerSecond;
    auto server = std::make_unique<peaks::server::LocalServer>(options);
    ASSERT_TRUE(server->Start());
    peaks::ServiceConfig config;
    config.ContentUrl = server->BaseUrl() + peaks::server::LocalServer::kContentPath;
    peaks::ServiceConfig::Set(config);
    engine::Services::Network().SetOverride(true);
    {
        engine::BundleCache cache((dir_ / "external_resources").string());
        ASSERT_TRUE(cache.Store(kBundle, engine::Version128::FromText(kOldVersion), "old bundle"));
    }
    UseStore();
    host_ = peaks::Main::Boot(dir_.string(), "en");
    auto& updater = Game::FirstLoader().GetExternalResourcesUpdater();
    ASSERT_TRUE(FramesUntil([&] { return updater.CalcProgress() > 0.05f; })) << "the download never got going";
    EXPECT_LT(updater.CalcProgress(), 1.0f);
    // Stopping waits for the cut-off download, which the frames meanwhile see fail.
    std::thread stopper([&server] { server->Stop(); });
    const bool waiting = FramesUntil([] { return Game::FirstLoader().ProgressPaused(); });
    stopper.join();
    ASSERT_TRUE(waiting) << "the cut-off download did not wait on the lost-connection popup";
    EXPECT_FALSE(host_->GetMain().Started());

    options.throttle_bytes_per_second = 0;
    server = std::make_unique<peaks::server::LocalServer>(options);
    ASSERT_TRUE(server->Start());
    peaks::Res::Settings().SetContentServer(server->BaseUrl() + peaks::server::LocalServer::kContentPath);
    const bool started = FramesUntil([&] {
        CloseLostConnection();
        return host_->GetMain().Started();
    });
    server->Stop();
    ASSERT_TRUE(started);
    EXPECT_EQ(lost_connection_closed_, 1);
    EXPECT_TRUE(peaks::Res::Cache().IsCachedVersion(kBundle, kNewVersion));
}

// After an offline start every loader stands completed at full progress, and the manifest in the
// catalogue is the packaged one; a loader not started yet stands at nothing.
TEST_F(Startup, AfterAnOfflineStartTheLoadersStandCompleted) {
    Run();
    auto& loader = Game::FirstLoader();
    EXPECT_EQ(loader.GetSettingsLoader().CalcProgress(), 1.0f);
    EXPECT_EQ(loader.GetNextLocationLoader().CalcProgress(), 1.0f);
    EXPECT_TRUE(loader.GetPlayerLoader().Completed());
    EXPECT_FALSE(loader.GetExtendedResourcesLoader().ServerVersion());
    EXPECT_FALSE(loader.GetExtendedResourcesLoader().Error());
    EXPECT_EQ(loader.GetProgressResourcesLoader().ResCount(), 0);
    EXPECT_EQ(peaks::SettingsLoader().CalcProgress(), 0.0f);
    EXPECT_EQ(peaks::NextLocationLoader().CalcProgress(), 0.0f);
}
