/*
 * Checks how web requests are built and signed and how finished replies become callbacks, all
 * without a server. On the request side, CreateWebRequest turns a method, endpoint and parameters
 * into an address and a body, and Sign then adds headers worked out from them. On the reply side,
 * responses are filled in by hand, signed with the right key "k" or a wrong one "z", and passed to
 * HandleUntyped or HandleTyped. The key travels through the shared ServiceConfig, so the tests
 * that set it put back an empty one as their last step.
 */
#include "content/server/json_connection.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "content/server/game_links.h"
#include "content/server/request_security.h"
#include "content/server/service_config.h"
#include "core/query_utils.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/object.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using peaks::JSONConnection;
using peaks::JsonRequest;
using peaks::RequestResponder;
using peaks::ServerConnection;

JsonRequest Request(const char* method, const char* endpoint, engine::json::object params = {}) {
    JsonRequest request;
    request.Method = method;
    request.Endpoint = endpoint;
    request.Params = std::move(params);
    request.Timestamp = 1700000000;
    return request;
}

// Gives the value of the first header whose name matches exactly, case included. A header that
// isn't there gives empty text, so a comparison with a non-empty value also proves that the header
// was set.
std::string HeaderOf(const HttpRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.headers) {
        if (key == name) return value;
    }
    return {};
}

TEST(JsonConnectionRequest, AddressesOfEachMethod) {
    struct Case {
        const char* base;
        const char* method;
        engine::json::object params;
        const char* url;
        const char* body;
    };
    // GET puts the escaped parameters in the address, each followed by "&", and keeps the "?" even
    // with no parameters. Base and endpoint are joined as plain text, so a base that already holds
    // a "?" gets "&" before the first parameter. POST sends a form body with no "&" at its end,
    // and PUT sends JSON with the keys in the order given: "method" stays ahead of "id".
    const Case cases[] = {
        {"https://h", "GET", {{"deviceId", "a b"}}, "https://h/api/v1/device/get?deviceId=a%20b&", ""},
        {"https://h?k=1", "GET", {{"deviceId", "x"}}, "https://h?k=1/api/v1/device/get&deviceId=x&", ""},
        {"https://h", "GET", {}, "https://h/api/v1/device/get?", ""},
        {"https://h", "POST", {{"saveId", "s 1"}, {"ver", 12}}, "https://h/api/v1/device/get", "saveId=s%201&ver=12"},
        {"https://h", "PUT", {{"method", "m"}, {"id", 3}}, "https://h/api/v1/device/get", R"({"method":"m","id":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.base);
        HttpRequest web =
            JSONConnection::CreateWebRequest(c.base, "", Request(c.method, "/api/v1/device/get", c.params));
        EXPECT_EQ(web.url, c.url);
        EXPECT_EQ(web.body, c.body);
        // PUT differs from POST only in its body format; on the wire both leave as Post.
        EXPECT_EQ(web.method, std::string(c.method) == "GET" ? HttpRequest::Method::Get : HttpRequest::Method::Post);
        // Every request has a time-out, not only the JSON ones.
        EXPECT_EQ(web.timeout_seconds, JSONConnection::RequestTimeout);
    }
    EXPECT_THROW(JSONConnection::CreateWebRequest("https://h", "", Request("DELETE", "")), std::invalid_argument);
}

TEST(JsonConnectionRequest, PutIsSignedAsPost) {
    peaks::ServiceConfig config;
    config.ServerSecret = "k";
    peaks::ServiceConfig::Set(config);
    HttpRequest web = JSONConnection::CreateWebRequest("https://h", "", Request("PUT", "", {{"a", 1}}));
    JSONConnection::Sign(web, 1700000000);
    EXPECT_EQ(HeaderOf(web, "Content-Type"), "application/json");
    EXPECT_EQ(HeaderOf(web, "Accept"), "application/json");
    EXPECT_EQ(HeaderOf(web, "x-timestamp"), "1700000000");
    // The digest is worked out for "POST", although the request began as a PUT, because that is
    // the method it is sent with.
    const std::string digest = peaks::GameRequestSecurity::CalcContentDigest("k", "POST", web.body);
    EXPECT_EQ(HeaderOf(web, "x-content-digest"), digest);
    // HeaderOf returns empty text for a missing header, so the length check rules out that the
    // comparison above held between two empty strings.
    EXPECT_EQ(digest.size(), 44u);
    // The signature takes the digest and the timestamp as input, so both must be the very texts
    // sent in the headers.
    EXPECT_EQ(HeaderOf(web, "x-signature"),
              peaks::GameRequestSecurity::CalcSignature("k", "POST", "https://h", digest, "1700000000"));
    // Every GET carries the digest of nothing.
    EXPECT_EQ(peaks::GameRequestSecurity::CalcContentDigest("k", "GET", "ignored"),
              peaks::GameRequestSecurity::CalcContentDigest("k", "POST", ""));
    // The configuration outlives the test, so the key "k" would otherwise still be in force for
    // whatever runs next.
    peaks::ServiceConfig::Set({});
}

TEST(JsonConnectionReply, SignedTextDropsBlanksAndMarksWideCharacters) {
    // Spaces and line breaks are gone from the body, then one space and the timestamp follow it.
    EXPECT_EQ(peaks::GameResponseSecurity::SignedText("{ \"a\" :\r\n 1 }", "77"), "{\"a\":1} 77");
    // The word has six letters but takes twelve bytes in UTF-8. Six question marks show that the
    // replacement goes by character, not by byte.
    EXPECT_EQ(peaks::GameResponseSecurity::SignedText("\"Привет\"", "1"), "\"??????\" 1");
}

// The untyped pipeline on finished web requests, without a server.
struct Seen {
    std::vector<std::string> calls;
};

// The callbacks hold a plain pointer to `seen`, so it must outlive the responder. The status
// listener isn't added here; a test that wants it in the record adds its own.
std::shared_ptr<RequestResponder<>> Watch(Seen& seen) {
    auto responder = std::make_shared<RequestResponder<>>();
    Seen* target = &seen;
    responder->OnComplete = engine::Callback<void()>::Free([target] { target->calls.push_back("complete"); });
    responder->onError = engine::Callback<void(const peaks::ServerError&)>::Free(
        [target](const peaks::ServerError& e) { target->calls.push_back("error " + e.Message); });
    return responder;
}

TEST(JsonConnectionReply, UntypedPipelineErrors) {
    peaks::ServiceConfig config;
    config.ServerSecret = "k";
    peaks::ServiceConfig::Set(config);
    struct Case {
        std::string body;
        bool sign;
        std::vector<std::string> calls;
    };
    // The status is reported before the body is judged, so it comes first even when the signature
    // is wrong. An empty body is the exception: it raises one error ahead of the status and a
    // second one after it, because the pipeline carries on. An error reply ends in the general
    // message, and its own text "no" isn't passed on here.
    const Case cases[] = {
        {"", true, {"error Empty response", "status 200", "error Empty result of JSON"}},
        {"[1,2]", true, {"status 200", "error Empty result of JSON"}},
        {"not json", true, {"status 200", "error Empty result of JSON"}},
        {R"({"error":{"code":5,"message":"no"}})", true, {"status 200", "error Empty result of JSON"}},
        {R"({"result":true})", false, {"status 200", "error Reply signature does not match"}},
        {R"({"result":true})", true, {"status 200", "complete"}},
    };
    // The status listener is a plain function pointer and can't capture, so it reaches the record
    // of the current round through this static.
    static Seen* current = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Seen seen;
        current = &seen;
        auto responder = Watch(seen);
        responder->OnResponseListeners.Add(
            +[](int64_t code) { current->calls.push_back("status " + std::to_string(code)); });
        HttpResponse response;
        response.status = 200;
        response.body = c.body;
        // The same text goes into the header and into the signature. Reading the clock twice could
        // give two different seconds and a signature that doesn't match.
        const std::string now = std::to_string(peaks::links::Now());
        response.headers = {
            {"x-timestamp", now},
            {"x-signature", peaks::GameResponseSecurity::CalcSignature(c.sign ? "k" : "z", c.body, now)}};
        ServerConnection::HandleUntyped(response, *responder);
        // Comparing the whole list checks the order and the number of calls as well as their text.
        EXPECT_EQ(seen.calls, c.calls);
    }
    peaks::ServiceConfig::Set({});
}

// A typed error reply keeps the pipeline's message; its code reaches the caller only when the
// server signed it.
TEST(JsonConnectionReply, ATypedErrorReplyPassesOnItsCodeOnlyWhenSigned) {
    peaks::ServiceConfig config;
    config.ServerSecret = "k";
    peaks::ServiceConfig::Set(config);
    for (const bool sign : {true, false}) {
        SCOPED_TRACE(sign);
        const std::string body = R"({"error":{"code":404,"message":"no such save"}})";
        HttpResponse response;
        response.status = 200;
        response.body = body;
        const std::string now = std::to_string(peaks::links::Now());
        response.headers = {{"x-timestamp", now},
                            {"x-signature", peaks::GameResponseSecurity::CalcSignature(sign ? "k" : "z", body, now)}};
        // Optional, so that no error at all can be told from an error with code 0, which the
        // unsigned round expects.
        std::optional<peaks::ServerError> error;
        ServerConnection::TypedHandlers handlers;
        handlers.make = [] { return std::make_unique<peaks::BaseResponseModel>(); };
        handlers.error = [&error](const peaks::ServerError& e) { error = e; };
        handlers.response = [](int64_t) {};
        handlers.complete = [](peaks::BaseResponseModel&) { FAIL() << "an error reply is no result"; };
        ServerConnection::HandleTyped(response, handlers);
        // Ends the test here if no error came, since the next lines read the value inside.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Message, "Empty result of JSON");
        // The message is the same in both rounds. Only the code 404 depends on the signature, and
        // it falls back to 0 when that doesn't match.
        EXPECT_EQ(error->Code, sign ? 404 : 0);
    }
    peaks::ServiceConfig::Set({});
}

// A reply callback that raises is reported by its kind and raised again; something used after it
// was gone counts as a null reference.
TEST(JsonConnectionReply, RaisingCallbacksAreReportedByKind) {
    struct Case {
        std::function<void()> raise;
        const char* prefix;
    };
    // Two unrelated exception types share the first prefix; the runtime error stands for the rest.
    const Case cases[] = {
        {[] { throw engine::DeadReference(); }, "NullReferenceException "},
        {[] { throw peaks::NullReferenceError("not set up"); }, "NullReferenceException "},
        {[] { throw std::runtime_error("broken"); }, "CommonException "},
    };
    std::vector<std::string> errors;
    // The listener refers to the local `errors`, so it has to be taken off before the test
    // returns.
    engine::log::SetListener([&errors](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        errors.clear();
        RequestResponder<> responder;
        static const std::function<void()>* raise = nullptr;
        // Assigned apart from the declaration because a static is initialised only once, while
        // each round needs its own case.
        raise = &c.raise;
        responder.OnResponseListeners.Add(+[](int64_t) { (*raise)(); });
        HttpResponse response;
        response.status = 200;
        // No headers and no key are needed: the status listener raises before the signature would
        // matter.
        response.body = R"({"result":true})";
        // Accepts any exception type; which kind it was is checked through the prefix of the one
        // logged error.
        EXPECT_ANY_THROW(ServerConnection::HandleUntyped(response, responder));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.prefix, 0), 0u) << errors[0];
    }
    engine::log::SetListener(nullptr);
}

} // namespace
