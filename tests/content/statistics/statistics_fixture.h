/*
 * Gives the statistics tests a world of their own: a temporary data folder, a clock set by hand, a
 * network forced up and a loopback HTTP server that records what is posted to it. StatisticsTest
 * resets the shared services before and after a test, and PollUntilIdle drives requests and tweens
 * by hand until the connection has nothing left to do. The server answers on its own thread, so
 * its bodies are kept under a mutex, and its status and stop flag are atomic.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/server/service_config.h"
#include "content/statistics/game_facts.h"
#include "content/statistics/kiv_event.h"
#include "content/statistics/statistics_clock.h"
#include "content/statistics/statistics_server_connection.h"
#include "core/server_time.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"
#include "engine/base/json.h"
#include "engine/net/http.h"
#include "engine/services/analytics.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"

namespace test {

// A stand-in statistics gateway on loopback: it keeps every body it is posted and answers with
// the status the test chooses, one connection at a time.
class FakeGateway {
public:
    FakeGateway() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port is left at zero, so the system picks a free one; getsockname then reads it back
        // for Url().
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(listener_, 16);
        socklen_t length = sizeof(address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FakeGateway() {
        // The flag is raised first, then shutdown wakes a blocked accept4 with an error, which
        // ends Serve. Without that wake-up the join below could wait forever.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/gateway"; }
    void SetStatus(int status) { status_ = status; }
    std::vector<engine::json::object> Bodies() {
        std::vector<engine::json::object> parsed;
        for (const auto& body : RawBodies()) parsed.push_back(engine::json::Parse(body)->as_object());
        return parsed;
    }
    std::vector<std::string> RawBodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

private:
    void Serve() {
        while (!stopping_) {
            int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) return;
            std::string request;
            char chunk[4096];
            size_t body_at = std::string::npos;
            size_t length = 0;
            // A request may arrive in several pieces. Reading goes on until the blank line is
            // found and the announced body has followed it: with 120 bytes of headers and a
            // Content-Length of 30, the loop ends at 150 bytes.
            while (true) {
                ssize_t got = ::recv(connection, chunk, sizeof(chunk), 0);
                if (got <= 0) break;
                request.append(chunk, static_cast<size_t>(got));
                if (body_at == std::string::npos && (body_at = request.find("\r\n\r\n")) != std::string::npos) {
                    body_at += 4;
                    std::string head = request.substr(0, body_at);
                    // Header names may come in either case, so a lowered copy is searched and the
                    // body itself is left as sent. The 15 below skips "content-length:"; without
                    // that header the length stays 0 and the body counts as empty.
                    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    auto at = head.find("content-length:");
                    if (at != std::string::npos) length = std::stoul(head.substr(at + 15));
                }
                if (body_at != std::string::npos && request.size() >= body_at + length) break;
            }
            if (body_at != std::string::npos) {
                // The body is stored before the reply goes out, so a test that has seen its
                // request answered will find the body here.
                std::lock_guard lock(mutex_);
                bodies_.push_back(request.substr(body_at, length));
            }
            const std::string reply = "HTTP/1.1 " + std::to_string(status_.load()) +
                                      " Status\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                                      "Connection: close\r\n\r\n{}";
            ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> status_ = 200;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
};

// Runs frames (web requests, then tweens, which time the connection's retries) until no request
// runs or waits for its retry, or a few seconds of real time pass.
inline void PollUntilIdle() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Inited is asked before Connection, so a test that set up no gateway is idle as soon as its
    // web requests end. A connection that waits for a retry is still busy.
    auto idle = [] {
        if (engine::Http::Running() != 0) return false;
        if (!peaks::StatisticsServerConnection::Inited()) return true;
        auto* connection = peaks::StatisticsServerConnection::Connection().Connection();
        return !connection || (connection->IsAvailable() && connection->Waiting() == 0);
    };
    while (std::chrono::steady_clock::now() < give_up) {
        engine::Http::Poll();
        if (idle()) return;
        // Game time runs faster than real time here: a retry delay of one second takes 20 passes
        // of 0.05, with a sleep of about a millisecond in each.
        engine::FrameTime::Advance(0.05f);
        peaks::KivTween::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Each test gets an empty data folder, a game clock at a fixed second, a network that is up, and
// a gateway connection that is not set up.
class StatisticsTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartTime = 1'800'000'000;

    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("peaks-stat-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::files::SetDataRoot(folder_.string());
        peaks::statistics_clock::Clock().SetNow(kStartTime);
        peaks::ServiceConfig::Set({});
        peaks::StatisticsServerConnection::Reset();
        // With no facts set, statistics read the registry's managers; a test that wants fixed
        // values sets its own after this.
        peaks::GameFacts::Set(nullptr);
        engine::Services::Network().SetOverride(true);
    }
    void TearDown() override {
        // Requests on their way are drained before the connection they belong to is reset. In the
        // same way FinishWrites comes before the folder is removed, so that no late write lands in
        // it.
        PollUntilIdle();
        peaks::StatisticsServerConnection::Reset();
        peaks::GameFacts::Set(nullptr);
        engine::analytics::Analytics::ResetAll();
        engine::Services::ResetAll();
        engine::files::FinishWrites();
        std::filesystem::remove_all(folder_);
    }
    void SetNow(int64_t now) { peaks::statistics_clock::Clock().SetNow(now); }
    std::string Folder() const { return folder_.string(); }
    std::vector<std::string> BufferFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            std::string name = entry.path().filename().string();
            if (name.rfind("sendbuffer", 0) == 0) names.push_back(name);
        }
        // A directory is listed in no fixed order, so the names are sorted to let tests compare
        // them as a list.
        std::sort(names.begin(), names.end());
        return names;
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        engine::files::WriteAtomic(Folder() + "/" + name, text);
    }
    // As the next start reads it, once the writes on their way are done.
    std::string ReadFile(const std::string& name) const {
        engine::files::FinishWrites();
        // An absent file reads as an empty string, the same as a file with nothing in it.
        return engine::files::ReadText(Folder() + "/" + name).value_or("");
    }

    std::filesystem::path folder_;
};

} // namespace test
