/*
 * Keeps the current Unix time in seconds and writes dates and durations as text. Start fixes two
 * anchors, the time at launch and the frame counter's reading at that moment. Update then works
 * out the time afresh from both anchors each frame, so no rounding error builds up; it relies on
 * Start having run. The duration texts share Split and choose their pattern by the largest unit
 * present. Those with unit words take them from the game's texts, so they need a built game.
 */
#include "core/server_time.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/game.h"
#include "core/localization.h"
#include "core/network_time.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "engine/system/frame_time.h"

namespace peaks {

namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Whole seconds toward zero, also for times before 1970.
int64_t WholeSeconds(int64_t millis) {
    return millis / 1000;
}

struct Parts {
    int64_t d, h, m, s;
};

// The hours are the total, not what is left after the days: 90061 seconds give d 1, h 25, m 1 and
// s 1. Callers therefore print either days or hours, not both. A negative duration stays whole in
// s, with the other parts 0.
Parts Split(int64_t seconds) {
    Parts p{};
    p.d = seconds >= kDay ? seconds / kDay : 0;
    p.h = seconds >= kHour ? seconds / kHour : 0;
    int64_t rest = seconds - p.h * kHour;
    p.m = rest >= kMinute ? rest / kMinute : 0;
    p.s = rest - p.m * kMinute;
    return p;
}

const std::string& Word(const char* id) {
    return Game::Texts().Get(id);
}

} // namespace

int64_t ServerTime::RealSeconds() {
    return engine::ToInt64(engine::FrameTime::RealSince());
}

void ServerTime::Start(const std::string& time_server, uint16_t port) {
    int64_t millis = 0;
    from_network_ = false;
    if (time_server.empty()) {
        // No time server configured: the device clock, with no wait at all.
        millis = engine::Services::Clock().NowMillis();
    } else {
        try {
            millis = NetworkTime::GetNetworkTime(time_server, port);
            // A negative answer means failure, just like an exception; both lead to the device
            // clock with from_network_ left false, so start-up goes on either way.
            from_network_ = millis >= 0;
            if (!from_network_) millis = engine::Services::Clock().NowMillis();
        } catch (const std::exception& e) {
            engine::log::Info("Cant get networkTime. {}", e.what());
            millis = engine::Services::Clock().NowMillis();
        }
    }
    started_server_time_ = WholeSeconds(millis);
    // One reading serves both fields; two separate readings could fall on either side of a full
    // second.
    started_session_time_ = session_time_ = RealSeconds();
    now_ = started_server_time_;
}

void ServerTime::Update() {
    const int64_t t = RealSeconds();
    // When the counter runs backward the frame is skipped: the time keeps its last value and
    // listeners get no tick.
    if (t < session_time_) {
        engine::log::Error("ServerTime Time.time({}) < SessionTime({})", t, session_time_);
        return;
    }
    session_time_ = t;
    // With a start time of 1000 and a counter of 5 at the start, a counter of 65 gives 1060. This
    // overwrites whatever SetNow put in, so such a value lasts until the next Update.
    now_ = started_server_time_ + t - started_session_time_;
    OnChangeListeners.Invoke();
}

std::tm ServerTime::UnixToLocalDateTime(int64_t unix_time) {
    std::time_t time = static_cast<std::time_t>(unix_time);
    std::tm local{};
    // Fills the caller's own struct, whereas plain localtime returns storage shared by the whole
    // process.
    localtime_r(&time, &local);
    return local;
}

std::string ServerTime::UnixToLocalStr(int64_t unix_time) {
    // Dates read as the game's own language writes them: a Russian game on an English system
    // still says 30.12.2026, 15:14:58.
    const bool russian = Game::Built() && Game::Localization().GetLanguage() == Language::Ru;
    const icu::Locale locale = russian ? icu::Locale("ru", "RU") : icu::Locale::getDefault();
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium, locale));
    // ICU can fail to make a format, for instance when its locale data is absent; a fixed pattern
    // then stands in.
    if (!format) {
        char text[64];
        std::tm local = UnixToLocalDateTime(unix_time);
        std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
        return text;
    }
    icu::UnicodeString text;
    // ICU counts dates in milliseconds, hence the factor.
    format->format(static_cast<UDate>(unix_time) * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string ServerTime::SecsToText(int64_t seconds) {
    Parts p = Split(seconds);
    // Days are not split off here, so 90061 seconds read 25:01:01.
    if (p.h > 0) return FormatPattern("{0}:{1:00}:{2:00}", {p.h, p.m, p.s});
    return FormatPattern("{0:00}:{1:00}", {p.m, p.s});
}

std::string ServerTime::SecsToTextDays(int64_t seconds) {
    Parts p = Split(seconds);
    // The rest of the day is dropped, not rounded: 172799 seconds, one short of two days, still
    // show 1.
    if (p.d > 0) return FormatPattern("{0}{1}", {p.d, Word("Time_Days")});
    return SecsToText(seconds);
}

std::string ServerTime::SecsToTextBeauty(int64_t seconds) {
    Parts p = Split(seconds);
    const std::string& hours = Word("Time_Hours");
    const std::string& mins = Word("Time_Mins");
    const std::string& secs = Word("Time_Secs");
    if (p.h > 0) {
        // Seconds are left out once there is an hour, and zero minutes too: 3605 seconds show only
        // the hour.
        if (p.m != 0) return FormatPattern("{0}{1} {2}{3}", {p.h, hours, p.m, mins});
        return FormatPattern("{0}{1}", {p.h, hours});
    }
    if (p.m > 0) {
        if (p.s != 0) return FormatPattern("{0}{1} {2}{3}", {p.m, mins, p.s, secs});
        return FormatPattern("{0}{1}", {p.m, mins});
    }
    // Also reached by zero, which reads as 0 with the seconds word rather than as an empty text.
    return FormatPattern("{0}{1}", {p.s, secs});
}

std::string ServerTime::SecsToTextBeautyFormatted(int64_t seconds) {
    return SecsToTextBeauty(seconds);
}

std::string ServerTime::SecsToTextDaysBeautyFormatted(int64_t seconds) {
    Parts p = Split(seconds);
    if (p.d > 0) return FormatPattern("{0}{1}", {p.d, Word("Time_Days")});
    return SecsToTextBeauty(seconds);
}

} // namespace peaks
