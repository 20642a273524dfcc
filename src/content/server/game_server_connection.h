#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "content/server/json_connection.h"

namespace peaks {

// Raised when the game server is used before the first loader set it up.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The game server's endpoint: device records, cloud saves, the payment log and A/B groups under
// "/api/v1/". The first loader sets it up from the configured address; with none it is set up
// empty and switched off, so commands are accepted and never answered.
class GameServerConnection {
public:
    static void Init(const ServerConnectionConfig& config);
    static void Disable();
    static bool IsAvailable() { return is_available_; }
    static bool IsInited() { return is_inited_; }
    // Raises NullReferenceError before Init.
    static ServerConnection& Connection();

    template <class T>
    static std::shared_ptr<RequestResponder<T>> Invoke(const std::string& method, const std::string& endpoint,
                                                       engine::json::object request_params) {
        return Connection().Invoke<T>(MakeRequest(method, endpoint, std::move(request_params)));
    }
    static std::shared_ptr<RequestResponder<>> Invoke(const std::string& method, const std::string& endpoint,
                                                      engine::json::object request_params);
    static bool IsInternetReachable();

    // Back to the state before Init (tests, and the developer reset).
    static void Reset();

private:
    static JsonRequest MakeRequest(const std::string& method, const std::string& endpoint,
                                   engine::json::object request_params);

    static inline std::unique_ptr<ServerConnection> server_connection_;
    static inline bool is_available_ = true;
    static inline bool is_inited_ = false;
};

} // namespace peaks
