/*
 * Keeps one ServerConnection in static state and forwards calls to it. Init has to run before
 * Invoke, because Connection raises while the pointer is null. Requests are stamped with the game
 * clock when Invoke is called, so the stamp marks the call and not the later moment when the
 * request leaves the queue.
 */
#include "content/server/game_server_connection.h"

#include "content/server/game_links.h"

namespace peaks {

void GameServerConnection::Init(const ServerConnectionConfig& config) {
    server_connection_ = std::make_unique<ServerConnection>(config);
    is_inited_ = true;
    // An empty address still counts as initialised, so Invoke returns a responder instead of
    // raising.
    if (config.ServerUrl.empty()) Disable();
}

void GameServerConnection::Disable() {
    is_available_ = false;
}

ServerConnection& GameServerConnection::Connection() {
    if (!server_connection_) {
        throw NullReferenceError(
            "Connection for GameServer is not yet inited. Did you call GameServerConnection.Init()?");
    }
    return *server_connection_;
}

JsonRequest GameServerConnection::MakeRequest(const std::string& method, const std::string& endpoint,
                                              engine::json::object request_params) {
    JsonRequest request;
    request.Method = method;
    request.Endpoint = endpoint;
    request.Params = std::move(request_params);
    request.Timestamp = links::Now();
    return request;
}

std::shared_ptr<RequestResponder<>> GameServerConnection::Invoke(const std::string& method, const std::string& endpoint,
                                                                 engine::json::object request_params) {
    return Connection().Invoke(MakeRequest(method, endpoint, std::move(request_params)));
}

bool GameServerConnection::IsInternetReachable() {
    return links::InternetReachable();
}

void GameServerConnection::Reset() {
    server_connection_.reset();
    // Init leaves this flag alone, so after Disable only Reset turns it on again.
    is_available_ = true;
    is_inited_ = false;
}

} // namespace peaks
