/*
 * Runs the statistics client against the real local server over HTTP, to check that the server
 * accepts its signed batches and that none is lost while the server is down. StartServer and
 * StartGame can each be called again to play a restart. The server's data folder and the game's
 * files stay in the test's folder between the two runs, so the second run can pick up what the
 * first left behind.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/server/service_config.h"
#include "content/statistics/kiv_statistics.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/statistics_fixture.h"
#include "local_server.h"

namespace {

using peaks::KivStatistics;
using peaks::StatisticsServerConnection;

// The names of the events that the local server received, in arrival order.
std::vector<std::string> Received(const peaks::server::LocalServer& server) {
    std::vector<std::string> names;
    // The log has one request body per line, each a JSON object.
    std::istringstream lines(server.StatisticsLog());
    for (std::string line; std::getline(lines, line);) {
        auto body = engine::json::Parse(line)->as_object();
        // Other methods have parameters of a different shape, so they are passed over before the
        // entries are read.
        if (body.at("method").as_string() != "EventNew.processBatch") continue;
        for (const auto& entry : body.at("params").as_array().at(0).as_array()) {
            names.emplace_back(entry.at("params").at("event_name").as_string().c_str());
        }
    }
    return names;
}

class LocalServerGateway : public test::StatisticsTest {
protected:
    void SetUp() override {
        StatisticsTest::SetUp();
        // The server gets a folder of its own, apart from the game's queue and buffer files.
        server_data_ = Folder() + "/server";
        engine::files::MakeDirectories(server_data_);
    }
    // Port 0 lets the system choose a free port; HttpPort then tells which one it was.
    std::unique_ptr<peaks::server::LocalServer> StartServer(int port = 0) {
        peaks::server::Options options;
        options.clock_of_requests = true;
        options.data_dir = server_data_;
        options.http_port = port;
        options.key = "k";
        auto server = std::make_unique<peaks::server::LocalServer>(options);
        std::string error;
        // EXPECT and not ASSERT, because a fatal assertion can be used only in a function that
        // returns void.
        EXPECT_TRUE(server->Start(&error)) << error;
        return server;
    }
    // A start of the game: configuration, gateway connection, client.
    std::unique_ptr<KivStatistics> StartGame(const peaks::server::LocalServer& server) {
        // The address and the key are taken from the server, so the client signs with the key the
        // server checks. The configuration has to be set before the connection is made from it,
        // and Reset first drops the one from an earlier start.
        peaks::ServiceConfig config;
        config.StatisticsUrl = server.BaseUrl() + peaks::server::LocalServer::kGatewayPath;
        config.ServerSecret = server.Key();
        peaks::ServiceConfig::Set(config);
        StatisticsServerConnection::Reset();
        KivStatistics::InitServerConnection();
        auto client = std::make_unique<KivStatistics>(solitaire_);
        client->Init("1234");
        return client;
    }

    std::string server_data_;
    peaks::SolitaireStatistics solitaire_;
};

TEST_F(LocalServerGateway, SignedBatchesArriveAndBufferedOnesFollowAfterARestart) {
    auto server = StartServer();
    // Kept now, because the server object is gone by the time the port is needed for the second
    // start.
    const int port = server->HttpPort();
    auto client = StartGame(*server);
    client->AddSimpleEvent("Arrives", 1);
    client->TrySend();
    test::PollUntilIdle();
    EXPECT_EQ(Received(*server), std::vector<std::string>{"Arrives"});
    EXPECT_EQ(server->RefusedRequests(), 0);
    EXPECT_TRUE(BufferFiles().empty());

    // The server goes away: the next batch waits in its buffer, and the game is closed.
    server->Stop();
    server.reset();
    // Sixty seconds later, a single event no longer has to wait for its turn.
    SetNow(kStartTime + 60);
    client->AddSimpleEvent("Waits", 1);
    client->TrySend();
    test::PollUntilIdle();
    EXPECT_EQ(BufferFiles().size(), 1u);
    // Saved without an attempt to send, so it waits in a queue file while "Waits" is in a buffer
    // file.
    client->AddSimpleEvent("Queued", 3);
    client->Save();
    client.reset();

    // Both come back: the buffered batch and the queued event arrive.
    server = StartServer(port);
    client = StartGame(*server);
    SetNow(kStartTime + 120);
    client->TrySend();
    test::PollUntilIdle();
    // "Arrives" is still listed because the new server uses the same data folder. The buffered
    // batch comes before the one made from the queue.
    EXPECT_EQ(Received(*server), (std::vector<std::string>{"Arrives", "Waits", "Queued"}));
    EXPECT_TRUE(BufferFiles().empty());
}

} // namespace
