#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/server/response_models.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/net/http.h"

namespace peaks {

class KivTween;

// Raised when something is used that is not there yet, such as the game server before the first
// loader set it up.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct ServerConnectionConfig {
    std::string ServerUrl;
    engine::OrderedMap<std::string, std::string> UrlParams;
};

// One call to a server: "GET", "POST" or "PUT", a path below the base address and its
// parameters. The time stamp is the game clock's when the request is made; retries keep it.
struct JsonRequest {
    std::string Method;
    std::string Endpoint;
    engine::json::object Params;
    int64_t Timestamp = 0;
};

struct JsonResponseError {
    static constexpr const char* CodeKey = "code";
    static constexpr const char* MessageKey = "message";
    int32_t Code = 0;
    std::string Message;
    JsonResponseError() = default;
    explicit JsonResponseError(const engine::json::object& obj);
};

// The callbacks of one call, set by the caller on the responder that Invoke returns; an unset
// callback is skipped. The typed form hands the reply model to OnComplete; the untyped form
// (RequestResponder<>) calls OnComplete without one.
template <class T = void>
class RequestResponder {
public:
    engine::Callback<void(const T&)> OnComplete;
    engine::Callback<void(const ServerError&)> onError;
    engine::Event<int64_t> OnResponseListeners;

    void OnCompleted(const T& model) { OnComplete(model); }
    void OnError(const ServerError& error) { onError(error); }
    void OnResponse(int64_t code) { OnResponseListeners.Invoke(code); }
};

template <>
class RequestResponder<void> {
public:
    engine::Callback<void()> OnComplete;
    engine::Callback<void(const ServerError&)> onError;
    engine::Event<int64_t> OnResponseListeners;

    void OnCompleted() { OnComplete(); }
    void OnError(const ServerError& error) { onError(error); }
    void OnResponse(int64_t code) { OnResponseListeners.Invoke(code); }
};

// The connection of one endpoint: it sends its requests one at a time in the order they were
// made, signs each, sends a failed one up to three times (0.5 s and 2 s apart) and hands the
// finished web request to the request's completion. Every request has a 30 s time-out, so a
// server that accepts and never answers cannot hold the queue.
class JSONConnection : public engine::Object {
public:
    static constexpr int MaxAttempts = 3;
    static constexpr float RequestTimeout = 30;
    static constexpr const char* ContentType = "application/json";
    static constexpr float AttemptDelay[MaxAttempts - 1] = {0.5f, 2.0f};
    // The longest reply either server sends is a cloud save; far longer is no reply of theirs.
    static constexpr size_t MaxReplyBytes = size_t{16} << 20;
    // A signed reply stamped further than this from the game clock is an old one sent again
    // (or a lie), not an answer to what was asked now.
    static constexpr int64_t MaxReplyClockSkew = 60 * 60;

    using Completion = std::function<void(const engine::HttpResponse&)>;

    JSONConnection(std::string server_url, const engine::OrderedMap<std::string, std::string>& url_params);
    ~JSONConnection() override;

    void Call(JsonRequest request, Completion on_complete);

    const std::string& ServerUrl() const { return server_url_; }
    const std::string& QueryString() const { return query_string_; }
    bool IsAvailable() const { return is_available_; }
    int Attempt() const { return attempt_; }
    size_t Waiting() const { return queue_requests_.size(); }

    // The web request for a call, signed with the configured key.
    static engine::HttpRequest CreateWebRequest(const std::string& server_url, const std::string& query_string,
                                                const JsonRequest& request);
    // Tests shorten the wait for a server that never answers.
    void SetRequestTimeout(float seconds) { request_timeout_ = seconds; }
    static void Sign(engine::HttpRequest& web_request, int64_t timestamp);

private:
    void OnQueueNext();
    void SendRequest();
    void OnCompleteOperation(const engine::HttpResponse& response);
    void FinishActive(const engine::HttpResponse& response);

    std::string server_url_;
    std::string query_string_;
    std::deque<JsonRequest> queue_requests_;
    std::deque<Completion> queue_callbacks_;
    std::optional<JsonRequest> active_request_;
    int attempt_ = 0;
    float request_timeout_ = RequestTimeout;
    bool is_available_ = true;
    KivTween* delay_call_tween_ = nullptr;
};

// One endpoint (the game server, the statistics gateway). Without a base address it has no
// connection: calls are accepted and never answered.
class ServerConnection {
public:
    explicit ServerConnection(const ServerConnectionConfig& config);
    ~ServerConnection();

    const std::string& ServerUrl() const { return server_url_; }
    JSONConnection* Connection() const { return connection_.get(); }

    // The typed pipeline: the reply is read into a T, which OnComplete receives.
    template <class T>
    std::shared_ptr<RequestResponder<T>> Invoke(JsonRequest request) {
        auto responder = std::make_shared<RequestResponder<T>>();
        TypedHandlers handlers;
        handlers.make = [] { return std::unique_ptr<BaseResponseModel>(new T()); };
        handlers.error = [responder](const ServerError& error) { responder->OnError(error); };
        handlers.response = [responder](int64_t code) { responder->OnResponse(code); };
        handlers.complete = [responder](BaseResponseModel& model) { responder->OnCompleted(static_cast<T&>(model)); };
        CallTyped(std::move(request), std::move(handlers));
        return responder;
    }
    // The untyped pipeline: only whether a result came, and the status.
    std::shared_ptr<RequestResponder<>> Invoke(JsonRequest request);

    struct TypedHandlers {
        std::function<std::unique_ptr<BaseResponseModel>()> make;
        std::function<void(const ServerError&)> error;
        std::function<void(int64_t)> response;
        std::function<void(BaseResponseModel&)> complete;
    };
    // The two reply pipelines, on a finished web request.
    static void HandleTyped(const engine::HttpResponse& response, const TypedHandlers& handlers);
    static void HandleUntyped(const engine::HttpResponse& response, RequestResponder<>& responder);

private:
    void CallTyped(JsonRequest request, TypedHandlers handlers);

    std::string server_url_;
    engine::OrderedMap<std::string, std::string> url_params_;
    std::unique_ptr<JSONConnection> connection_;
};

} // namespace peaks
