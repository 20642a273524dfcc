/*
 * Drives the game's frames by hand and gives each test a local server in a folder of its own.
 * SetUp makes the folder and fixes the game clock, StartServer must come before ConnectGame, which
 * reads the server's address, and TearDown undoes the shared state before it deletes the folder.
 */
#include "content/server/server_fixture.h"

#include <random>
#include <thread>

#include "content/resources/res_runner.h"
#include "content/server/game_links.h"
#include "engine/net/http.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"

namespace test {

namespace {
constexpr auto kFramePause = std::chrono::milliseconds(2);
constexpr int64_t kClockNow = 1'800'000'000;
} // namespace

bool PumpUntil(const std::function<bool()>& done, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    auto last = begin;
    // The condition is asked before the time, so one that already holds gives true even with zero
    // seconds and no frame run.
    while (!done()) {
        if (std::chrono::duration<double>(Clock::now() - begin).count() > seconds) return false;
        std::this_thread::sleep_for(kFramePause);
        const auto now = Clock::now();
        engine::Http::Poll();
        // Each frame advances by the real time since the last one, sleep included, so tweens keep
        // pace with the clock.
        engine::FrameTime::Advance(std::chrono::duration<float>(now - last).count());
        last = now;
        peaks::KivTween::Update();
        peaks::ResRunner::Tick(engine::FrameTime::Delta());
    }
    return true;
}

void PumpFor(double seconds) {
    PumpUntil([] { return false; }, seconds);
}

void ServerFixture::SetUp() {
    std::random_device random;
    dir_ = std::filesystem::temp_directory_path() / ("peaks-server-test-" + std::to_string(random()));
    std::filesystem::create_directories(dir_);
    peaks::links::SetNow(kClockNow);
}

void ServerFixture::TearDown() {
    engine::Http::CancelAll();
    engine::Http::Poll();
    peaks::GameServerConnection::Reset();
    peaks::ServiceConfig::Set({});
    peaks::links::SetNow(0);
    if (server_) server_->Stop();
    server_.reset();
    // With an error code, remove_all reports a failed deletion here instead of throwing out of the
    // teardown.
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
}

void ServerFixture::StartServer(peaks::server::Mode mode) {
    // Taken before the old server is replaced, so a restart keeps the key; the first start passes
    // an empty one.
    std::string key = server_ ? server_->Key() : std::string();
    if (server_) server_->Stop();
    peaks::server::Options options;
    options.clock_of_requests = true;
    options.data_dir = (dir_ / "server").string();
    options.content_dir = (dir_ / "content").string();
    options.key = key;
    options.mode = mode;
    server_ = std::make_unique<peaks::server::LocalServer>(options);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
}

// The key is a parameter so that a test can also connect with one the server doesn't hold.
void ServerFixture::ConnectGame(const std::string& key) {
    peaks::ServiceConfig config;
    config.GameServerUrl = server_->BaseUrl();
    config.ServerSecret = key;
    peaks::ServiceConfig::Set(config);
    peaks::GameServerConnection::Reset();
    peaks::ServerConnectionConfig connection;
    connection.ServerUrl = config.GameServerUrl;
    peaks::GameServerConnection::Init(connection);
}

} // namespace test
