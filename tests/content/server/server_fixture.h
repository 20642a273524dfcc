#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/server/game_server_connection.h"
#include "content/server/service_config.h"
#include "local_server.h"

namespace test {

// Runs frames on the real clock (web requests, then tweens) until `done` holds or the time is
// up; false when the time ran out.
bool PumpUntil(const std::function<bool()>& done, double seconds);
// Runs frames for a while, whatever happens.
void PumpFor(double seconds);

// A local server on free loopback ports with its own data folder, and the game configured to
// speak to it: the game server connection is set up, the key is shared.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or restarts) the server in a mode; the data folder stays.
    void StartServer(peaks::server::Mode mode = peaks::server::Mode::Normal);
    // Points the game's game-server connection at the running server, with the given key.
    void ConnectGame(const std::string& key);
    void ConnectGame() { ConnectGame(server_->Key()); }

    std::filesystem::path dir_;
    std::unique_ptr<peaks::server::LocalServer> server_;
};

} // namespace test
