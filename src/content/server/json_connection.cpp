/*
 * Turns calls into signed web requests, sends them one at a time and reads the replies. Call
 * queues a request with its completion; OnQueueNext starts the next one when the connection is
 * idle, SendRequest builds and signs it, and OnCompleteOperation either schedules a retry or
 * passes the reply to FinishActive, which runs the completion and starts the next request.
 * ServerConnection supplies completions that check a reply's signature and time, parse its body
 * and report to the caller's responder. The queues, the active request and the idle flag are
 * shared by these steps and have to change together.
 */
#include "content/server/json_connection.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "content/server/game_links.h"
#include "content/server/request_security.h"
#include "core/query_utils.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/object.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using engine::json::object;
using engine::json::value;

constexpr const char* kEmptyResult = "Empty result of JSON";
constexpr const char* kEmptyResponse = "Empty response";
constexpr const char* kBadSignature = "Reply signature does not match";
constexpr const char* kStaleReply = "Reply is stamped too far from the game clock";

// Parameter values as the form and the query carry them: text as it is, numbers in decimal.
std::string ParamText(const value& v) {
    // Strings are returned directly because Write would give them JSON quotes, which would then
    // travel as part of the value.
    if (v.is_string()) return std::string(v.get_string());
    if (v.is_bool()) return v.get_bool() ? "true" : "false";
    return engine::json::Write(v);
}

engine::OrderedMap<std::string, std::string> ParamTexts(const object& params) {
    engine::OrderedMap<std::string, std::string> texts;
    for (const auto& member : params) texts.Set(std::string(member.key()), ParamText(member.value()));
    return texts;
}

// Why a reply cannot be trusted, or null when it can: its signature, then the time it is signed
// with, which must be near the game clock's.
const char* Distrust(const HttpResponse& response) {
    const std::string stamp = response.Header(Constants::TimestampToken);
    // The stamp is part of the signed text, so a matching signature also covers the time that is
    // examined below.
    if (!GameResponseSecurity::CheckSignature(Constants::ServerSecret(), response.body, stamp,
                                              response.Header(Constants::SignatureToken))) {
        return kBadSignature;
    }
    int64_t signed_at = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), signed_at);
    // Parsing stops at the first character that is not a digit: "12x" yields 12 with the end
    // before the x, so comparing the end with the text's end rejects it. An empty stamp fails
    // through the error code.
    const bool whole = error == std::errc() && end == stamp.data() + stamp.size();
    const int64_t now = links::Now();
    // Unsigned difference: a stamp at either end of the range cannot overflow it.
    const uint64_t skew = signed_at > now ? static_cast<uint64_t>(signed_at) - static_cast<uint64_t>(now)
                                          : static_cast<uint64_t>(now) - static_cast<uint64_t>(signed_at);
    // A failed parse leaves signed_at at 0, so the skew alone does not show that the stamp was
    // unreadable. The limit itself is accepted: with the clock at 10000, a stamp of 6400 differs
    // by 3600 and passes, while 6399 is refused.
    if (!whole || skew > static_cast<uint64_t>(JSONConnection::MaxReplyClockSkew)) {
        engine::log::Warn("A signed reply is stamped {} while the game clock reads {}: refused", stamp, now);
        return kStaleReply;
    }
    return nullptr;
}

// A callback of the last steps that raises is reported and raised again, as any other fault of
// the frame would be. Use of something that is gone is told apart from every other fault.
template <class F>
void RunReported(F&& call) {
    // NullReferenceError derives from std::exception, so its handler has to come before the
    // general one. The bare throw passes on the same exception with its type intact.
    try {
        call();
    } catch (const engine::DeadReference& e) {
        engine::log::Error("NullReferenceException {}", e.what());
        throw;
    } catch (const NullReferenceError& e) {
        engine::log::Error("NullReferenceException {}", e.what());
        throw;
    } catch (const std::exception& e) {
        engine::log::Error("CommonException {}", e.what());
        throw;
    }
}

} // namespace

JsonResponseError::JsonResponseError(const object& obj) {
    // A field that is absent or of another type keeps its default, so Code 0 can also mean that no
    // numeric code was sent.
    if (auto* code = obj.if_contains(CodeKey); code && code->is_number()) {
        Code = engine::ToInt32(code->to_number<double>());
    }
    if (auto* message = obj.if_contains(MessageKey); message && message->is_string()) {
        Message = std::string(message->get_string());
    }
}

// ---- JSONConnection ----

JSONConnection::JSONConnection(std::string server_url, const engine::OrderedMap<std::string, std::string>& url_params)
    : server_url_(std::move(server_url)), query_string_(QueryUtils::MakeQueryString(url_params)) {}

JSONConnection::~JSONConnection() {
    // A pending retry would call SendRequest on this object after it is gone.
    if (delay_call_tween_) delay_call_tween_->Kill();
}

void JSONConnection::Call(JsonRequest request, Completion on_complete) {
    // The two queues are filled in step but emptied at different times: a request leaves when its
    // sending starts, its callback when it finishes. With one request active and two waiting there
    // are two queued requests and three callbacks, and the front callback belongs to the active
    // request.
    queue_requests_.push_back(std::move(request));
    queue_callbacks_.push_back(std::move(on_complete));
    OnQueueNext();
}

void JSONConnection::OnQueueNext() {
    // The flag stays false from the first attempt until FinishActive is done, the waits between
    // attempts included, so a Call made meanwhile only joins the queue.
    if (queue_requests_.empty() || !is_available_) return;
    attempt_ = 0;
    // Kept as a member because each retry builds its web request from it again.
    active_request_ = std::move(queue_requests_.front());
    queue_requests_.pop_front();
    SendRequest();
}

HttpRequest JSONConnection::CreateWebRequest(const std::string& server_url, const std::string& query_string,
                                             const JsonRequest& request) {
    HttpRequest web;
    web.url = server_url + request.Endpoint;
    web.timeout_seconds = RequestTimeout;
    web.max_body_bytes = MaxReplyBytes;
    // Method names are compared exactly, so "get" would reach the exception at the end. The
    // connection's query string is added for GET alone; POST and PUT send just the call's own
    // parameters, in the body.
    if (request.Method == "GET") {
        web.method = HttpRequest::Method::Get;
        // A base address that already holds a question mark continues its query with an ampersand.
        // The call's parameters then come before the connection's.
        web.url += server_url.find('?') != std::string::npos ? "&" : "?";
        if (!request.Params.empty()) {
            web.url += QueryUtils::MakeQueryString(ParamTexts(request.Params));
            web.url += "&";
        }
        web.url += query_string;
    } else if (request.Method == "POST") {
        web.method = HttpRequest::Method::Post;
        web.body = QueryUtils::MakeQueryString(ParamTexts(request.Params));
        web.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    } else if (request.Method == "PUT") {
        // A JSON body that travels, and is signed, as a POST.
        web.method = HttpRequest::Method::Post;
        engine::json::WriteOptions options;
        options.single_decimals = 2;
        web.body = engine::json::Write(request.Params, options);
        web.headers.emplace_back("Content-Type", ContentType);
        web.headers.emplace_back("Accept", ContentType);
    } else {
        throw std::invalid_argument("Require implement sending requests with method : " + request.Method);
    }
    return web;
}

void JSONConnection::Sign(HttpRequest& web, int64_t timestamp) {
    // The signature covers the method, address and body as they stand here, so none of them may
    // change afterwards. A PUT has already become a POST by now and is signed under that name.
    const std::string method = web.method == HttpRequest::Method::Get ? "GET" : "POST";
    const std::string stamp = std::to_string(timestamp);
    const std::string& key = Constants::ServerSecret();
    const std::string digest = GameRequestSecurity::CalcContentDigest(key, method, web.body);
    web.headers.emplace_back(Constants::TimestampToken, stamp);
    web.headers.emplace_back(Constants::ContentDigestToken, digest);
    web.headers.emplace_back(Constants::SignatureToken,
                             GameRequestSecurity::CalcSignature(key, method, web.url, digest, stamp));
}

void JSONConnection::SendRequest() {
    is_available_ = false;
    // Send takes the web request over, so every attempt builds a new one. The time stamp comes
    // from the stored request, and the signature is calculated again over it.
    HttpRequest web = CreateWebRequest(server_url_, query_string_, *active_request_);
    // Replaces the default that CreateWebRequest set, so that SetRequestTimeout takes effect.
    web.timeout_seconds = request_timeout_;
    Sign(web, active_request_->Timestamp);
    engine::Http::Send(std::move(web), engine::Http::Completion(this, &JSONConnection::OnCompleteOperation));
}

void JSONConnection::OnCompleteOperation(const HttpResponse& response) {
    if (!response.Ok()) {
        ++attempt_;
        // The first failure makes attempt_ 1 and waits AttemptDelay[0], 0.5 s; the second makes it
        // 2 and waits AttemptDelay[1], 2 s. The third makes it 3, which fails this test, and the
        // failed response goes to the completion. The test also keeps the index inside the
        // two-element array.
        if (attempt_ < MaxAttempts) {
            delay_call_tween_ = KivTween::Reset(delay_call_tween_, nullptr);
            delay_call_tween_->DoAfter(KivTween::Action(this, &JSONConnection::SendRequest),
                                       AttemptDelay[attempt_ - 1]);
            return;
        }
    }
    FinishActive(response);
}

void JSONConnection::FinishActive(const HttpResponse& response) {
    // Taken off the queue before it runs, so a callback that makes another Call finds the queues
    // in step. That new request waits until Next is destroyed, because the connection still counts
    // as busy.
    Completion callback = std::move(queue_callbacks_.front());
    queue_callbacks_.pop_front();
    // Whatever the callback does, even raising, the connection goes idle and the next request
    // goes out.
    struct Next {
        JSONConnection* self;
        engine::Ref<engine::Object> alive;
        ~Next() {
            // The callback may destroy this connection, and then none of its members may be
            // touched.
            if (!alive) return;
            self->is_available_ = true;
            self->active_request_.reset();
            // An exception must not leave a destructor: it would end the program, and this one may
            // already be running because the callback raised.
            try {
                self->OnQueueNext();
            } catch (const std::exception& e) {
                engine::log::Error("{}", e.what());
            }
        }
    } next{this, this};
    if (callback) callback(response);
}

// ---- ServerConnection ----

ServerConnection::ServerConnection(const ServerConnectionConfig& config)
    : server_url_(config.ServerUrl), url_params_(config.UrlParams) {
    if (!server_url_.empty()) connection_ = std::make_unique<JSONConnection>(server_url_, url_params_);
}

ServerConnection::~ServerConnection() = default;

void ServerConnection::CallTyped(JsonRequest request, TypedHandlers handlers) {
    if (!connection_) return;
    // The handlers hold the responder by shared pointer, so it lives until the reply arrives even
    // if the caller lets go of it.
    connection_->Call(std::move(request), [handlers = std::move(handlers)](const HttpResponse& response) {
        HandleTyped(response, handlers);
    });
}

std::shared_ptr<RequestResponder<>> ServerConnection::Invoke(JsonRequest request) {
    auto responder = std::make_shared<RequestResponder<>>();
    if (connection_) {
        connection_->Call(std::move(request),
                          [responder](const HttpResponse& response) { HandleUntyped(response, *responder); });
    }
    return responder;
}

void ServerConnection::HandleTyped(const HttpResponse& response, const TypedHandlers& handlers) {
    // HTTP errors are tested first so that they get their own wording. Both early exits report
    // only the error; the response listeners are not called.
    if (response.http_error) {
        handlers.error({"HTTP error : " + response.error});
        return;
    }
    if (!response.Ok()) {
        handlers.error({"Network error : " + response.error});
        return;
    }
    // Worked out here but reported last: a reply without a usable result gives kEmptyResult even
    // when its signature is wrong too.
    const char* distrust = Distrust(response);
    std::unique_ptr<BaseResponseModel> result;
    ServerError refused{kEmptyResult};
    if (!response.body.empty()) {
        auto parsed = engine::json::Parse(response.body);
        if (parsed && parsed->is_object()) {
            const auto* error = parsed->get_object().if_contains("error");
            // Only an object under "error" marks a refusal. A reply with "error": null or a plain
            // text there is still read as a model.
            if (error && error->is_object()) {
                // The message stays the pipeline's own; the code tells the caller what the server
                // said, when the server is the one that said it.
                if (!distrust) refused.Code = JsonResponseError(error->get_object()).Code;
            } else {
                result = handlers.make();
                // A value that does not convert ends the reading; the model goes on as read.
                try {
                    result->Parse(*parsed);
                } catch (const std::exception&) {
                }
            }
        }
    }
    // The status is announced first, then either the error or the completed model. The model may
    // have been filled from a distrusted reply, but it is handed over only when distrust is null.
    RunReported([&] {
        handlers.response(response.status);
        if (!result) {
            handlers.error(refused);
        } else if (distrust) {
            handlers.error({distrust});
        } else {
            handlers.complete(*result);
        }
    });
}

void ServerConnection::HandleUntyped(const HttpResponse& response, RequestResponder<>& responder) {
    const char* distrust = Distrust(response);
    if (response.body.empty()) {
        responder.OnError({kEmptyResponse});
        RunReported([&] {
            responder.OnResponse(response.status);
            responder.OnError({kEmptyResult});
        });
        return;
    }
    // Stays false when the body does not parse, is not an object, or holds an object under
    // "error"; those cases end in kEmptyResult, ahead of the signature's verdict.
    bool has_result = false;
    std::string parse_error;
    auto parsed = engine::json::Parse(response.body, &parse_error);
    if (!parsed) {
        engine::log::Error("{}", parse_error);
    } else if (parsed->is_object()) {
        const auto* error = parsed->get_object().if_contains("error");
        has_result = !(error && error->is_object());
    }
    RunReported([&] {
        responder.OnResponse(response.status);
        if (!has_result) {
            responder.OnError({kEmptyResult});
        } else if (distrust) {
            responder.OnError({distrust});
        } else {
            responder.OnCompleted();
        }
    });
}

} // namespace peaks
