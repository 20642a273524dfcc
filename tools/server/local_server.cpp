#include "local_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

#include "content/abtest/ab_campaigns_manager.h"
#include "content/server/request_security.h"
#include "engine/assets/files.h"
#include "engine/base/json.h"

namespace peaks::server {

namespace fs = std::filesystem;
using engine::json::array;
using engine::json::object;
using engine::json::value;

namespace {

constexpr const char* kGarbage = "<html>502 upstream \x01\x02 not json";
constexpr size_t kContentChunk = 4096;
constexpr int kTimeWaitMs = 100;
// The low three bits hold the mode and the next three the version: 3 * 8 + 4 = 28 = 0x1C. The top
// two bits, the leap indicator, stay 0.
constexpr uint8_t kSntpServerReply = 0x1C; // version 3, mode 4 (server)
// 70 years of 365 days and 17 leap days make 25567 days, times 86400 seconds.
constexpr int64_t kSecondsFrom1900To1970 = 2208988800;
// The stamp of a stale reply: a day into 1970.
constexpr int64_t kStaleStamp = 86400;
constexpr auto kSlowByteEvery = std::chrono::milliseconds(500);
constexpr size_t kHugeChunk = 64 * 1024;
// The time stamp of the request a server thread is answering.
thread_local std::string t_request_stamp;

// Makes a key of 32 letters and digits. The "- 1" keeps the literal's closing NUL out of the
// choice, since a NUL inside the key would cut it short wherever it is handled as a C string.
std::string RandomKey() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::string key(32, ' ');
    for (char& c : key) c = kLetters[device() % (sizeof(kLetters) - 1)];
    return key;
}

int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Gives nullopt only when the file cannot be opened; an empty file gives an empty string. Callers
// rely on the difference to tell a missing file from one without content.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Write, sync by closing, rename: a kill leaves the old file or the new one.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings a failed write, such as on a full disk, to light before the test below.
        // On failure the rename is skipped and the old file stays as it was.
        out.flush();
        if (!out) return;
    }
    // The stream's block has ended, so the file is closed before it is renamed. With the error
    // code a failed rename leaves the old file and throws nothing into the request being answered.
    std::error_code error;
    fs::rename(temporary, path, error);
}

// A file below the content folder, or nothing for a path that would leave it.
std::optional<fs::path> ContentFile(const std::string& root, const std::string& relative) {
    if (root.empty()) return std::nullopt;
    auto joined = engine::files::JoinInside(root, relative);
    if (!joined || !fs::is_regular_file(*joined)) return std::nullopt;
    return fs::path(*joined);
}

// The content folder is the one the packer writes, with the extended manifest at its root; the
// game asks for that manifest under the versioned folder "extended_resources/meta/<version>/".
std::optional<fs::path> ContentFileForRequest(const std::string& root, const std::string& requested) {
    // The path as asked for comes first, so a file that really lies under the versioned folder
    // wins over the one at the root.
    if (auto file = ContentFile(root, requested)) return file;
    constexpr std::string_view kManifestFolder = "extended_resources/meta/";
    if (!requested.starts_with(kManifestFolder)) return std::nullopt;
    const std::string rest = requested.substr(kManifestFolder.size());
    const size_t slash = rest.find('/');
    // Only "<version>/<name>" passes: "extended_resources/meta/7/list.json" leaves "7/list.json",
    // which becomes "list.json" at the root. An empty version, a missing slash or a deeper path
    // finds nothing.
    if (slash == std::string::npos || slash == 0 || rest.find('/', slash + 1) != std::string::npos) return std::nullopt;
    return ContentFile(root, rest.substr(slash + 1));
}

// A missing field and an empty one both come out as "", so the commands need just one test for
// either.
std::string Param(const httplib::Request& request, const char* name) {
    return request.has_param(name) ? request.get_param_value(name) : std::string();
}

// Gives the object under the key, making it if absent. A value of another type is replaced by an
// empty object, so damaged state cannot make get_object throw. Adding a key may move the parent's
// other members, which is why references are held only to parts that LoadData has already made.
object& Member(object& parent, const char* key) {
    auto& slot = parent[key];
    if (!slot.is_object()) slot = object();
    return slot.get_object();
}

} // namespace

// The match is exact and case-sensitive, and the mode is left untouched when false is returned.
// The names must stay the same as those in ModeName, so that a printed mode can be read back.
bool ParseMode(const std::string& text, Mode& mode) {
    static const std::pair<const char*, Mode> kModes[] = {
        {"normal", Mode::Normal},   {"refuse", Mode::Refuse},        {"silent", Mode::Silent},
        {"garbage", Mode::Garbage}, {"wrong-sign", Mode::WrongSign}, {"slow", Mode::Slow},
        {"huge", Mode::Huge},       {"stale", Mode::Stale},          {"reject-saves", Mode::RejectSaves}};
    for (const auto& [name, value] : kModes) {
        if (text == name) {
            mode = value;
            return true;
        }
    }
    return false;
}

const char* ModeName(Mode mode) {
    switch (mode) {
        case Mode::Normal: return "normal";
        case Mode::Refuse: return "refuse";
        case Mode::Silent: return "silent";
        case Mode::Garbage: return "garbage";
        case Mode::WrongSign: return "wrong-sign";
        case Mode::Slow: return "slow";
        case Mode::Huge: return "huge";
        case Mode::Stale: return "stale";
        case Mode::RejectSaves: return "reject-saves";
    }
    return "?";
}

struct LocalServer::Data {
    // "devices": device id → [save ids]; "saves": save id → {state, ver}; "ab": campaign → next turn.
    object state;
};

LocalServer::LocalServer(Options options)
    : options_(std::move(options)),
      mode_(options_.mode),
      throttle_(options_.throttle_bytes_per_second),
      data_(std::make_unique<Data>()) {
    // An empty key asks for a random one; ConfigJson hands it to the client, which must sign with
    // the same key.
    if (options_.key.empty()) options_.key = RandomKey();
    // The group is picked with a remainder by ab_groups, so zero would divide by zero.
    if (options_.ab_groups < 1) options_.ab_groups = 1;
}

LocalServer::~LocalServer() {
    Stop();
}

std::string LocalServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(http_port_);
}

// The ports are the ones actually opened, not the ones in the options, where 0 asks for a free
// port. Call it after Start has returned true.
std::string LocalServer::ConfigJson() const {
    object config;
    config["GameServerUrl"] = BaseUrl();
    config["StatisticsUrl"] = BaseUrl() + kGatewayPath;
    config["ContentUrl"] = BaseUrl() + kContentPath;
    config["TimeServer"] = "127.0.0.1";
    config["TimeServerPort"] = time_port_;
    config["ServerSecret"] = options_.key;
    engine::json::WriteOptions pretty;
    pretty.pretty = true;
    return engine::json::Write(config, pretty);
}

// Does nothing but return true when the server is already running. Each failure goes through Stop,
// which joins the threads and closes the sockets opened so far, so a failed Start can be tried
// again.
bool LocalServer::Start(std::string* error) {
    if (started_) return true;
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        Stop();
        return false;
    };
    if (options_.data_dir.empty()) return fail("no data folder given");
    std::error_code made;
    fs::create_directories(options_.data_dir, made);
    if (!fs::is_directory(options_.data_dir)) return fail("cannot make the data folder " + options_.data_dir);
    // The state is read before either thread exists, so no lock is needed here.
    LoadData();
    // Must be cleared before the threads start: after an earlier Stop it is still true, and
    // ServeTime would leave its loop at once.
    stopping_ = false;
    started_ = true;

    // The time server's socket is opened in every mode, so that its port is taken; a refusing
    // server just never reads it.
    time_socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(options_.time_port));
    if (time_socket_ < 0 || ::bind(time_socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        return fail("cannot open the time server's port");
    }
    // With a requested port of 0 the system has picked one by now; asking the socket is the only
    // way to learn which.
    socklen_t size = sizeof(address);
    ::getsockname(time_socket_, reinterpret_cast<sockaddr*>(&address), &size);
    time_port_ = ntohs(address.sin_port);
    // The timeout makes recvfrom return every 100 ms even without traffic, so ServeTime notices
    // stopping_ and Stop can join its thread.
    timeval wait{0, static_cast<suseconds_t>(kTimeWaitMs) * 1000};
    ::setsockopt(time_socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    time_thread_ = std::thread([this] { ServeTime(); });

    if (mode_ == Mode::Refuse) {
        // Find a port on which nothing will listen: bind one, note it, let it go.
        int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        any.sin_port = htons(static_cast<uint16_t>(options_.http_port));
        socklen_t any_size = sizeof(any);
        if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&any), sizeof(any)) == 0) {
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&any), &any_size);
            http_port_ = ntohs(any.sin_port);
        }
        if (probe >= 0) ::close(probe);
        // No web server is made in this mode, so http_ stays null; Stop tests for that.
        return true;
    }

    http_ = std::make_unique<httplib::Server>();
    // One request a connection, so that stopping never waits on a kept-alive client.
    http_->set_keep_alive_max_count(1);
    http_->set_payload_max_length(kMaxBodyBytes);
    Routes();
    if (options_.http_port == 0) {
        http_port_ = http_->bind_to_any_port("127.0.0.1");
    } else if (http_->bind_to_port("127.0.0.1", options_.http_port)) {
        http_port_ = options_.http_port;
    } else {
        http_port_ = -1;
    }
    if (http_port_ <= 0) return fail("cannot open the web port");
    // The port is bound before the thread starts, so a port in use is reported by Start itself.
    // The wait below lets the caller connect at once, and it makes sure that a later stop() finds
    // a running server, as the library ignores the call on one that is not yet running.
    http_thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// The order matters: held handlers must be let go before the web thread is joined, since that
// thread waits for its workers, and a silent request would otherwise hold it for up to ten
// minutes. It may be called again or after a failed Start, because each step first checks what
// there is to end.
void LocalServer::Stop() {
    stopping_ = true;
    {
        // Taking the mutex before notifying closes the gap in which a handler has tested stopping_
        // but is not yet waiting; without it that handler would miss the wake-up.
        std::lock_guard<std::mutex> lock(hold_mutex_);
        hold_.notify_all();
    }
    if (http_) http_->stop();
    if (http_thread_.joinable()) http_thread_.join();
    if (time_thread_.joinable()) time_thread_.join();
    // Closed only after the join, as the time thread uses the descriptor until then.
    if (time_socket_ >= 0) ::close(time_socket_);
    time_socket_ = -1;
    http_.reset();
    started_ = false;
}

// The group caught by each API pattern is the command name that Api compares. A new command has to
// be added both to a pattern here and to the chain in Api; a name that Api does not know would be
// answered with an empty object.
void LocalServer::Routes() {
    http_->Get(R"(/api/v1/(device/get|game/get))",
               [this](const httplib::Request& request, httplib::Response& response) {
                   Api(request, response, request.matches[1]);
               });
    // A cloud save travels as a form field, and the library's own limit for the forms it reads
    // (8 KB) is less than a few weeks' saving: these forms are read here, up to kMaxBodyBytes.
    http_->Post(
        R"(/api/v1/(device/create|device/remove|game/save|payment/log|abcampaigns/create))",
        [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            // The request is const and its body is unread, so a copy takes both the body and the
            // parsed fields. The raw body must be kept beside the fields, because CheckRequest
            // computes the digest over it.
            httplib::Request form = request;
            const bool whole = read([&form](const char* data, size_t size) {
                // Returning false ends the reading, so the body held in memory never grows past
                // the limit. The 413 below is sent unsigned, before any mode or signature is
                // looked at.
                if (form.body.size() + size > kMaxBodyBytes) return false;
                form.body.append(data, size);
                return true;
            });
            if (!whole) {
                response.status = 413;
                return;
            }
            httplib::detail::parse_query_text(form.body, form.params);
            Api(form, response, request.matches[1]);
        });
    http_->Post(kGatewayPath,
                [this](const httplib::Request& request, httplib::Response& response) { Gateway(request, response); });
    http_->Get(R"(/content/(.+))",
               [this](const httplib::Request& request, httplib::Response& response) { Content(request, response); });
}

// Returns true when the handler should go on and false when the response is already filled in. The
// modes that need a proper reply first, such as wrong-sign, stale and reject-saves, fall to the
// default and take effect in Reply or Api.
bool LocalServer::Behave(httplib::Response& response) {
    switch (mode_.load()) {
        case Mode::Silent: {
            // Keep the connection open, answering nothing, until the server stops or changes mode.
            std::unique_lock<std::mutex> lock(hold_mutex_);
            hold_.wait_for(lock, std::chrono::minutes(10), [this] { return stopping_ || mode_ != Mode::Silent; });
            response.status = 503;
            return false;
        }
        case Mode::Garbage:
            response.status = 200;
            response.set_content(kGarbage, "text/plain");
            return false;
        case Mode::Slow:
            response.status = 200;
            // The provider runs after the handler has returned and sends one space every half
            // second, so the client sees a live connection whose JSON never begins. A change of
            // mode or a stop makes it return false, which cuts the reply off.
            response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
                std::unique_lock<std::mutex> lock(hold_mutex_);
                hold_.wait_for(lock, kSlowByteEvery, [this] { return stopping_ || mode_ != Mode::Slow; });
                return !stopping_ && mode_ == Mode::Slow && sink.write(" ", 1);
            });
            return false;
        case Mode::Huge: {
            response.status = 200;
            // Shared with the provider because it is called after this function's locals are gone;
            // one 64 KB block is sent over and over.
            auto filler = std::make_shared<std::string>(kHugeChunk, ' ');
            response.set_chunked_content_provider("application/json", [this, filler](size_t, httplib::DataSink& sink) {
                return !stopping_ && mode_ == Mode::Huge && sink.write(filler->data(), filler->size());
            });
            return false;
        }
        default: return true;
    }
}

// Recomputes the digest and the signature with the shared key and compares them with the headers.
// Both tests are needed: the signature is computed from the digest header and not from the body,
// so only the digest test ties it to the body received.
bool LocalServer::CheckRequest(const httplib::Request& request, httplib::Response& response) {
    const std::string method = request.method == "GET" ? "GET" : "POST";
    const std::string stamp = request.get_header_value(Constants::TimestampToken);
    const std::string digest = request.get_header_value(Constants::ContentDigestToken);
    const std::string signature = request.get_header_value(Constants::SignatureToken);
    // Kept before the checks, so that a refusal too can carry the request's own stamp. Since
    // server threads are reused, each request must set it before Reply reads it.
    t_request_stamp = stamp;
    const std::string url = BaseUrl() + request.target;
    const std::string expected_digest = GameRequestSecurity::CalcContentDigest(options_.key, method, request.body);
    const std::string expected = GameRequestSecurity::CalcSignature(options_.key, method, url, digest, stamp);
    if (stamp.empty() || digest != expected_digest || signature != expected) {
        ++refused_;
        ReplyError(response, 401, "bad signature");
        // Set after ReplyError, because Reply writes its own status and would undo an earlier one.
        response.status = 401;
        return false;
    }
    return true;
}

// Stamps and signs the body. The stamp is the server's clock, or the request's own with
// clock_of_requests, and stale mode overrides both. The signature is computed over the stamp that
// is sent, so a stale reply is wrong in its age alone, and a wrong-sign reply in its key alone.
void LocalServer::Reply(httplib::Response& response, const std::string& body, int status) {
    std::string stamp = std::to_string(NowSeconds());
    if (options_.clock_of_requests && !t_request_stamp.empty()) stamp = t_request_stamp;
    if (mode_ == Mode::Stale) stamp = std::to_string(kStaleStamp);
    const std::string key = mode_ == Mode::WrongSign ? options_.key + "-wrong" : options_.key;
    response.status = status;
    response.set_header(Constants::TimestampToken, stamp);
    response.set_header(Constants::SignatureToken, GameResponseSecurity::CalcSignature(key, body, stamp));
    response.set_content(body, "application/json");
}

// The code travels in the body, as in {"error":{"code":404,"message":"no such save"}}; the HTTP
// status is the one Reply uses by default.
void LocalServer::ReplyError(httplib::Response& response, int code, const std::string& message) {
    object error;
    error["code"] = code;
    error["message"] = message;
    object body;
    body["error"] = std::move(error);
    Reply(response, engine::json::Write(body));
}

void LocalServer::Api(const httplib::Request& request, httplib::Response& response, const std::string& command) {
    // Behave comes before the lock, so a request held in silent mode does not block the others or
    // the log readers.
    if (!Behave(response) || !CheckRequest(request, response)) return;
    std::lock_guard<std::mutex> lock(data_mutex_);
    object& devices = Member(data_->state, "devices");
    object& saves = Member(data_->state, "saves");
    object reply;
    if (command == "device/get") {
        // A device that is not known gets an empty list, not an error.
        array ids;
        if (auto* list = devices.if_contains(Param(request, "deviceId")); list && list->is_array())
            ids = list->get_array();
        reply["saveIDs"] = std::move(ids);
    } else if (command == "device/create") {
        const std::string device = Param(request, "deviceId");
        const std::string save = Param(request, "saveId");
        if (device.empty() || save.empty()) return ReplyError(response, 400, "deviceId and saveId are needed");
        // The save just named goes first and is skipped among the old ones, so the list has no
        // second copy of it: with ["a","b"] stored, creating "b" gives ["b","a"].
        array ids{value(save)};
        if (auto* list = devices.if_contains(device); list && list->is_array()) {
            for (const auto& id : list->get_array()) {
                if (id != value(save)) ids.push_back(id);
            }
        }
        devices[device] = std::move(ids);
        reply["deviceId"] = device;
        reply["saveId"] = save;
        const auto* stored = saves.if_contains(save);
        // A save that has never been stored counts as version 0; linking a device to an existing
        // save reports the version it has.
        reply["ver"] = stored && stored->is_object() ? stored->at("ver") : value(0);
        SaveData();
    } else if (command == "device/remove") {
        // Only the device's list goes. The saves themselves stay and can still be fetched by their
        // ids.
        reply["result"] = engine::json::EraseKeepingOrder(devices, Param(request, "deviceId"));
        SaveData();
    } else if (command == "game/get") {
        const std::string save = Param(request, "saveId");
        const auto* stored = saves.if_contains(save);
        if (!stored || !stored->is_object()) return ReplyError(response, 404, "no such save");
        reply["state"] = stored->at("state");
        reply["saveId"] = save;
        reply["ver"] = stored->at("ver");
    } else if (command == "game/save") {
        // Refused after the signature check and before anything is stored, so the last accepted
        // save remains. Here the HTTP status is 413 as well as the code in the body.
        if (mode_ == Mode::RejectSaves) {
            object error;
            error["code"] = 413;
            error["message"] = "the saving is too large";
            return Reply(response, engine::json::Write(object{{"error", std::move(error)}}), 413);
        }
        const std::string save = Param(request, "saveId");
        int64_t ver = 0;
        try {
            ver = std::stoll(Param(request, "ver"));
        } catch (const std::exception&) {
            return ReplyError(response, 400, "ver is not a number");
        }
        if (save.empty()) return ReplyError(response, 400, "saveId is needed");
        object stored;
        stored["state"] = Param(request, "state");
        stored["ver"] = ver;
        // Replaces the earlier save whole, without comparing versions. Both "state" and "ver" are
        // written each time, which game/get and device/create rely on when they read them with
        // at().
        saves[save] = std::move(stored);
        reply["saveId"] = save;
        reply["ver"] = ver;
        SaveData();
    } else if (command == "payment/log") {
        object line;
        auto info = engine::json::Parse(Param(request, "paymentInfo"));
        // Text that does not parse as JSON is logged as a plain string, so no payment is lost from
        // the log.
        line["paymentInfo"] = info ? *info : value(Param(request, "paymentInfo"));
        line["paymentTime"] = Param(request, "paymentTime");
        Append(kPaymentsFile, engine::json::Write(line));
        reply["result"] = true;
    } else if (command == "abcampaigns/create") {
        object& turns = Member(data_->state, "ab");
        array groups;
        std::stringstream ids(Param(request, "campaigns"));
        // An empty list gives no groups. An empty entry, as in "5,,7", makes stoi throw and the
        // request is answered with 400.
        for (std::string id; std::getline(ids, id, ',');) {
            int campaign = 0;
            try {
                campaign = std::stoi(id);
            } catch (const std::exception&) {
                return ReplyError(response, 400, "campaigns must be numbers");
            }
            // Keyed by the parsed number, so "07" and "7" share one counter.
            auto& turn = turns[std::to_string(campaign)];
            const int64_t count = turn.is_int64() ? turn.get_int64() : 0;
            turn = count + 1;
            object pair;
            pair["campaignId"] = campaign;
            // Groups are dealt in turn: with three groups, counts 0, 1, 2, 3 give groups 1, 2, 3,
            // 1. The counter is saved, so the round goes on after a restart.
            pair["groupId"] = 1 + count % options_.ab_groups;
            groups.push_back(std::move(pair));
        }
        reply["campaigns"] = std::move(groups);
        SaveData();
    }
    Reply(response, engine::json::Write(reply));
}

void LocalServer::Gateway(const httplib::Request& request, httplib::Response& response) {
    if (!Behave(response) || !CheckRequest(request, response)) return;
    auto body = engine::json::Parse(request.body);
    // Points into body, which must outlive it. It is null when the text is not JSON, not an object
    // or has no "method"; past the check below, body is therefore known to hold an object.
    const value* method = body && body->is_object() ? body->get_object().if_contains("method") : nullptr;
    const bool known = method && method->is_string() &&
                       (method->get_string() == "EventNew.processBatch" || method->get_string() == "EventNew.save" ||
                        method->get_string() == "User.saveParams");
    if (!known) return ReplyError(response, 400, "unknown method");
    {
        std::lock_guard<std::mutex> lock(data_mutex_);
        // The parsed value is written out again, not the raw text, so that line breaks between its
        // tokens do not split the entry: the log has one line a request.
        Append(kStatisticsFile, engine::json::Write(*body));
    }
    object reply;
    reply["result"] = true;
    // The caller's id is echoed in the type it came in, and left out if there was none.
    if (auto* id = body->get_object().if_contains("id")) reply["id"] = *id;
    Reply(response, engine::json::Write(reply));
}

void LocalServer::Content(const httplib::Request& request, httplib::Response& response) {
    if (!Behave(response)) return;
    const std::string requested = request.matches[1];
    auto file = ContentFileForRequest(options_.content_dir, requested);
    auto bytes = file ? ReadFile(*file) : std::nullopt;
    // The packer makes no A/B settings: a folder without them runs no campaigns.
    if (!bytes && requested == ABCampaignsManager::SettingsPath) bytes = R"({"List":[]})";
    if (!bytes) {
        response.status = 404;
        return;
    }
    // The library asks for the bytes after this function has returned, so the provider shares
    // their ownership.
    auto shared = std::make_shared<std::string>(std::move(*bytes));
    response.set_content_provider(
        shared->size(), "application/octet-stream",
        [this, shared](size_t offset, size_t length, httplib::DataSink& sink) {
            if (stopping_) return false; // cut off half-way
            // Read anew for each chunk, so a change takes effect in the middle of a download; 0
            // means no limit.
            const size_t rate = throttle_;
            // At 10240 bytes a second a chunk is 1024 bytes and the pause 100 ms. At 100000 the
            // 4096 limit wins and the pause shrinks to 40 ms, which keeps the rate. Small chunks
            // also let stopping_ be seen often.
            const size_t chunk = std::min({length, kContentChunk, rate ? std::max<size_t>(rate / 10, 1) : length});
            sink.write(shared->data() + offset, chunk);
            // A tenth of a second per chunk of a tenth of the rate.
            if (rate) std::this_thread::sleep_for(std::chrono::milliseconds(1000 * chunk / rate));
            return !stopping_;
        });
}

// Answers each packet with a 48-byte SNTP reply, whatever the packet holds. The time is the real
// clock in stale mode too, since that mode changes web replies alone.
void LocalServer::ServeTime() {
    uint8_t packet[48];
    while (!stopping_) {
        sockaddr_in from{};
        socklen_t from_size = sizeof(from);
        ssize_t got =
            ::recvfrom(time_socket_, packet, sizeof(packet), 0, reinterpret_cast<sockaddr*>(&from), &from_size);
        if (got <= 0 || stopping_) continue;
        // One copy serves the whole reply, so a change of mode meanwhile cannot mix two
        // behaviours.
        const Mode mode = mode_;
        // The packet has been read and is dropped here, so the client sees no answer and has to
        // time out.
        if (mode == Mode::Refuse || mode == Mode::Silent) continue;
        uint8_t reply[48] = {};
        size_t size = sizeof(reply);
        if (mode == Mode::Garbage) {
            size = 5; // too short to hold a time stamp
        }
        reply[0] = kSntpServerReply;
        reply[1] = 1; // stratum: a primary clock, as far as the game knows
        using namespace std::chrono;
        const auto since = system_clock::now().time_since_epoch();
        const uint64_t seconds =
            static_cast<uint64_t>(duration_cast<std::chrono::seconds>(since).count() + kSecondsFrom1900To1970);
        const uint64_t micros = static_cast<uint64_t>(duration_cast<microseconds>(since).count() % 1000000);
        // The fraction counts in units of 1/2^32 second: 500000 microseconds become 2147483648, or
        // 0x80000000. The shifted value stays below 2^52, so 64 bits hold it.
        const uint32_t fraction = static_cast<uint32_t>((micros << 32) / 1000000);
        // The transmit time stamp fills bytes 40 to 47, seconds first and then the fraction, both
        // with the highest byte first: i = 0 takes bits 24 to 31, i = 3 the lowest eight.
        for (int i = 0; i < 4; ++i) {
            reply[40 + i] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
            reply[44 + i] = static_cast<uint8_t>(fraction >> (24 - 8 * i));
        }
        ::sendto(time_socket_, reply, size, 0, reinterpret_cast<sockaddr*>(&from), from_size);
    }
}

// A missing or unreadable state file, or one that holds something other than an object, starts the
// server with empty state instead of failing Start.
void LocalServer::LoadData() {
    auto text = ReadFile(fs::path(options_.data_dir) / kStateFile);
    auto parsed = text ? engine::json::Parse(*text) : std::nullopt;
    data_->state = parsed && parsed->is_object() ? parsed->get_object() : object();
    // Every part exists from here on, so references to one stay valid while another is used.
    for (const char* part : {"devices", "saves", "ab"}) Member(data_->state, part);
}

// Writes the whole state after each change. The caller must hold data_mutex_, which also keeps two
// requests from writing the same temporary file at once.
void LocalServer::SaveData() {
    WriteFile(fs::path(options_.data_dir) / kStateFile, engine::json::Write(data_->state));
}

// Opens and closes the file for each line, so an entry has been handed to the system before the
// lock is released. Callers hold data_mutex_, so lines do not mix and the log readers see whole
// ones.
void LocalServer::Append(const char* file, const std::string& line) {
    std::ofstream out(fs::path(options_.data_dir) / file, std::ios::binary | std::ios::app);
    out << line << '\n';
}

// Takes data_mutex_ itself, so it must not be called with that lock held. A log that has no entry
// yet, and so no file, reads as "".
std::string LocalServer::StatisticsLog() const {
    std::lock_guard<std::mutex> lock(data_mutex_);
    return ReadFile(fs::path(options_.data_dir) / kStatisticsFile).value_or("");
}

std::string LocalServer::PaymentsLog() const {
    std::lock_guard<std::mutex> lock(data_mutex_);
    return ReadFile(fs::path(options_.data_dir) / kPaymentsFile).value_or("");
}

} // namespace peaks::server
