/*
 * Exercises the local server over loopback sockets with the game's own HTTP client, time query and
 * request signing, mostly in the test's process and once as a child program. The fixture gives
 * each test a folder for content and data, and the server runs from the moment the test calls
 * Start. HTTP requests move forward while the test's thread calls Poll, so each wait for one is a
 * loop of polling and short sleeps with a deadline.
 */
#include "local_server.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "content/server/json_connection.h"
#include "content/server/service_config.h"
#include "core/network_time.h"
#include "engine/net/http.h"
#include "engine/net/udp_socket.h"

// POSIX leaves this declaration to the program. Spawn passes it on so that the child gets the same
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using peaks::server::LocalServer;
using peaks::server::Mode;

// Bounds the polling loops, so a server that never answers fails a test instead of hanging it.
constexpr auto kDeadline = std::chrono::seconds(10);

// Turns the asynchronous client into a blocking call. When the deadline passes, the failure is
// recorded and a default response comes back, so the caller's own checks still run.
engine::HttpResponse Fetch(engine::HttpRequest request) {
    struct Box {
        bool done = false;
        engine::HttpResponse response;
    } box;
    Box* target = &box;
    engine::Http::Send(std::move(request), engine::Http::Completion::Free([target](const engine::HttpResponse& r) {
                           target->done = true;
                           target->response = r;
                       }));
    const auto begin = std::chrono::steady_clock::now();
    // The steady clock keeps the deadline right even if the system's time is changed during the
    // wait.
    while (!box.done && std::chrono::steady_clock::now() - begin < kDeadline) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(box.done) << "no answer";
    return box.response;
}

engine::HttpResponse Get(const std::string& url) {
    engine::HttpRequest request;
    request.url = url;
    return Fetch(request);
}

class LocalServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        dir_ = fs::temp_directory_path() / ("peaks-local-server-" + std::to_string(random()));
        // The deepest content folder is made here because writing a file does not create the
        // folders above it.
        fs::create_directories(dir_ / "content" / "meta" / "1");
    }
    void TearDown() override {
        // The server is stopped before its folder is removed. The pointer is empty in a test that
        // never called Start, such as the one that runs the program as a child.
        if (server_) server_->Stop();
        engine::Http::CancelAll();
        engine::Http::Poll();
        // With an error code given, a failed removal is reported there and does not throw out of
        // the tear-down.
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    LocalServer& Start(Mode mode = Mode::Normal, size_t throttle = 0) {
        peaks::server::Options options;
        options.clock_of_requests = true;
        options.data_dir = (dir_ / "data").string();
        options.content_dir = (dir_ / "content").string();
        options.mode = mode;
        options.throttle_bytes_per_second = throttle;
        server_ = std::make_unique<LocalServer>(options);
        std::string error;
        EXPECT_TRUE(server_->Start(&error)) << error;
        return *server_;
    }

    fs::path dir_;
    std::unique_ptr<LocalServer> server_;
};

TEST_F(LocalServerTest, AnswersTheTimeQuery) {
    LocalServer& server = Start();
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const int64_t answer = peaks::NetworkTime::GetNetworkTime("127.0.0.1", static_cast<uint16_t>(server.TimePort()));
    // The local time is taken before the query, so the two seconds have to cover the round trip as
    // well. Both values are milliseconds since 1970.
    EXPECT_NEAR(static_cast<double>(answer), static_cast<double>(now), 2000.0);

    // A stub reply carries no time: it reads as 1900, which the clock refuses.
    server.SetMode(Mode::Garbage);
    // The year 1900 lies 2,208,988,800 seconds before 1970, so the answer is a large negative
    // number, and its sign is enough to tell.
    EXPECT_LT(peaks::NetworkTime::GetNetworkTime("127.0.0.1", static_cast<uint16_t>(server.TimePort())), 0);
    // A silent one runs into the receive time-out.
    server.SetMode(Mode::Silent);
    EXPECT_THROW(peaks::NetworkTime::GetNetworkTime("127.0.0.1", static_cast<uint16_t>(server.TimePort())),
                 engine::SocketError);
}

TEST_F(LocalServerTest, ServesContentByPathAndNothingOutsideIt) {
    // The packer's folder: the extended manifest at the root, bundles below.
    std::ofstream(dir_ / "content" / "resources_extended.json") << R"({"Id":"All"})";
    std::ofstream(dir_ / "content" / "meta" / "1" / "au18") << "bundle";
    // The file lies one step above the content folder, where a path that climbs out would find it.
    std::ofstream(dir_ / "secret.txt") << "outside";
    LocalServer& server = Start();
    // The address the game asks for the manifest at.
    auto manifest = Get(server.BaseUrl() + "/content/extended_resources/meta/1/resources_extended.json?version=29");
    EXPECT_EQ(manifest.status, 200);
    EXPECT_EQ(manifest.body, R"({"Id":"All"})");
    auto bundle = Get(server.BaseUrl() + "/content/meta/1/au18?version=29");
    EXPECT_EQ(bundle.status, 200);
    EXPECT_EQ(bundle.body, "bundle");
    auto campaigns = Get(server.BaseUrl() + "/content/abcampaigns_settings.json?version=29");
    EXPECT_EQ(campaigns.status, 200);
    EXPECT_EQ(campaigns.body, R"({"List":[]})") << "no A/B settings in the folder: no campaigns";
    // "%2E%2E" stands for two dots and "%2F" for a slash. They are encoded because a client may
    // fold plain dot segments away before sending. The double slash would turn the rest into an
    // absolute path, and the last path puts an extra folder into the manifest's address.
    for (const char* path : {"/content/%2E%2E/secret.txt", "/content/..%2Fsecret.txt", "/content/missing.json",
                             "/content//etc/passwd", "/content/extended_resources/meta/1/..%2F..%2Fsecret.txt",
                             "/content/extended_resources/meta/1/x/resources_extended.json"}) {
        SCOPED_TRACE(path);
        auto refused = Get(server.BaseUrl() + path);
        EXPECT_NE(refused.status, 200);
        EXPECT_EQ(refused.body.find("outside"), std::string::npos);
    }
}

TEST_F(LocalServerTest, ThrottledDownloadIsCutOffWhenTheServerStops) {
    const std::string bundle(200 * 1024, 'b');
    std::ofstream(dir_ / "content" / "big_bundle", std::ios::binary) << bundle;
    // At 100 KiB a second the 200 KiB file takes about two seconds. The wait below ends at a fifth
    // of it, about 40 KiB, which leaves well over a second in which to stop the server.
    LocalServer& server = Start(Mode::Normal, 100 * 1024);
    struct Box {
        bool done = false;
        engine::HttpResponse response;
    } box;
    Box* target = &box;
    engine::HttpRequest request;
    request.url = server.BaseUrl() + "/content/big_bundle?version=1";
    auto handle = engine::Http::Send(request, engine::Http::Completion::Free([target](const engine::HttpResponse& r) {
                                         target->done = true;
                                         target->response = r;
                                     }));
    const auto begin = std::chrono::steady_clock::now();
    while (handle.Progress() < 0.2f && std::chrono::steady_clock::now() - begin < kDeadline) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_LT(handle.Progress(), 1.0f);
    // Stopping runs on a thread of its own, because this one has to go on polling for the client
    // to notice that the connection has ended.
    std::thread stopper([&server] { server.Stop(); });
    while (!box.done && std::chrono::steady_clock::now() - begin < kDeadline) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The join comes before the ASSERT, which returns from the test when it fails: destroying a
    // thread that is still joinable ends the whole program.
    stopper.join();
    ASSERT_TRUE(box.done);
    EXPECT_FALSE(box.response.Ok());
    EXPECT_LT(box.response.body.size(), bundle.size());
}

TEST_F(LocalServerTest, RefusesUnsignedRequestsAndUnknownMethods) {
    LocalServer& server = Start();
    peaks::ServiceConfig config;
    // The client signs with the secret in the shared configuration, so it must be the server's own
    // key for the second request to be accepted.
    config.ServerSecret = server.Key();
    peaks::ServiceConfig::Set(config);

    engine::HttpRequest unsigned_request;
    unsigned_request.method = engine::HttpRequest::Method::Post;
    unsigned_request.url = server.BaseUrl() + LocalServer::kGatewayPath;
    unsigned_request.body = R"({"method":"EventNew.processBatch","params":[],"id":0})";
    EXPECT_EQ(Fetch(unsigned_request).status, 401);

    peaks::JsonRequest odd;
    odd.Method = "PUT";
    odd.Params = {{"method", "Admin.dropAll"}, {"id", 1}};
    auto web = peaks::JSONConnection::CreateWebRequest(server.BaseUrl() + LocalServer::kGatewayPath, "", odd);
    peaks::JSONConnection::Sign(web, 5);
    auto reply = Fetch(web);
    // A signed request for an unknown method succeeds as HTTP and carries its failure in the body.
    EXPECT_EQ(reply.status, 200);
    EXPECT_NE(reply.body.find("\"error\""), std::string::npos);
    // The count of one belongs to the unsigned request; the unknown method is not counted as
    // refused.
    EXPECT_EQ(server.RefusedRequests(), 1);
    EXPECT_EQ(server.StatisticsLog(), "");
    // The configuration is shared by the whole process, so it is put back for the tests that
    // follow.
    peaks::ServiceConfig::Set({});
}

TEST_F(LocalServerTest, PrintedConfigurationPointsTheGameAtIt) {
    LocalServer& server = Start();
    std::string error;
    auto config = peaks::ServiceConfig::Parse(server.ConfigJson(), &error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->GameServerUrl, server.BaseUrl());
    EXPECT_EQ(config->StatisticsUrl, server.BaseUrl() + LocalServer::kGatewayPath);
    EXPECT_EQ(config->ContentUrl, server.BaseUrl() + LocalServer::kContentPath);
    EXPECT_EQ(config->TimeServer, "127.0.0.1");
    EXPECT_EQ(config->TimeServerPort, server.TimePort());
    EXPECT_EQ(config->ServerSecret, server.Key());
    // Start sets no key in the options, so this one comes from the server itself.
    EXPECT_GE(server.Key().size(), 16u);
}

// The program itself, run as a child.
std::string ServerProgram() {
    // Two steps up from the test's executable lead to the build folder: "build/tests/some_test"
    // gives "build", and the program is looked for below it.
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "server" / "peaks-server")
        .string();
}

// The caller owns both: it has to wait for the process and close the read end of the pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child Spawn(const std::vector<std::string>& args) {
    int pipe_fds[2];
    EXPECT_EQ(::pipe(pipe_fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    std::vector<char*> argv;
    std::string program = ServerProgram();
    argv.push_back(program.data());
    // The argument list needs writable strings, so the arguments are copied. The copies must not
    // change once their pointers are taken, and a null pointer ends the list.
    std::vector<std::string> copies = args;
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    Child child;
    EXPECT_EQ(posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    // The parent has closed its own write end by now. If it were still open, reading to the end of
    // the output would never finish.
    child.out = pipe_fds[0];
    return child;
}

// Reads the child's output until `stop` appears (or, with none, until it closes).
std::string ReadUntil(int fd, const std::string& stop = {}) {
    std::string text;
    char buffer[512];
    // The whole text is searched after each read, so a stop string split between two reads is
    // still found. The result may run on past it.
    while (stop.empty() || text.find(stop) == std::string::npos) {
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

TEST_F(LocalServerTest, ProgramDocumentsItselfAndPrintsItsConfiguration) {
    Child help = Spawn({"--help"});
    const std::string usage = ReadUntil(help.out);
    int status = 0;
    ::waitpid(help.pid, &status, 0);
    ::close(help.out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const char* option : {"--data-dir", "--content", "--port", "--time-port", "--key", "--config", "--mode",
                               "--throttle", "--write-config", "silent", "wrong-sign"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }

    Child running = Spawn({"--data-dir", (dir_ / "child").string(), "--key", "child-key", "--write-config",
                           (dir_ / "peaks.json").string()});
    // This child keeps running and its output stays open, so the end of the printed object is the
    // sign to go on.
    const std::string printed = ReadUntil(running.out, "}\n");
    auto config = peaks::ServiceConfig::Parse(printed);
    ASSERT_TRUE(config) << printed;
    EXPECT_EQ(config->ServerSecret, "child-key");
    EXPECT_TRUE(Get(config->ContentUrl + "nothing").status == 404);
    ::kill(running.pid, SIGTERM);
    ::waitpid(running.pid, &status, 0);
    ::close(running.out);
    // The exit must be a normal one with code 0, so the program has to handle the signal: a
    // process killed by it would not count as exited.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(peaks::ServiceConfig::Load((dir_ / "peaks.json").string()).has_value());
}

} // namespace
