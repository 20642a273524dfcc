#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace test {

// A web server on 127.0.0.1 and a free port, running on its own thread for one test.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(const std::function<void(httplib::Server&)>& routes) {
        routes(server_);
        // One request a connection: a kept-alive connection would hold stop() for seconds.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The socket already listens, so early requests wait in its queue; this only keeps stop()
        // from racing the start of the loop.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackHttpServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A bare TCP listener that accepts and then either says nothing or answers with junk, for the
// failures a real server never produces on purpose.
class RawTcpServer {
public:
    enum class Manner { Silent, Garbage };
    explicit RawTcpServer(Manner manner);
    ~RawTcpServer();
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void Serve();
    Manner manner_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A port on which nothing listens.
int ClosedPort();

} // namespace test
