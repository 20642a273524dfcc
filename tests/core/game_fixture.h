#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/server/game_server_commands.h"
#include "content/server/game_server_connection.h"
#include "content/server/service_config.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/state/game_state_server_storage.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"
#include "engine/base/routine.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/services/device_info.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "engine/system/frame_time.h"
#include "engine/system/worker.h"
#include "local_server.h"
#include "tween/kiv_tween.h"

namespace test {

// The game server's cloud saves on the local server, over real loopback sockets: what a test
// puts there and reads back goes through the game's own signed commands.
class Cloud {
public:
    explicit Cloud(const std::filesystem::path& dir) {
        peaks::server::Options options;
        options.clock_of_requests = true;
        options.data_dir = (dir / "server").string();
        server_ = std::make_unique<peaks::server::LocalServer>(options);
        std::string error;
        started_ = server_->Start(&error);
        EXPECT_TRUE(started_) << error;
    }
    ~Cloud() { server_->Stop(); }
    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

    const std::string& Key() const { return server_->Key(); }
    void SetMode(peaks::server::Mode mode) { server_->SetMode(mode); }
    std::string Url() const { return server_->BaseUrl(); }

    // Links a saving to the device.
    void Link(const std::string& device_id, const std::string& save_id) {
        Call([&](Done done, Failed failed) {
            peaks::GameServerDevice::CreateSave(device_id, save_id, "test", Reply<peaks::DeviceSaveInfoResponse>(done),
                                                failed);
        });
    }
    void Store(const std::string& save_id, const std::string& state, int64_t version) {
        Call([&](Done done, Failed failed) {
            peaks::GameServerUserSaves::Create(save_id, state, version, Reply<peaks::UserSaveIdResponse>(done), failed);
        });
    }
    // The saving's text; empty when the server holds none.
    std::string Saving(const std::string& save_id) {
        std::string state;
        Call(
            [&](Done done, Failed failed) {
                peaks::GameServerUserSaves::GetInfo(save_id,
                                                    peaks::ServerCallback<peaks::UserSaveInfoResponse>::Free(
                                                        [&state, done](const peaks::UserSaveInfoResponse& reply) {
                                                            state = reply.StateHash.value_or("");
                                                            done();
                                                        }),
                                                    failed);
            },
            peaks::GameStateServerStorage::kNoSuchSave);
        return state;
    }
    std::vector<std::string> DeviceSaves(const std::string& device_id) {
        std::vector<std::string> ids;
        Call([&](Done done, Failed failed) {
            peaks::GameServerDevice::GetInfo(device_id,
                                             peaks::ServerCallback<peaks::DeviceSavesListResponse>::Free(
                                                 [&ids, done](const peaks::DeviceSavesListResponse& reply) {
                                                     ids = reply.Ids;
                                                     done();
                                                 }),
                                             failed);
        });
        return ids;
    }

private:
    using Done = std::function<void()>;
    using Failed = peaks::ServerErrorCallback;
    template <class T>
    static peaks::ServerCallback<T> Reply(Done done) {
        return peaks::ServerCallback<T>::Free([done](const T&) { done(); });
    }
    // Sends one command and waits for its answer, on the real clock. The server's error reply with
    // `expected_code` is an answer, not a failure.
    template <class Send>
    void Call(Send send, int32_t expected_code = 0) {
        bool answered = false;
        std::string error;
        send([&answered] { answered = true; }, Failed::Free([&](const peaks::ServerError& e) {
                 if (expected_code == 0 || e.Code != expected_code) error = e.Message;
                 answered = true;
             }));
        for (int i = 0; i < 2000 && !answered; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine::Http::Poll();
        }
        EXPECT_TRUE(answered) << "the server never answered";
        EXPECT_EQ(error, "");
    }

    std::unique_ptr<peaks::server::LocalServer> server_;
    bool started_ = false;
};

// A fresh data folder, a fixed device, a clock at a fixed date and the network off; the
// content comes from the sources. Each Restart is a new run of the game on the same device.
class GameFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStartMillis = 1767225600000; // 2026-01-01

    void SetUp() override {
        peaks::Game::Teardown(); // another suite may have left one built
        dir_ =
            std::filesystem::temp_directory_path() / ("peaks-core-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Services::SetDevice(std::make_unique<engine::DeviceInfo>(dir_.string()));
        engine::Services::SetClock(std::make_unique<engine::VirtualClock>(kStartMillis));
        engine::Services::Network().SetOverride(false);
        UseStore();
        engine::files::SetPackagedRoot(PackagedContent());
        GameServer(false);
        engine::FrameTime::Reset();
    }
    void TearDown() override {
        peaks::Game::Teardown();
        engine::Routines::Clear();
        engine::Http::CancelAll();
        engine::Http::Poll();
        peaks::GameServerConnection::Reset();
        peaks::ServiceConfig::Set({});
        cloud_.reset();
        engine::Services::ResetAll();
        engine::files::FinishWrites();
        std::filesystem::remove_all(dir_);
    }

    // The settings store kept in the data folder, as a new run would open it.
    void UseStore() {
        engine::Services::SetStore(std::make_unique<engine::SettingsStore>((dir_ / "settings.json").string()));
    }

    // A new, unstarted registry on the same data folder.
    void Rebuild() {
        peaks::Game::Teardown();
        engine::Routines::Clear();
        UseStore();
        peaks::Game::SetDataPath(dir_.string());
        peaks::Game::Build();
        peaks::Game::ServerTime().Start(std::string());
    }

    // The local game server, or none (an empty address). The server starts on first use.
    void GameServer(bool configured) {
        peaks::GameServerConnection::Reset();
        peaks::ServerConnectionConfig config;
        if (configured) {
            peaks::ServiceConfig service;
            service.GameServerUrl = cloud().Url();
            service.ServerSecret = cloud().Key();
            peaks::ServiceConfig::Set(service);
            config.ServerUrl = service.GameServerUrl;
        }
        peaks::GameServerConnection::Init(config);
    }
    Cloud& cloud() {
        if (!cloud_) cloud_ = std::make_unique<Cloud>(dir_);
        return *cloud_;
    }

    // Frames of the game's clock, 2 ms apart on the real one so that the server's answers can
    // arrive, until done or 5000 frames. The game's time runs far ahead of the real time here:
    // where the game's deadlines must keep to what a server really takes, RealTimeFramesUntil.
    template <class Done>
    static bool FramesUntil(Done done) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return done();
    }

    // Frames as the application runs them: the game's update, the routines, the web requests
    // (packaged files arrive through them), then the scene's components (the resources
    // manager's runner among them).
    static void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine::FrameTime::Advance(seconds);
            peaks::Game::Update();
            engine::Routines::Update();
            engine::Http::Poll();
            if (auto* scene = engine::Scene::Current()) scene->Update(seconds);
            // What went on behind the frame is done by the next, as on a screen.
            engine::Worker::WaitAll();
        }
    }

    // Frames as a screen runs them, each as long as the real time since the one before, until
    // done or a minute: the game's own clocks, the start's deadline among them, then keep to
    // the time the servers really take, however slow the machine.
    template <class Done>
    static bool RealTimeFramesUntil(Done done) {
        using Clock = std::chrono::steady_clock;
        const auto limit = Clock::now() + std::chrono::minutes(1);
        for (auto last = Clock::now(); !done() && last < limit;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const auto now = Clock::now();
            Frames(1, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        return done();
    }

    // The packaged content that the build makes beside the tests (build/<preset>/content).
    static std::string PackagedContent() {
        std::error_code error;
        return (std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "content")
            .string();
    }

    // The content sources: the "assets" folder above the test program (build/<preset>/tests).
    static std::string SourceAssets() {
        std::error_code error;
        for (auto dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path(); !dir.empty();
             dir = dir.parent_path()) {
            if (std::filesystem::exists(dir / "assets" / "core" / "feature.json")) return (dir / "assets").string();
            if (dir == dir.parent_path()) break;
        }
        return "assets";
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
    std::unique_ptr<Cloud> cloud_;
};

} // namespace test
