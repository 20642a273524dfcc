/*
 * Checks what the response models read from a reply and what the caller is told about it. Deliver
 * signs a body, sends it through HandleTyped and hands back the last callback's text with the
 * resulting model. The cases show a line between two outcomes: an object with missing or
 * unreadable fields still completes with what could be read, while an error object or a body that
 * is no object ends in an error. Failed transfers are tried separately, with responses that carry
 * only error flags and a text.
 */
#include "content/server/response_models.h"

#include <gtest/gtest.h>

#include "content/server/game_links.h"
#include "content/server/json_connection.h"
#include "content/server/request_security.h"
#include "content/server/service_config.h"
#include "support/log_capture.h"

namespace {

using peaks::ServerConnection;

// Runs a reply body through the typed pipeline, signed, and returns what the caller was told and
// the model it got.
template <class T>
std::pair<std::string, T> Deliver(const std::string& body) {
    peaks::ServiceConfig config;
    config.ServerSecret = "k";
    peaks::ServiceConfig::Set(config);
    engine::HttpResponse response;
    response.status = 200;
    response.body = body;
    const std::string now = std::to_string(peaks::links::Now());
    response.headers = {{"x-timestamp", now},
                        {"x-signature", peaks::GameResponseSecurity::CalcSignature("k", body, now)}};
    std::string told;
    // Keeps its default values if the pipeline ends in an error, so the second part of the result
    // means something only after "complete".
    T model;
    ServerConnection::TypedHandlers handlers;
    handlers.make = [] { return std::unique_ptr<peaks::BaseResponseModel>(new T()); };
    handlers.error = [&](const peaks::ServerError& e) { told = "error " + e.Message; };
    handlers.response = [](int64_t) {};
    handlers.complete = [&](peaks::BaseResponseModel& m) {
        told = "complete";
        // The cast holds because `make` above created a T. The model is copied out, since the
        // handler only gets a reference to an object it doesn't own.
        model = static_cast<T&>(m);
    };
    ServerConnection::HandleTyped(response, handlers);
    peaks::ServiceConfig::Set({});
    return {told, model};
}

TEST(ResponseModels, ReadWhatTheyCanAndGoOutWithIt) {
    auto [listed, devices] = Deliver<peaks::DeviceSavesListResponse>(R"({"other":1})");
    EXPECT_EQ(listed, "complete");
    EXPECT_TRUE(devices.Ids.empty());

    // A number sent as text is accepted when it is all digits: "42" is read as 42.
    auto [digits, save] = Deliver<peaks::UserSaveInfoResponse>(R"({"state":"s","saveId":"a","ver":"42"})");
    EXPECT_EQ(digits, "complete");
    EXPECT_EQ(save.Ver, 42);

    // Starts capturing only now, so the log checks below can't be met by the two replies above.
    test::LogCapture log;
    // "4x" is not a number, so Ver stays 0 and a line is logged, but the two fields beside it are
    // kept and the reply still completes.
    auto [letters, partial] = Deliver<peaks::UserSaveInfoResponse>(R"({"state":"s","saveId":"a","ver":"4x"})");
    EXPECT_EQ(letters, "complete");
    EXPECT_EQ(partial.StateHash, "s");
    EXPECT_EQ(partial.SaveId, "a");
    EXPECT_EQ(partial.Ver, 0);
    EXPECT_TRUE(log.Contains("cant read key = ver"));

    // A missing saveId leaves the optional empty, which differs from an empty text, and is logged
    // too.
    auto [missing, info] = Deliver<peaks::DeviceSaveInfoResponse>(R"({"deviceId":"d"})");
    EXPECT_EQ(missing, "complete");
    EXPECT_FALSE(info.SaveId.has_value());
    EXPECT_TRUE(log.Contains("cant find key = saveId"));

    // The flag is found although its key is "whatever", so the name of the key doesn't decide
    // here.
    EXPECT_TRUE(Deliver<peaks::BooleanResponseModel>(R"({"whatever":true})").second.Result);
    auto [empty, flag] = Deliver<peaks::BooleanResponseModel>("{}");
    EXPECT_EQ(empty, "complete");
    EXPECT_FALSE(flag.Result);

    // A "campaigns" that is no list stops the reading with what was read: nothing.
    auto [odd, groups] = Deliver<peaks::ABCampaignsResponse>(R"({"campaigns":{"campaignId":1}})");
    EXPECT_EQ(odd, "complete");
    EXPECT_TRUE(groups.Campaigns.empty());

    // The error text of the reply, "no", doesn't reach the caller; the message is the same as for
    // a list.
    EXPECT_EQ(Deliver<peaks::UserSaveIdResponse>(R"({"error":{"code":3,"message":"no"}})").first,
              "error Empty result of JSON");
    EXPECT_EQ(Deliver<peaks::UserSaveIdResponse>("[]").first, "error Empty result of JSON");
}

TEST(ResponseModels, FailedTransfersNameTheirKind) {
    engine::HttpResponse http;
    http.http_error = true;
    http.status = 500;
    http.error = "status 500";
    engine::HttpResponse network;
    network.network_error = true;
    network.error = "refused";
    for (auto [response, told] :
         {std::pair{http, "HTTP error : status 500"}, std::pair{network, "Network error : refused"}}) {
        std::vector<std::string> seen;
        ServerConnection::TypedHandlers handlers;
        handlers.make = [] { return std::make_unique<peaks::BaseResponseModel>(); };
        handlers.error = [&](const peaks::ServerError& e) { seen.push_back(e.Message); };
        handlers.response = [&](int64_t) { seen.push_back("status"); };
        handlers.complete = [&](peaks::BaseResponseModel&) { seen.push_back("complete"); };
        ServerConnection::HandleTyped(response, handlers);
        // Exactly one message: neither the status nor the completion handler runs after a failed
        // transfer, even though the HTTP case has a status of 500.
        EXPECT_EQ(seen, std::vector<std::string>{told});
    }
}

} // namespace
