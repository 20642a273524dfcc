/*
 * Drives engine::Http against loopback servers and local files and checks how requests end: as a
 * success, an HTTP error, a network error or a cancellation. A test sends through Start, which
 * records completions into an Outcome the caller owns, then pumps Http::Poll on its own thread
 * until Http::Running falls to zero; Fetch joins both steps for tests that need only the final
 * response. Completions run inside Poll, so an Outcome must outlive its request. Requests live in
 * static Http state, not in a test, so one left running would spill into the next test of the same
 * process.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/net/loopback_server.h"
#include "engine/system/worker.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using test::LoopbackHttpServer;
using test::RawTcpServer;

// Every test bounds its wait, so a request that never completes fails instead of hanging.
constexpr auto kDeadline = std::chrono::seconds(10);
// Sleeping between polls gives the server threads time to run and keeps the loops from spinning; 2
// ms is small beside the bounds the tests measure.
constexpr auto kPollPause = std::chrono::milliseconds(2);

// Counts completions as well as keeping the last response, so that a test can tell none, one and a
// repeated one apart.
struct Outcome {
    int calls = 0;
    HttpResponse response;
};

// Copies the response, because the tests read it after the Poll that delivered it has returned.
void Record(Outcome* outcome, const HttpResponse& response) {
    ++outcome->calls;
    outcome->response = response;
}

// The completion holds a bare pointer to the outcome, so the caller must keep the outcome in place
// until the request has ended or been cancelled and polled.
engine::HttpHandle Start(HttpRequest request, Outcome& outcome) {
    Outcome* target = &outcome;
    return Http::Send(std::move(request),
                      Http::Completion::Free([target](const HttpResponse& response) { Record(target, response); }));
}

// Polls until nothing runs; returns how long it took.
std::chrono::milliseconds PollUntilIdle() {
    auto begin = std::chrono::steady_clock::now();
    while (Http::Running() > 0) {
        Http::Poll();
        // Checked after Poll, so a request that completes late in the wait still counts. On expiry
        // CancelAll alone is not enough: cancelled requests deliver their completions from Poll,
        // and the extra Poll lets that happen while the caller's Outcome still exists.
        if (std::chrono::steady_clock::now() - begin > kDeadline) {
            ADD_FAILURE() << "request did not complete";
            Http::CancelAll();
            Http::Poll();
            break;
        }
        std::this_thread::sleep_for(kPollPause);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
}

// For requests that must complete exactly once. The check is an EXPECT because ASSERT macros
// cannot be used in a function that returns a value; if no completion came, the caller gets a
// default response and its own checks go on.
HttpResponse Fetch(HttpRequest request) {
    Outcome outcome;
    Start(std::move(request), outcome);
    PollUntilIdle();
    EXPECT_EQ(outcome.calls, 1);
    return outcome.response;
}

void Routes(httplib::Server& server) {
    server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("X-Reply", "yes");
        response.set_content("hi " + request.get_header_value("X-Token"), "text/plain");
    });
    // Answers with method, content type and body joined by spaces, so that one string comparison
    // in the test covers the verb, the header and the exact bytes.
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.method + " " + request.get_header_value("Content-Type") + " " + request.body,
                             "text/plain");
    };
    server.Post("/echo", echo);
    server.Put("/echo", echo);
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such thing", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        // The known total goes out as the content length, which lets the client work out a
        // fraction. It must stay a multiple of the 100-byte chunk, because the provider ignores
        // how much is still wanted.
        constexpr size_t kTotal = 1000;
        response.set_content_provider(kTotal, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            // The first chunk leaves at once and the other nine wait 50 ms each, so the whole
            // reply takes about 450 ms: progress shows early, and there is time to cancel before
            // the end.
            std::this_thread::sleep_for(std::chrono::milliseconds(offset == 0 ? 0 : 50));
            std::string chunk(100, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    });
}

TEST(Http, GetDeliversStatusBodyAndReplyHeaders) {
    LoopbackHttpServer server(Routes);
    HttpRequest request;
    request.url = server.Url("/hello");
    request.headers = {{"X-Token", "abc"}};
    Outcome outcome;
    Start(request, outcome);
    // Even a fast answer completes only from Poll.
    EXPECT_EQ(outcome.calls, 0);
    PollUntilIdle();
    ASSERT_EQ(outcome.calls, 1);
    const HttpResponse& response = outcome.response;
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hi abc");
    // The server sent X-Reply; asking in lower case checks that names match whatever their case. A
    // header that is absent reads as an empty string.
    EXPECT_EQ(response.Header("x-reply"), "yes");
    EXPECT_EQ(response.Header("X-Absent"), "");
}

TEST(Http, PostAndPutSendRawBodies) {
    LoopbackHttpServer server(Routes);
    for (auto [method, word] : {std::pair{HttpRequest::Method::Post, "POST"}, {HttpRequest::Method::Put, "PUT"}}) {
        HttpRequest request;
        request.method = method;
        request.url = server.Url("/echo");
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        // The explicit length of 8 keeps the zero byte and the x behind it; built from the literal
        // alone, the string would end after the six characters "a=1&b=".
        request.body = std::string("a=1&b=\0x", 8);
        HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.Ok()) << word << ": " << response.error;
        EXPECT_EQ(response.body, std::string(word) + " application/x-www-form-urlencoded " + request.body);
    }
}

// A server that answers 404 was reached, so the reply counts as an HTTP error only, and its status
// and body are still delivered beside the error text.
TEST(Http, ErrorStatusIsAnHttpErrorNotANetworkError) {
    LoopbackHttpServer server(Routes);
    HttpRequest request;
    request.url = server.Url("/missing");
    HttpResponse response = Fetch(request);
    EXPECT_TRUE(response.http_error);
    EXPECT_FALSE(response.network_error);
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no such thing");
    EXPECT_FALSE(response.error.empty());
}

// Four ways of getting no HTTP reply at all: nobody listens, the server accepts and stays quiet,
// it answers with something that is no reply, or the scheme is not supported. They must all end
// alike, with an error text and without http_error.
TEST(Http, UnreachableSilentAndGarbageServersEndAsNetworkErrors) {
    RawTcpServer silent(RawTcpServer::Manner::Silent);
    RawTcpServer garbage(RawTcpServer::Manner::Garbage);
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/"},
        {"silent", silent.Url()},
        {"garbage", garbage.Url()},
        {"unsupported scheme", "gopher://127.0.0.1/"},
    };
    // Only this timeout ends the silent case. The limit of 3000 ms below is six times as long,
    // which leaves room for a busy machine, yet is well under kDeadline, so an ignored timeout is
    // noticed.
    constexpr float kShortTimeout = 0.5f;
    for (const Case& c : cases) {
        HttpRequest request;
        request.url = c.url;
        request.timeout_seconds = kShortTimeout;
        Outcome outcome;
        Start(request, outcome);
        auto took = PollUntilIdle();
        ASSERT_EQ(outcome.calls, 1) << c.name;
        EXPECT_TRUE(outcome.response.network_error) << c.name;
        EXPECT_FALSE(outcome.response.http_error) << c.name;
        EXPECT_FALSE(outcome.response.error.empty()) << c.name;
        EXPECT_LT(took.count(), 3000) << c.name;
    }
}

TEST(Http, SlowReplyShowsProgressAndCancelCompletesOnce) {
    LoopbackHttpServer server(Routes);
    HttpRequest request;
    request.url = server.Url("/slow");
    Outcome outcome;
    engine::HttpHandle handle = Start(request, outcome);
    auto begin = std::chrono::steady_clock::now();
    // Waits for the first bytes with its own bound, because PollUntilIdle would run the request to
    // its end. One chunk of ten gives a progress of about 0.1, strictly between the limits checked
    // below.
    while (handle.Progress() <= 0.0f && std::chrono::steady_clock::now() - begin < kDeadline) {
        Http::Poll();
        std::this_thread::sleep_for(kPollPause);
    }
    float progress = handle.Progress();
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, 1.0f);
    EXPECT_FALSE(handle.Done());

    handle.Cancel();
    handle.Cancel(); // a second cancel changes nothing
    // Cancel runs no completion itself; like any other end, a cancellation is delivered from Poll.
    EXPECT_EQ(outcome.calls, 0);
    PollUntilIdle();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.response.cancelled);
    EXPECT_FALSE(outcome.response.Ok());
    EXPECT_TRUE(handle.Done());
    // One more Poll after the end shows that neither the second Cancel nor the rest of the reply
    // brings another completion.
    Http::Poll();
    EXPECT_EQ(outcome.calls, 1);
}

// The same reply left to finish: ten chunks spread over many polls must be joined into one body of
// 1000 bytes.
TEST(Http, WholeSlowReplyArrives) {
    LoopbackHttpServer server(Routes);
    HttpRequest request;
    request.url = server.Url("/slow");
    HttpResponse response = Fetch(request);
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.body, std::string(1000, 'x'));
}

// State for a request whose completion starts another. The completion reaches all of it through
// one pointer, so it must outlive both requests.
struct Chain {
    Outcome first;
    Outcome second;
    std::string next_url;
};

TEST(Http, LocalFilesGoThroughTheSameCall) {
    // The process id keeps test runs that go on at the same time from sharing a file.
    std::string path = ::testing::TempDir() + "http_local_file_" + std::to_string(::getpid()) + ".txt";
    {
        // The inner scope closes the stream, so the bytes are on file before the first request
        // reads them.
        std::ofstream out(path, std::ios::binary);
        out << "packaged\n";
    }
    // A file URL and a bare path must behave alike, and a successful read reports status 200
    // although no server took part.
    for (std::string url : {"file://" + path, path}) {
        HttpRequest request;
        request.url = url;
        HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.Ok()) << url;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "packaged\n");
    }

    // A file that is not there, a folder (which opens as a file does) and a pipe that nobody
    // writes to: each ends once, as a network error, and the files after them still come.
    const std::string pipe = path + ".pipe";
    // mkfifo fails if the name exists, as it may after a run that was cut short.
    std::remove(pipe.c_str());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer comes, so it is the case that
    // could hold up the others. The good file comes last to show that the three failures before it
    // leave nothing stuck.
    for (std::string url : {path + ".absent", "file://" + ::testing::TempDir(), pipe, path}) {
        const bool absent = url != path;
        HttpRequest request;
        request.url = url;
        HttpResponse response = Fetch(request);
        EXPECT_EQ(response.network_error, absent) << url;
        EXPECT_EQ(response.body, absent ? "" : "packaged\n") << url;
    }
    std::remove(pipe.c_str());

    // A completion may start the next request; it comes on a later Poll, never inside Send.
    Chain chain;
    chain.next_url = "file://" + path;
    Chain* state = &chain;
    HttpRequest first;
    first.url = path;
    // The second request is sent from inside the Poll that delivers the first. Its count must
    // still be zero right after Start; PollUntilIdle then keeps going until that one has ended
    // too.
    Http::Send(first, Http::Completion::Free([state](const HttpResponse& reply) {
                   Record(&state->first, reply);
                   HttpRequest next;
                   next.url = state->next_url;
                   Start(next, state->second);
                   EXPECT_EQ(state->second.calls, 0);
               }));
    PollUntilIdle();
    EXPECT_EQ(chain.first.calls, 1);
    EXPECT_EQ(chain.second.calls, 1);
    EXPECT_EQ(chain.second.response.body, "packaged\n");
    std::remove(path.c_str());
}

// A file is read behind the frames. Unpaced (tests, the drive tool) it arrives on the second Poll,
// however long the reading took, so a run is the same every time; paced, on the first Poll that
// finds it read. Its completion may keep the body without a copy.
TEST(Http, LocalFilesAreReadBehindThePolls) {
    std::string path = ::testing::TempDir() + "http_behind_" + std::to_string(::getpid()) + ".bin";
    // 3 << 20 is 3145728 bytes, so the comparison covers a body of 3 MiB.
    const std::string bytes(3 << 20, 'b');
    std::ofstream(path, std::ios::binary) << bytes;
    HttpRequest request;
    request.url = path;
    std::string kept;
    std::string* target = &kept;
    // Takes the response by non-const reference, which is what allows the body to be moved out
    // instead of copied.
    auto keep = [target](HttpResponse& response) { *target = std::move(response.body); };

    Http::Send(request, Http::Completion::Free(keep));
    Http::Poll();
    // Once the worker is idle the bytes are surely read, yet the request still counts as running:
    // completion waits for the second Poll, not for the reading.
    engine::Worker::WaitAll();
    EXPECT_EQ(Http::Running(), 1u);
    Http::Poll();
    EXPECT_EQ(Http::Running(), 0u);
    EXPECT_EQ(kept, bytes);

    // Emptied so that the second comparison cannot pass on the bytes of the first run.
    kept.clear();
    // Pacing is a process-wide setting, so it is switched back below before other tests run.
    // WaitAll comes before the only Poll, which therefore finds the file read and must complete at
    // once.
    engine::Worker::SetFramesPaced(true);
    Http::Send(request, Http::Completion::Free(keep));
    engine::Worker::WaitAll();
    Http::Poll();
    engine::Worker::SetFramesPaced(false);
    EXPECT_EQ(Http::Running(), 0u);
    EXPECT_EQ(kept, bytes);
    std::remove(path.c_str());
}

struct Owner : engine::Object {
    int calls = 0;
    void OnDone(const HttpResponse&) { ++calls; }
};

TEST(Http, CompletionOfADeadOwnerIsSkippedAndAThrowingOneIsReported) {
    std::string path = ::testing::TempDir() + "http_owner_file_" + std::to_string(::getpid()) + ".txt";
    std::ofstream(path) << "x";
    auto owner = std::make_unique<Owner>();
    Owner* raw = owner.get();
    HttpRequest request;
    request.url = path;
    Http::Send(request, Http::Completion(raw, &Owner::OnDone));
    // Destroyed after Send but before any Poll, so the completion falls due when its owner is
    // gone. The call is dropped, but the request must still finish and leave the running count.
    owner.reset();
    PollUntilIdle();
    EXPECT_EQ(Http::Running(), 0u);

    Outcome later;
    // Sent ahead of the recording request, so that both are due in the same Poll. The exception
    // leaves through Poll itself, to whoever pumps it.
    Http::Send(request,
               Http::Completion::Free([](const HttpResponse&) { throw std::runtime_error("listener broke"); }));
    Start(request, later);
    Http::Poll(); // sees both files being read; the next hands them over
    EXPECT_THROW(Http::Poll(), std::runtime_error);
    // The failure of one listener does not swallow the other's completion.
    EXPECT_EQ(later.calls, 1);
    std::remove(path.c_str());
}

} // namespace
