/*
 * Measures how much of a bot's play time has passed at a given moment, saves and restores its
 * profile and periods as JSON, and plans the sleeps its periods are laid out around. The time
 * queries walk ActivePeriods in order and rely on it being sorted by start. Sleep planning has a
 * fixed order: TryCreateSleepingPeriods draws the sleeps, SetCleanDurationAndSleepPoints projects
 * them onto a line without sleeps, and AdaptPeriod reads both results to move a session by the
 * sleeps before it.
 */
#include "events/bot.h"

#include <algorithm>
#include <string>

#include "core/dict_utils.h"
#include "engine/base/numbers.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {

namespace {
// Whole seconds from a single-precision draw over [min, max], as the sleeps and periods use.
int64_t RandomSeconds(int64_t min, int64_t max) {
    return engine::ToInt64(
        static_cast<double>(engine::Services::Random().Range(static_cast<float>(min), static_cast<float>(max))));
}
} // namespace

int64_t Bot::GetTotalTime() const {
    int64_t total = 0;
    for (const BotPeriod& period : ActivePeriods) total += period.EndTime - period.StartTime;
    return total;
}

size_t Bot::GetLastActivePeriodIndex(int64_t time) const {
    for (size_t i = 0; i < ActivePeriods.size(); ++i) {
        if (time < ActivePeriods[i].StartTime) return i;
    }
    return ActivePeriods.size();
}

int64_t Bot::GetCurrentTime(int64_t time) const {
    const size_t last = GetLastActivePeriodIndex(time);
    int64_t played = 0;
    // The index doubles as the count of periods already begun, and min cuts a running one at
    // `time`: periods 0-100 and 200-300 at time 250 give 100 + 50 = 150.
    for (size_t i = 0; i < last; ++i) played += std::min(ActivePeriods[i].EndTime, time) - ActivePeriods[i].StartTime;
    return played;
}

std::string Bot::IsPlaying(int64_t time) const {
    for (const BotPeriod& period : ActivePeriods) {
        if (period.StartTime < time && time < period.EndTime) return "Playing";
    }
    return "Out of game";
}

engine::json::object Bot::GetProfileState() const {
    engine::json::object state;
    state["Name"] = Profile.Name;
    state["Avatar"] = Profile.Avatar;
    return state;
}

void Bot::SetProfileState(const engine::json::object& state) {
    peaks::Profile profile;
    profile.SetName(DictUtils::ReadString(state, "Name", ""));
    profile.SetAvatar(DictUtils::ReadString(state, "Avatar", ""));
    Profile = std::move(profile);
}

engine::json::object Bot::GetPeriodsState() const {
    engine::json::object periods;
    for (size_t i = 0; i < ActivePeriods.size(); ++i) {
        engine::json::object period;
        period["StartTime"] = ActivePeriods[i].StartTime;
        period["EndTime"] = ActivePeriods[i].EndTime;
        periods[std::to_string(i)] = std::move(period);
    }
    return periods;
}

void Bot::SetStatesActivePeriods(const engine::json::object& states) {
    ActivePeriods.clear();
    // Periods keep the order in which the object yields them; the index keys are not read.
    for (const auto& [key, value] : states) {
        if (!value.is_object()) continue;
        const auto& period = value.get_object();
        ActivePeriods.push_back(
            {DictUtils::ReadLong(period, "StartTime", 0), DictUtils::ReadLong(period, "EndTime", 0)});
    }
}

void BotSleeping::TryCreateSleepingPeriods(int64_t duration) {
    Duration = duration;
    Periods.clear();
    if (duration < SleepingNeedDuration) return;
    const int64_t length = RandomSeconds(SleepingPeriodMin, SleepingPeriodMax);
    const int64_t start = RandomSeconds(SleepStartTimeMin, SleepStartTimeMax);
    AddSleepingPeriods(start, length);
}

void BotSleeping::AddSleepingPeriods(int64_t start_time, int64_t sleep_duration) {
    // A loop rather than the recursion it reads as: a year-long tournament has hundreds of nights.
    while (start_time < Duration) {
        Periods.push_back({start_time, std::min(start_time + sleep_duration, Duration)});
        // The gap counts from this sleep's start and is at least 82800, above the longest sleep of
        // 36000, so sleeps cannot overlap.
        const float next =
            static_cast<float>(start_time) +
            engine::Services::Random().Range(static_cast<float>(NextSleepMin), static_cast<float>(NextSleepMax));
        start_time = engine::ToInt64(static_cast<double>(next));
        sleep_duration = RandomSeconds(SleepingPeriodMin, SleepingPeriodMax);
    }
}

int64_t BotSleeping::SetCleanDurationAndSleepPoints() {
    SleepPoints.clear();
    int64_t slept = 0;
    for (const BotPeriod& sleep : Periods) {
        // Sleeps 10000-40000 and 95000-125000 give points 10000 and 65000, and a Duration of
        // 200000 then leaves 140000 clean.
        SleepPoints.push_back(sleep.StartTime - slept);
        slept += GetPeriodDuration(sleep);
    }
    CleanDuration = Duration - slept;
    return CleanDuration;
}

void BotSleeping::AdaptPeriod(int64_t& start_session, int64_t& end_session) const {
    int64_t shift = 0;
    for (size_t k = 0; k < SleepPoints.size() && k < Periods.size(); ++k) {
        const int64_t point = SleepPoints[k];
        if (start_session < point && point < end_session) {
            if (point - start_session < end_session - point) {
                start_session = point;
                continue;
            }
            end_session = point;
        }
        // The shift is summed apart because the points lie on the sleep-free line; moving the
        // session inside the loop would mix two time scales. A session 20000-25000 after a
        // 30000-second sleep at point 10000 lands at 50000-55000.
        if (point < start_session) shift += GetPeriodDuration(Periods[k]);
    }
    start_session += shift;
    end_session += shift;
}

} // namespace peaks
