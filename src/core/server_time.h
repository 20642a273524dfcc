#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "core/network_time.h"
#include "engine/base/event.h"

namespace peaks {

// The game's clock and the one source of "now" for everything stored or timed: whole Unix
// seconds. It takes the time once at start from a time server (the device clock when none
// answers) and then moves on with the frame loop's real-time counter, so turning the device
// clock later changes nothing. Its tick fires every frame, whether or not a second has passed;
// listeners compare times themselves.
class ServerTime {
public:
    // Asks the time server, unless its address is empty, then starts counting. Runs once, before
    // the first frame; it may block for the name lookup and the server's time-out.
    void Start(const std::string& time_server, uint16_t port = NetworkTime::kPort);
    // Once a frame, after the safe area and before the mouse.
    void Update();

    int64_t Now() const { return now_; }
    void SetNow(int64_t now) { now_ = now; }
    bool FromNetwork() const { return from_network_; }
    int64_t StartedServerTime() const { return started_server_time_; }
    int64_t StartedSessionTime() const { return started_session_time_; }
    int64_t SessionTime() const { return session_time_; }

    engine::Event<> OnChangeListeners;

    static std::tm UnixToLocalDateTime(int64_t unix_time);
    // The local date and time as the user's culture writes it.
    static std::string UnixToLocalStr(int64_t unix_time);

    // Durations as text. The unit words are the texts "Time_Days", "Time_Hours", "Time_Mins" and
    // "Time_Secs".
    static std::string SecsToText(int64_t seconds);                    // 1:02:05, 00:59
    static std::string SecsToTextDays(int64_t seconds);                // 2d, else as above
    static std::string SecsToTextBeauty(int64_t seconds);              // 1h 2m, 2m, 59s
    static std::string SecsToTextBeautyFormatted(int64_t seconds);     // as SecsToTextBeauty
    static std::string SecsToTextDaysBeautyFormatted(int64_t seconds); // 2d, else as SecsToTextBeauty

private:
    static int64_t RealSeconds();

    int64_t started_server_time_ = 0;
    int64_t started_session_time_ = 0;
    int64_t session_time_ = 0;
    int64_t now_ = 0;
    bool from_network_ = false;
};

} // namespace peaks
