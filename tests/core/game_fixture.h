#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/server/game_server_connection.h"
#include "core/entry/standins.h"
#include "core/game.h"
#include "core/server_time.h"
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
#include "tween/kiv_tween.h"

namespace test {

// A cloud save service in memory: device links and savings by id.
struct MemoryCloud : peaks::server_standin::CloudFake {
    std::map<std::string, std::vector<std::string>> devices;
    std::map<std::string, std::string> saves;
    int uploads = 0;
    std::vector<std::string> DeviceSaves(const std::string& device_id) override { return devices[device_id]; }
    std::string Save(const std::string& save_id) override { return saves[save_id]; }
    void Store(const std::string& save_id, const std::string& state, int64_t) override {
        saves[save_id] = state;
        ++uploads;
    }
    void Link(const std::string& device_id, const std::string& save_id) override {
        devices[device_id].push_back(save_id);
    }
    void Remove(const std::string& device_id) override { devices.erase(device_id); }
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
        peaks::server_standin::SetCloud(&cloud_);
        GameServer(false);
        engine::FrameTime::Reset();
    }
    void TearDown() override {
        peaks::Game::Teardown();
        engine::Routines::Clear();
        peaks::server_standin::SetCloud(nullptr);
        peaks::GameServerConnection::Reset();
        engine::Services::ResetAll();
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

    // A configured game server, or none (an empty address).
    static void GameServer(bool configured) {
        peaks::GameServerConnection::Reset();
        peaks::ServerConnectionConfig config;
        if (configured) config.ServerUrl = "https://127.0.0.1:9";
        peaks::GameServerConnection::Init(config);
    }

    // Frames as the application runs them: the game's update, the routines, the web requests
    // (packaged files arrive through them), then the scene's components (the resources
    // manager's runner among them).
    static void Frames(int count) {
        constexpr float kFrame = 1.0f / 60.0f;
        for (int i = 0; i < count; ++i) {
            engine::FrameTime::Advance(kFrame);
            peaks::Game::Update();
            engine::Routines::Update();
            engine::Http::Poll();
            if (auto* scene = engine::Scene::Current()) scene->Update(kFrame);
        }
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
    MemoryCloud cloud_;
};

} // namespace test
