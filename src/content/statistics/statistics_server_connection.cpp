/*
 * Holds the one set of statistics state that the static methods share, and turns events into JSON
 * bodies for the gateway. Init must come first, since Connection() and SendBuffers() raise until
 * it has made their objects. A single event passes from SendEvent through Invoke straight to the
 * connection. A sequence goes through BeginBatch, AddToBatch and EndBatch, which gather entries in
 * the state and hand them to the send buffers as one body. Both paths draw their ids from the same
 * counter.
 */
#include "content/statistics/statistics_server_connection.h"

#include <stdexcept>

#include "content/statistics/kiv_event.h"
#include "content/statistics/send_buffers.h"
#include "content/statistics/statistics_clock.h"
#include "engine/base/log.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"

namespace peaks {

namespace {

constexpr const char* kNotInited =
    "Connection for StatisticsServer is not yet inited. Did you call StatisticsServerConnection.Init()?";

struct ConnectionState {
    std::unique_ptr<ServerConnection> connection;
    bool available = true;
    bool inited = false;
    uint64_t request_id = 0;
    std::unique_ptr<SendBuffersController> send_buffers;
    engine::json::array batch;
};

// Built on first use, so it does not depend on the initialisation order of statics in other files.
ConnectionState& State() {
    static ConnectionState state;
    return state;
}

} // namespace

// The controller is stored before its own Init runs, so SendBuffers() already resolves during that
// call, and so does Connection().
void StatisticsServerConnection::Init(const ServerConnectionConfig& config) {
    auto& state = State();
    state.connection = std::make_unique<ServerConnection>(config);
    state.request_id = 0;
    state.inited = true;
    if (config.ServerUrl.empty()) Disable();
    state.send_buffers = std::make_unique<SendBuffersController>();
    state.send_buffers->Init();
}

void StatisticsServerConnection::Reset() {
    // Assigning a fresh state destroys the connection and the buffers, so references taken earlier
    // from Connection() or SendBuffers() dangle. An unfinished batch is dropped, ids restart at 0
    // and the available flag returns to true.
    State() = ConnectionState();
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
    if (!state.send_buffers) throw NullReferenceError(kNotInited);
    return *state.send_buffers;
}

ServerConnection& StatisticsServerConnection::Connection() {
    auto& state = State();
    if (!state.connection) throw NullReferenceError(kNotInited);
    return *state.connection;
}

std::shared_ptr<RequestResponder<>> StatisticsServerConnection::Invoke(const std::string& method,
                                                                       const std::string& endpoint,
                                                                       engine::json::object requestParams) {
    JsonRequest request;
    request.Method = method;
    request.Endpoint = endpoint;
    request.Params = std::move(requestParams);
    request.Timestamp = statistics_clock::Now();
    return Connection().Invoke(std::move(request));
}

uint64_t StatisticsServerConnection::GetId() {
    // Hands out the value before the increment: the first id after Init is 0, the next 1.
    return State().request_id++;
}

void StatisticsServerConnection::SendEvent(const std::string& method, engine::json::value eventParams) {
    engine::json::object body;
    body.emplace("method", method);
    body.emplace("params", std::move(eventParams));
    body.emplace("id", GetId());
    Invoke("PUT", "", body);
}

void StatisticsServerConnection::SendEvent(KivEvent* e, const std::string& uid) {
    // Works on a copy, so the uid goes into the sent body and not into the event's own parameters.
    engine::json::object params = e->Params;
    params["uid"] = uid;
    engine::json::object body;
    body.emplace("method", KivEventsMethods::EventNew_save);
    body.emplace("event", e->Name);
    body.emplace("params", std::move(params));
    body.emplace("id", GetId());
    // Name and Params have been read by now; the event must not be touched after Kill.
    e->Kill();
    Invoke("PUT", "", std::move(body));
}

bool StatisticsServerConnection::IsInternetReachable() {
    return engine::Services::Network().InternetReachable();
}

void StatisticsServerConnection::BeginBatch() {
    State().batch.clear();
}

// User parameters do not join the batch: they are sent at once, so they take an id before the
// batch does. With the next id at 5 and the events A, User_save, B, the user parameters get 5 and
// the batch of A and B gets 6.
void StatisticsServerConnection::AddToBatch(KivEvent* e, const std::string& uid) {
    if (e->RPCMethod == KivEventsMethods::User_save) {
        engine::json::array params;
        // The parameters are positional here: uid first, then the event's own object.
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
    // Nothing was queued, as when the sequence held only User_save events; no id is used up.
    if (state.batch.empty()) return;
    engine::json::array params;
    // The batch becomes the single element of params, giving [[A, B]] rather than [A, B].
    params.emplace_back(std::move(state.batch));
    // A moved-from array has no promised content, so it is set to empty explicitly.
    state.batch = {};
    engine::json::object body;
    body.emplace("method", KivEventsMethods::EventNew_batch);
    body.emplace("params", std::move(params));
    body.emplace("id", GetId());
    SendBuffers().Add(std::move(body));
    SendBuffers().Send();
}

} // namespace peaks
