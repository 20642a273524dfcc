#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/server_time.h"
#include "engine/base/routine.h"
#include "engine/services/device_info.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "engine/system/frame_time.h"

namespace test {

// A built registry on a fresh data folder, a fixed device and clock and no network: enough for
// the map's parts that reach the pointer, keys and managers through the registry.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        peaks::Game::Teardown();
        dir_ =
            std::filesystem::temp_directory_path() / ("peaks-map-registry-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Services::SetDevice(std::make_unique<engine::DeviceInfo>(dir_.string()));
        engine::Services::SetClock(std::make_unique<engine::VirtualClock>(1767225600000));
        engine::Services::Network().SetOverride(false);
        engine::Services::SetStore(std::make_unique<engine::SettingsStore>((dir_ / "settings.json").string()));
        engine::FrameTime::Reset();
        peaks::Game::SetDataPath(dir_.string());
        peaks::Game::Build();
        peaks::Game::ServerTime().Start(std::string());
    }
    void TearDown() override {
        peaks::Game::Teardown();
        engine::Routines::Clear();
        engine::Services::ResetAll();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
};

} // namespace test
