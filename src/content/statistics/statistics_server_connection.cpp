#include "content/statistics/statistics_server_connection.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/statistics/kiv_event.h"
#include "content/statistics/send_buffers.h"
#include "content/statistics/unbuilt.h"
#include "core/crypto_utils.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"

namespace peaks {

namespace {

constexpr float kRequestTimeoutSeconds = 30;
constexpr const char* kContentType = "application/json";

// One request at a time, in the order made: the gateway sees batches in the order they were
// filled.
struct Pending {
    std::string body;
    StatisticsServerConnection::StatusListener on_response;
};

struct ConnectionState {
    std::string server_url;
    bool available = true;
    bool inited = false;
    uint64_t request_id = 0;
    std::unique_ptr<SendBuffersController> send_buffers;
    std::deque<Pending> queue;
    bool in_flight = false;
    engine::json::array batch;
    uint64_t epoch = 0; // bumped by Reset, so a reply that comes late is dropped
};

ConnectionState& State() {
    static ConnectionState state;
    return state;
}

void SendNext();

void OnPosted(uint64_t epoch, const engine::HttpResponse& response) {
    auto& state = State();
    if (epoch != state.epoch || state.queue.empty()) return; // reset while the request was out
    Pending done = std::move(state.queue.front());
    state.queue.pop_front();
    state.in_flight = false;
    try {
        done.on_response(response.network_error ? 0 : response.status);
    } catch (const std::exception& e) {
        engine::log::Error("statistics: status listener failed: {}", e.what());
    }
    SendNext();
}

// UNBUILT: ServerConnection::Invoke(JsonRequest{"PUT", "", body}) of the connection engine, which
// adds the retries; until it is on main the body is posted and signed here.
void SendNext() {
    auto& state = State();
    if (state.in_flight || state.queue.empty() || state.server_url.empty()) return;
    state.in_flight = true;
    const Pending& next = state.queue.front();
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = state.server_url;
    request.body = next.body;
    request.timeout_seconds = kRequestTimeoutSeconds;
    request.headers.emplace_back("Content-Type", kContentType);
    request.headers.emplace_back("Accept", kContentType);
    const std::string& secret = stat_unbuilt::Keys().ServerSecret;
    const std::string timestamp = std::to_string(stat_unbuilt::Now());
    auto digest_mac = CryptoUtils::HmacSha256(secret, request.body);
    const std::string digest = CryptoUtils::Base64Encode(digest_mac.data(), digest_mac.size());
    auto signature_mac = CryptoUtils::HmacSha256(secret, fmt::format("POST {} {} {}", request.url, digest, timestamp));
    request.headers.emplace_back("x-timestamp", timestamp);
    request.headers.emplace_back("x-content-digest", digest);
    request.headers.emplace_back("x-signature", CryptoUtils::Base64Encode(signature_mac.data(), signature_mac.size()));
    engine::Http::Send(std::move(request),
                       engine::Http::Completion::Free(
                           [epoch = state.epoch](const engine::HttpResponse& response) { OnPosted(epoch, response); }));
}

} // namespace

void StatisticsServerConnection::Init(const GatewayConnectionConfig& config) {
    auto& state = State();
    state.server_url = config.ServerUrl;
    state.request_id = 0;
    state.inited = true;
    if (config.ServerUrl.empty()) Disable();
    state.send_buffers = std::make_unique<SendBuffersController>();
    state.send_buffers->Init();
}

void StatisticsServerConnection::Reset() {
    const uint64_t epoch = State().epoch;
    State() = ConnectionState();
    State().epoch = epoch + 1;
}

void StatisticsServerConnection::SetAvailable(bool flag) {
    State().available = flag;
}
bool StatisticsServerConnection::Available() {
    return State().available;
}
bool StatisticsServerConnection::Inited() {
    return State().inited;
}

SendBuffersController& StatisticsServerConnection::SendBuffers() {
    auto& state = State();
    if (!state.send_buffers) {
        throw std::logic_error(
            "Connection for StatisticsServer is not yet inited. Did you call StatisticsServerConnection.Init()?");
    }
    return *state.send_buffers;
}

void StatisticsServerConnection::Invoke(const std::string& method, const std::string& endpoint,
                                        const engine::json::object& body, StatusListener onResponse) {
    auto& state = State();
    if (!state.inited) {
        throw std::logic_error(
            "Connection for StatisticsServer is not yet inited. Did you call StatisticsServerConnection.Init()?");
    }
    if (method != "PUT" || !endpoint.empty()) {
        throw std::invalid_argument("Require implement sending requests with method : " + method);
    }
    // Without an address the request is accepted and never answered.
    if (state.server_url.empty()) return;
    state.queue.push_back({WriteGatewayJson(body), std::move(onResponse)});
    SendNext();
}

uint64_t StatisticsServerConnection::GetId() {
    return State().request_id++;
}

void StatisticsServerConnection::SendEvent(const std::string& method, engine::json::value eventParams) {
    engine::json::object body;
    body.emplace("method", method);
    body.emplace("params", std::move(eventParams));
    body.emplace("id", GetId());
    Invoke("PUT", "", body);
}

bool StatisticsServerConnection::IsInternetReachable() {
    return engine::Services::Network().InternetReachable();
}

void StatisticsServerConnection::BeginBatch() {
    State().batch.clear();
}

void StatisticsServerConnection::AddToBatch(KivEvent* e, const std::string& uid) {
    if (e->RPCMethod == KivEventsMethods::User_save) {
        engine::json::array params;
        params.emplace_back(uid);
        params.emplace_back(e->Params);
        e->Kill();
        SendEvent(KivEventsMethods::User_save, std::move(params));
        return;
    }
    engine::json::object entry;
    entry.emplace("event", e->Name);
    engine::json::object params = e->Params;
    params["uid"] = uid;
    entry.emplace("params", std::move(params));
    e->Kill();
    State().batch.emplace_back(std::move(entry));
}

void StatisticsServerConnection::EndBatch() {
    auto& state = State();
    if (state.batch.empty()) return;
    engine::json::array params;
    params.emplace_back(std::move(state.batch));
    state.batch = {};
    engine::json::object body;
    body.emplace("method", KivEventsMethods::EventNew_batch);
    body.emplace("params", std::move(params));
    body.emplace("id", GetId());
    SendBuffers().Add(std::move(body));
    SendBuffers().Send();
}

} // namespace peaks
