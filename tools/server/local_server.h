#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace peaks::server {

// How the server behaves towards the game, so that start-up can be tried against each fault.
enum class Mode {
    Normal,
    Refuse,      // nothing listens: connections are refused, time queries go unanswered
    Silent,      // accepts and never answers
    Garbage,     // answers every request with text that is not JSON, and time queries with a stub
    WrongSign,   // answers correctly but signs with another key
    Slow,        // answers every request a byte at a time, twice a second, without end
    Huge,        // answers every request with a body that never ends, as fast as it can
    Stale,       // answers correctly, signed with the right key, but stamped in 1970
    RejectSaves, // refuses every cloud save as too large (HTTP 413), and answers the rest
};
bool ParseMode(const std::string& text, Mode& mode);
const char* ModeName(Mode mode);

struct Options {
    std::string data_dir;    // where the saves, payments and statistics are kept
    std::string content_dir; // the bundles and manifests served under /content/; empty serves nothing
    int http_port = 0;       // 0 picks a free port
    int time_port = 0;
    std::string key; // the signing key shared with the game; empty makes a random one
    Mode mode = Mode::Normal;
    size_t throttle_bytes_per_second = 0; // 0 sends content at full speed
    int ab_groups = 2;                    // groups handed out per campaign, in turn
    // Stamps each reply with the time of the request it answers, as if the server's clock agreed
    // with the game's: for tests whose game clock stands far from today.
    bool clock_of_requests = false;
};

// The stand-in for every outside service of the game, on 127.0.0.1: the game server under
// "/api/v1/", the statistics gateway, the content server under "/content/" and an SNTP time
// server. Requests are checked and replies signed with the same functions the game uses, and
// whatever arrives is kept on disk, so a restarted server (or a test) finds it again.
class LocalServer {
public:
    static constexpr const char* kGatewayPath = "/mobile_cards/ds/json_gateway.php";
    static constexpr const char* kContentPath = "/content/";

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Opens the ports and starts serving; false (with the reason in error) when it cannot.
    bool Start(std::string* error = nullptr);
    // Stops serving and waits for the threads; a download that is under way is cut off.
    void Stop();

    void SetMode(Mode mode) { mode_ = mode; }
    Mode GetMode() const { return mode_; }
    // Changes the content rate from the next chunk on, downloads under way included.
    void SetThrottle(size_t bytes_per_second) { throttle_ = bytes_per_second; }

    int HttpPort() const { return http_port_; }
    int TimePort() const { return time_port_; }
    std::string BaseUrl() const;
    const std::string& Key() const { return options_.key; }
    // The configuration file that points the game at this server, as JSON.
    std::string ConfigJson() const;

    // What has arrived so far, one JSON object a line (for tests and curious developers).
    std::string StatisticsLog() const;
    std::string PaymentsLog() const;
    // Requests refused for a bad signature.
    int RefusedRequests() const { return refused_; }

    static constexpr const char* kStateFile = "game_server.json";
    static constexpr const char* kStatisticsFile = "statistics.jsonl";
    static constexpr const char* kPaymentsFile = "payments.jsonl";
    // The largest request body taken, far above any saving the game makes.
    static constexpr size_t kMaxBodyBytes = size_t{64} << 20;

private:
    struct Data;

    void Routes();
    bool CheckRequest(const httplib::Request& request, httplib::Response& response);
    void Reply(httplib::Response& response, const std::string& body, int status = 200);
    void ReplyError(httplib::Response& response, int code, const std::string& message);
    // Holds a request while the server is silent; false when it must not be answered at all.
    bool Behave(httplib::Response& response);
    void Api(const httplib::Request& request, httplib::Response& response, const std::string& command);
    void Gateway(const httplib::Request& request, httplib::Response& response);
    void Content(const httplib::Request& request, httplib::Response& response);
    void ServeTime();
    void LoadData();
    void SaveData();
    void Append(const char* file, const std::string& line);

    Options options_;
    std::atomic<Mode> mode_;
    std::atomic<size_t> throttle_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<Data> data_;
    mutable std::mutex data_mutex_;
    std::thread http_thread_;
    std::thread time_thread_;
    int time_socket_ = -1;
    int http_port_ = 0;
    int time_port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> refused_{0};
    std::mutex hold_mutex_;
    std::condition_variable hold_;
    bool started_ = false;
};

} // namespace peaks::server
