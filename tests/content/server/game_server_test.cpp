/*
 * Runs the game's server commands against a local server and checks both the replies and what the
 * server kept. A test starts the server in some mode, connects the game, sends commands and pumps
 * until the Recorder has the expected number of events. Requests on the game connection go out one
 * after another, so a test can queue a write and the read that depends on it without waiting in
 * between. Callbacks and listeners are attached after Invoke in several tests, which works because
 * replies are handled while pumping.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "content/server/game_links.h"
#include "content/server/game_server_commands.h"
#include "content/server/game_server_connection.h"
#include "content/server/server_fixture.h"
#include "engine/base/json.h"
#include "support/log_capture.h"

namespace {

using peaks::GameServerConnection;
using peaks::ServerError;
using peaks::server::Mode;

// The upper limit in seconds for one PumpUntil. It must exceed the slowest expected failure: a
// silent server costs three time-outs of 0.5 s and the 2.5 s between the sends, about 4 s.
constexpr double kWait = 10;

// Collects what one server call reported, in order.
class Recorder : public engine::Object {
public:
    // Entries are "complete", "status " with the code, or "error " with the message. One list for
    // all of them lets a test compare the order across callbacks as well as the number.
    std::vector<std::string> events;
    void Error(const ServerError& error) { events.push_back("error " + error.Message); }
    void Status(int64_t code) { events.push_back("status " + std::to_string(code)); }
    peaks::ServerErrorCallback OnError() { return {this, &Recorder::Error}; }
    // The callback writes through a reference, so the variable must live until the reply arrives.
    // It is filled before the event is added, so a test that sees "complete" can read the model.
    template <class T>
    peaks::ServerCallback<T> Keep(T& into) {
        return peaks::ServerCallback<T>(this, [this, &into](const T& model) {
            into = model;
            events.push_back("complete");
        });
    }
    // True from the first event of whatever kind, a status or an error included. Tests that expect
    // several events compare the size instead.
    bool Done() const { return !events.empty(); }
};

class GameServerTest : public test::ServerFixture {};

// Goes through a first server, a restarted one and the removal of the save. Every stage clears the
// events first, so that the expected number starts from zero.
TEST_F(GameServerTest, EveryCommandRoundTripsAndIsKeptOnDisk) {
    StartServer();
    ConnectGame();
    Recorder r;

    peaks::DeviceSaveInfoResponse created;
    peaks::GameServerDevice::CreateSave("dev-1", "save-1", "0.31.5", r.Keep(created), r.OnError());
    peaks::UserSaveIdResponse saved;
    peaks::GameServerUserSaves::Create("save-1", "{\"a\":1}", 7, r.Keep(saved), r.OnError());
    // Waits for a number of events rather than for success, so an error ends the wait early and
    // the comparison below shows its message.
    ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == 2; }, kWait));
    EXPECT_EQ(r.events, (std::vector<std::string>{"complete", "complete"}));
    EXPECT_EQ(created.DeviceId, "dev-1");
    EXPECT_EQ(created.SaveId, "save-1");
    EXPECT_EQ(created.Ver, 0);
    EXPECT_EQ(saved.SaveId, "save-1");
    EXPECT_EQ(saved.Version, 7);

    // A restarted server still knows the device and its save.
    StartServer();
    ConnectGame();
    r.events.clear();
    peaks::DeviceSavesListResponse listed;
    peaks::GameServerDevice::GetInfo("dev-1", r.Keep(listed), r.OnError());
    peaks::UserSaveInfoResponse loaded;
    peaks::GameServerUserSaves::GetInfo("save-1", r.Keep(loaded), r.OnError());
    peaks::BooleanResponseModel logged;
    engine::json::object payment{{"transactionID", "t-1"}, {"definitionId", "coins_1"}};
    // This call and the campaigns call get no error callback. A failure of either adds no event
    // and shows up as a wait that runs out.
    peaks::GameServerPayment::Log(payment, r.Keep(logged));
    peaks::ABCampaignsResponse groups;
    peaks::GameServerABCampaigns::Create({3, 7, 12}, r.Keep(groups));
    ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == 4; }, kWait));
    EXPECT_EQ(r.events, std::vector<std::string>(4, "complete"));
    EXPECT_EQ(listed.Ids, std::vector<std::string>{"save-1"});
    EXPECT_EQ(loaded.StateHash, "{\"a\":1}");
    EXPECT_EQ(loaded.Ver, 7);
    EXPECT_TRUE(logged.Result);
    // The log is searched as text, so the match depends on JSON written without spaces around the
    // colon.
    EXPECT_NE(server_->PaymentsLog().find("\"transactionID\":\"t-1\""), std::string::npos);
    ASSERT_EQ(groups.Campaigns.size(), 3u);
    // The reply keeps the order of the request: 3 comes first and 12 last.
    EXPECT_EQ(groups.Campaigns[0].CampaignId, 3);
    EXPECT_EQ(groups.Campaigns[2].CampaignId, 12);
    EXPECT_EQ(groups.Campaigns[1].GroupId, 1);

    r.events.clear();
    peaks::BooleanResponseModel removed;
    peaks::GameServerDevice::RemoveSave("dev-1", r.Keep(removed));
    listed = {};
    // Queued behind the removal without a wait, so it has to see the list after it.
    peaks::GameServerDevice::GetInfo("dev-1", r.Keep(listed), r.OnError());
    ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == 2; }, kWait));
    EXPECT_TRUE(removed.Result);
    EXPECT_TRUE(listed.Ids.empty());
    EXPECT_EQ(server_->RefusedRequests(), 0);
}

// Both saves use the same id, so a swapped order would show: the server would end up with "one".
TEST_F(GameServerTest, RequestsAreSentOneAtATimeInOrder) {
    StartServer();
    ConnectGame();
    Recorder r;
    peaks::UserSaveIdResponse first, second;
    peaks::GameServerUserSaves::Create("s", "one", 1, r.Keep(first), r.OnError());
    peaks::GameServerUserSaves::Create("s", "two", 2, r.Keep(second), r.OnError());
    auto* connection = GameServerConnection::Connection().Connection();
    // Looked at before any pumping: the first request is under way and the second is the one that
    // waits.
    EXPECT_FALSE(connection->IsAvailable());
    EXPECT_EQ(connection->Waiting(), 1u);
    ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == 2; }, kWait));
    EXPECT_EQ(first.Version, 1);
    EXPECT_EQ(second.Version, 2);
    EXPECT_TRUE(connection->IsAvailable());
    // The later save is the one kept.
    peaks::UserSaveInfoResponse loaded;
    peaks::GameServerUserSaves::GetInfo("s", r.Keep(loaded), r.OnError());
    ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == 3; }, kWait));
    EXPECT_EQ(loaded.StateHash, "two");
}

TEST_F(GameServerTest, ErrorReplyReachesStatusThenEmptyResult) {
    StartServer();
    ConnectGame();
    Recorder r;
    peaks::UserSaveInfoResponse loaded;
    // Uses Invoke directly, because the ready-made commands offer no place for a status listener.
    auto responder =
        GameServerConnection::Invoke<peaks::UserSaveInfoResponse>("GET", "/api/v1/game/get", {{"saveId", "missing"}});
    responder->OnComplete = r.Keep(loaded);
    responder->onError = r.OnError();
    responder->OnResponseListeners.Add(&r, &Recorder::Status);
    ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == 2; }, kWait));
    // The HTTP exchange itself succeeds, so the status 200 is reported first. The failure comes
    // afterwards, when the reply yields no result.
    EXPECT_EQ(r.events, (std::vector<std::string>{"status 200", "error Empty result of JSON"}));
}

// The caller hears a single error although the server refuses three sends, so the resends stay
// inside the connection.
TEST_F(GameServerTest, WronglySignedRequestsAreRefusedAfterThreeSends) {
    StartServer();
    ConnectGame("not-the-key");
    Recorder r;
    peaks::DeviceSavesListResponse listed;
    // Taken before the call, so that the measured time covers both waits. Together they are 2.5 s,
    // and the check asks for 2.4 to leave room for timer inaccuracy.
    const auto begin = std::chrono::steady_clock::now();
    peaks::GameServerDevice::GetInfo("dev-1", r.Keep(listed), r.OnError());
    ASSERT_TRUE(test::PumpUntil([&] { return r.Done(); }, kWait));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ASSERT_EQ(r.events.size(), 1u);
    // Only the start is compared, as the rest of the message carries the details.
    EXPECT_EQ(r.events[0].rfind("error HTTP error : ", 0), 0u) << r.events[0];
    EXPECT_EQ(server_->RefusedRequests(), 3);
    // 0.5 s and then 2 s between the three sends.
    EXPECT_GE(took, 2.4);
}

// A reply that arrives but is rejected reports its status 200 before the error, while a network
// error comes without a status. In each case there is one error, and the connection is free again
// afterwards.
TEST_F(GameServerTest, FaultyServersFailCleanly) {
    struct Case {
        Mode mode;
        // The start of the expected event; network errors add their own text after it.
        const char* error;
        std::vector<std::string> before; // what precedes the error
    };
    const Case cases[] = {
        {Mode::Refuse, "error Network error : ", {}},
        {Mode::Silent, "error Network error : ", {}},
        {Mode::Garbage, "error Empty result of JSON", {"status 200"}},
        {Mode::WrongSign, "error Reply signature does not match", {"status 200"}},
        {Mode::Slow, "error Network error : ", {}},
        {Mode::Huge, "error Network error : ", {}},
        // Rightly signed, but stamped in 1970: an old reply sent again.
        {Mode::Stale, "error Reply is stamped too far from the game clock", {"status 200"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(peaks::server::ModeName(c.mode));
        StartServer(c.mode);
        ConnectGame();
        // A server that never answers costs three of these time-outs, not the 30 s of play.
        GameServerConnection::Connection().Connection()->SetRequestTimeout(0.5f);
        Recorder r;
        peaks::DeviceSavesListResponse listed;
        auto responder = GameServerConnection::Invoke<peaks::DeviceSavesListResponse>("GET", "/api/v1/device/get",
                                                                                      {{"deviceId", "d"}});
        responder->OnComplete = r.Keep(listed);
        responder->onError = r.OnError();
        responder->OnResponseListeners.Add(&r, &Recorder::Status);
        ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == c.before.size() + 1; }, kWait));
        // Keeps pumping after the expected events have arrived, so that a second error or a late
        // completion would be noticed by the count below.
        test::PumpFor(0.1);
        ASSERT_EQ(r.events.size(), c.before.size() + 1);
        // Everything but the last event must match exactly; the last one is compared by its
        // beginning.
        EXPECT_EQ(std::vector<std::string>(r.events.begin(), r.events.end() - 1), c.before);
        EXPECT_EQ(r.events.back().rfind(c.error, 0), 0u) << r.events.back();
        EXPECT_TRUE(GameServerConnection::Connection().Connection()->IsAvailable());
    }
}

// A saving of a player some weeks in is a few tens of KB of text; one of a long life, far more.
TEST_F(GameServerTest, LargeSavingsAreKeptAndARefusedOneIsReported) {
    StartServer();
    ConnectGame();
    // The text is 11 + 400,000 + 2 = 400,013 characters of valid JSON. It has to come back whole,
    // which the comparison of StateHash with state checks.
    std::string state = "{\"quests\":\"";
    state.append(400'000, 'q');
    state += "\"}";
    Recorder r;
    peaks::UserSaveIdResponse saved;
    peaks::GameServerUserSaves::Create("big", state, 9, r.Keep(saved), r.OnError());
    peaks::UserSaveInfoResponse loaded;
    // Sent without waiting for the save, relying on the queue to finish the large write first.
    peaks::GameServerUserSaves::GetInfo("big", r.Keep(loaded), r.OnError());
    ASSERT_TRUE(test::PumpUntil([&] { return r.events.size() == 2; }, kWait));
    EXPECT_EQ(r.events, (std::vector<std::string>{"complete", "complete"}));
    EXPECT_EQ(loaded.StateHash, state);

    // The new server refuses saves with HTTP 413, the status for a body that is too large, even
    // though this one is tiny. No status listener is attached, so the error is the only event.
    StartServer(Mode::RejectSaves);
    ConnectGame();
    r.events.clear();
    peaks::GameServerUserSaves::Create("big", "{}", 10, r.Keep(saved), r.OnError());
    ASSERT_TRUE(test::PumpUntil([&] { return r.Done(); }, kWait));
    EXPECT_EQ(r.events, std::vector<std::string>{"error HTTP error : HTTP 413"});
}

// Before Init a command throws at the call itself and does not use a callback. After Init with an
// empty configuration the connection counts as inited but not available, and a command then ends
// without completion or error.
TEST_F(GameServerTest, UnsetOrEmptyEndpoint) {
    try {
        peaks::GameServerDevice::RemoveSave("d", nullptr);
        // Reached only if the call above did not throw.
        FAIL() << "expected an error";
    } catch (const peaks::NullReferenceError& e) {
        EXPECT_STREQ(e.what(),
                     "Connection for GameServer is not yet inited. Did you call GameServerConnection.Init()?");
    }
    GameServerConnection::Init({});
    EXPECT_TRUE(GameServerConnection::IsInited());
    EXPECT_FALSE(GameServerConnection::IsAvailable());
    Recorder r;
    peaks::DeviceSavesListResponse listed;
    peaks::GameServerDevice::GetInfo("d", r.Keep(listed), r.OnError());
    test::PumpFor(0.1);
    EXPECT_TRUE(r.events.empty());
}

// Opens a second connection, separate from the game's own, to another path of the same local
// server, and sends a complete JSON request instead of a named command.
TEST_F(GameServerTest, StatisticsGatewayTakesSignedJsonBodies) {
    StartServer();
    ConnectGame();
    peaks::ServerConnectionConfig config;
    config.ServerUrl = server_->BaseUrl() + peaks::server::LocalServer::kGatewayPath;
    peaks::ServerConnection gateway(config);
    peaks::JsonRequest request;
    request.Method = "PUT";
    request.Timestamp = peaks::links::Now();
    request.Params = {{"method", "EventNew.processBatch"}, {"params", engine::json::array{}}, {"id", 4}};
    // Makes params [[{"event":"WinLevel"}]]: a list whose single element is the batch, itself a
    // list of events.
    request.Params["params"].get_array().push_back(engine::json::array{engine::json::object{{"event", "WinLevel"}}});
    auto responder = gateway.Invoke(request);
    Recorder r;
    responder->OnResponseListeners.Add(&r, &Recorder::Status);
    responder->onError = r.OnError();
    // An error would end this wait too, and the comparison with "status 200" would then fail with
    // its message.
    ASSERT_TRUE(test::PumpUntil([&] { return r.Done(); }, kWait));
    EXPECT_EQ(r.events, std::vector<std::string>{"status 200"});
    EXPECT_NE(server_->StatisticsLog().find("\"event\":\"WinLevel\""), std::string::npos);
}

} // namespace
