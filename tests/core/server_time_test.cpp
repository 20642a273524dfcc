/*
 * Checks the game clock against a time server run on the loopback, against a device clock fixed in
 * 2000, and against the frame counter. The fixture resets the shared frame time and installs the
 * virtual clock before its tests, since both are global state that outlives a single test. Start
 * picks the base time, from the network if it answers with a usable stamp and otherwise from the
 * device; from then on Update moves the clock by the frame counter alone. The last two tests need
 * no running clock: they turn given seconds into text and dates.
 */
#include "core/server_time.h"
#include "core/game.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/localization.h"
#include "core/network_time.h"
#include "core/texts_manager.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "engine/system/frame_time.h"
#include "support/log_capture.h"

namespace {

using peaks::NetworkTime;
using peaks::ServerTime;

constexpr int64_t kJan2000 = 946684800;
constexpr int64_t kJan2024 = 1704067200;

// A time server on 127.0.0.1 that answers one request with the given reply bytes.
class LoopbackTimeServer {
public:
    explicit LoopbackTimeServer(std::vector<uint8_t> reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // The address was bound with port 0, so the system chose a free port; it has to be read
        // back before clients can be told where to send.
        socklen_t size = sizeof(address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is bound and the members are set. A request sent before
        // the thread reaches recvfrom waits in the socket's queue.
        thread_ = std::thread([this] { Answer(); });
    }
    ~LoopbackTimeServer() {
        ::shutdown(fd_, SHUT_RDWR);
        // The thread is joined before the descriptor is closed, so Answer never works on a closed
        // or reused one.
        thread_.join();
        ::close(fd_);
    }
    uint16_t Port() const { return port_; }
    std::vector<uint8_t> Request() const { return request_; }

private:
    void Answer() {
        uint8_t buffer[128];
        sockaddr_in from{};
        socklen_t size = sizeof(from);
        ssize_t got = ::recvfrom(fd_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &size);
        if (got <= 0) return;
        // Stored before the reply goes out, so a client that has received its reply finds the
        // request already recorded.
        request_.assign(buffer, buffer + got);
        ::sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
    }
    std::vector<uint8_t> reply_;
    std::vector<uint8_t> request_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
};

std::vector<uint8_t> ReplyAt2024() {
    // All other fields stay zero, so a client that read its time from a different place in the
    // reply would miss the expected value.
    std::vector<uint8_t> reply(48, 0);
    const uint8_t stamp[] = {0xE9, 0x3C, 0x7F, 0x00, 0x80, 0x00, 0x00, 0x00};
    std::copy(std::begin(stamp), std::end(stamp), reply.begin() + NetworkTime::ServerReplyTime);
    return reply;
}

class ServerTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameTime::Reset();
        // The clock takes milliseconds. The extra 999 show that the fallback cuts to whole
        // seconds: the tests expect kJan2000, not kJan2000 + 1.
        engine::Services::SetClock(std::make_unique<engine::VirtualClock>(kJan2000 * 1000 + 999));
    }
    void TearDown() override {
        engine::Services::ResetAll();
        engine::FrameTime::Reset();
    }
};

TEST_F(ServerTimeTest, TakesTheTimeServersTransmitStamp) {
    LoopbackTimeServer server(ReplyAt2024());
    // The result is in milliseconds and keeps the fraction of the stamp, here 500; ServerTime::Now
    // gives whole seconds.
    EXPECT_EQ(NetworkTime::GetNetworkTime("127.0.0.1", server.Port()), kJan2024 * 1000 + 500);
    std::vector<uint8_t> request = server.Request();
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
    EXPECT_EQ(std::count(request.begin() + 1, request.end(), 0), 47);
    EXPECT_EQ(NetworkTime::SwapEndianness(0x11223344u), 0x44332211u);
}

TEST_F(ServerTimeTest, StartsFromTheNetworkOrFallsBackToTheDevice) {
    {
        LoopbackTimeServer server(ReplyAt2024());
        ServerTime clock;
        clock.Start("127.0.0.1", server.Port());
        EXPECT_TRUE(clock.FromNetwork());
        EXPECT_EQ(clock.Now(), kJan2024);
    }
    {
        // A short reply leaves the stamp at zero: 1900, before the epoch, so the device clock.
        LoopbackTimeServer server(std::vector<uint8_t>(12, 0xFF));
        ServerTime clock;
        // A host name instead of a numeric address, so this start also goes through name
        // resolution.
        clock.Start("localhost", server.Port());
        EXPECT_FALSE(clock.FromNetwork());
        EXPECT_EQ(clock.Now(), kJan2000);
    }
    {
        // Nothing listens: the failure is logged and the device clock used.
        int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t size = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(fd);
        test::LogCapture log;
        ServerTime clock;
        auto begin = std::chrono::steady_clock::now();
        clock.Start("127.0.0.1", ntohs(address.sin_port));
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
        EXPECT_FALSE(clock.FromNetwork());
        EXPECT_EQ(clock.Now(), kJan2000);
        EXPECT_TRUE(log.Contains("Cant get networkTime. "));
    }
}

TEST_F(ServerTimeTest, EmptyServerAddressIsSkippedAtOnce) {
    test::LogCapture log;
    ServerTime clock;
    // Before Start the clock has no base time and reads 0.
    EXPECT_EQ(clock.Now(), 0);
    auto begin = std::chrono::steady_clock::now();
    clock.Start("");
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(100));
    EXPECT_FALSE(clock.FromNetwork());
    EXPECT_EQ(clock.Now(), kJan2000);
    // Unlike the failed request in the test above, this start must leave no problem in the log.
    EXPECT_TRUE(log.Problems().empty());
}

// Counts notifications, not seconds, so an Update that leaves Now unchanged still shows up here.
struct TickCounter : engine::Object {
    int ticks = 0;
    void OnTick() { ++ticks; }
};

TEST_F(ServerTimeTest, AdvancesWithTheRealTimeCounterAndTicksEveryFrame) {
    // The counter is moved before Start so that the session begins at a value other than zero.
    // Later readings are the base time plus the whole seconds of the counter less these 2: at 3.1
    // s that is 3 - 2 = 1.
    engine::FrameTime::Advance(2.7f);
    ServerTime clock;
    clock.Start("");
    EXPECT_EQ(clock.StartedSessionTime(), 2);
    TickCounter counter;
    clock.OnChangeListeners.Add(&counter, &TickCounter::OnTick);

    engine::FrameTime::Advance(0.2f); // 2.9 s: same whole second, still a tick
    clock.Update();
    EXPECT_EQ(clock.Now(), kJan2000);
    engine::FrameTime::Advance(0.2f); // 3.1 s
    clock.Update();
    EXPECT_EQ(clock.Now(), kJan2000 + 1);
    EXPECT_EQ(counter.ticks, 2);

    // The device clock turning back changes nothing.
    engine::Services::SetClock(std::make_unique<engine::VirtualClock>(0));
    engine::FrameTime::Advance(10.0f);
    clock.Update();
    // The counter stands at 13.1 s, so 13 - 2 = 11 seconds have passed since the start, although
    // the device clock now reads 0.
    EXPECT_EQ(clock.Now(), kJan2000 + 11);

    // A counter that runs backwards holds the clock and raises no tick.
    engine::FrameTime::Reset();
    test::LogCapture log;
    clock.Update();
    EXPECT_EQ(clock.Now(), kJan2000 + 11);
    // Three updates moved forward and ticked; the fourth, at counter 0 against the 13 last seen,
    // did not.
    EXPECT_EQ(counter.ticks, 3);
    EXPECT_TRUE(log.Contains("ServerTime Time.time(0) < SessionTime(13)"));
}

TEST(ServerTimeText, DurationsReadAsClockAndWords) {
    peaks::Game::Build();
    peaks::Game::Texts().Read(
        R"({"List": [{"Id": "Time_Days", "Text": "d"}, {"Id": "Time_Hours", "Text": "h"},
                     {"Id": "Time_Mins", "Text": "m"}, {"Id": "Time_Secs", "Text": "s"}]})");
    struct Case {
        std::string (*function)(int64_t);
        int64_t seconds;
        const char* text;
    };
    // SecsToText lets hours grow past a day. The day variants switch at 86400 seconds and then
    // drop the remainder: 90000 is a day and an hour, yet reads "1d". The worded forms show at
    // most two units and leave out zero ones, so 3661 loses its second and 3600 its minutes.
    const Case cases[] = {
        {ServerTime::SecsToText, 59, "00:59"},
        {ServerTime::SecsToText, 3600, "1:00:00"},
        {ServerTime::SecsToText, 3725, "1:02:05"},
        {ServerTime::SecsToText, 100 * 3600 + 61, "100:01:01"},
        {ServerTime::SecsToTextDays, 86399, "23:59:59"},
        {ServerTime::SecsToTextDays, 90000, "1d"},
        {ServerTime::SecsToTextBeauty, 120, "2m"},
        {ServerTime::SecsToTextBeauty, 125, "2m 5s"},
        {ServerTime::SecsToTextBeauty, 3600, "1h"},
        {ServerTime::SecsToTextBeauty, 3661, "1h 1m"},
        {ServerTime::SecsToTextBeauty, 0, "0s"},
        {ServerTime::SecsToTextBeautyFormatted, 45, "45s"},
        {ServerTime::SecsToTextDaysBeautyFormatted, 2 * 86400 + 3600, "2d"},
        {ServerTime::SecsToTextDaysBeautyFormatted, 3660, "1h 1m"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.function(c.seconds), c.text) << c.seconds;
    EXPECT_FALSE(ServerTime::UnixToLocalStr(kJan2024).empty());
    // Midnight UTC on 1 January is still 31 December 2023 in zones west of Greenwich, so 2023 is
    // accepted too.
    EXPECT_EQ(ServerTime::UnixToLocalDateTime(kJan2024).tm_year + 1900 >= 2023, true);
}

// A date is written as the game's language writes it, whatever the system's.
TEST(ServerTimeText, DatesFollowTheGamesLanguage) {
    peaks::Game::Build();
    // Noon UTC on the 15th keeps the same local date for offsets from -12 hours to just under +12.
    // A day above 12 also cannot be mistaken for a month.
    constexpr int64_t kMidJan2024 = kJan2024 + 14 * 86400 + 12 * 3600;
    peaks::Game::Localization().SetLanguage(peaks::Language::Ru);
    EXPECT_NE(ServerTime::UnixToLocalStr(kMidJan2024).find("15.01.2024"), std::string::npos)
        << ServerTime::UnixToLocalStr(kMidJan2024);
    peaks::Game::Localization().SetLanguage(peaks::Language::En);
    // Only a difference from the Russian form is required; the exact English layout is left open.
    EXPECT_EQ(ServerTime::UnixToLocalStr(kMidJan2024).find("15.01.2024"), std::string::npos);
}

} // namespace
