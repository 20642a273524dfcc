#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/player/profile.h"
#include "engine/base/json.h"
#include "events/bots_settings.h"

namespace peaks {

class PointsAdapter;

// Times in this family are seconds since the tournament's start.
struct BotPeriod {
    int64_t StartTime = 0;
    int64_t EndTime = 0;
};

// A bot's score at one moment.
struct BotScores {
    peaks::Profile Profile;
    int32_t Points = 0;
};

// One simulated rival of the gold-cards tournament: a profile, the periods of the tournament in
// which it "plays", and its kind's way of turning play time into points. All bots of a tournament
// share one points adapter, which keeps their scores to totals a real player could reach.
class Bot {
public:
    explicit Bot(int32_t id) : Id(id) {}
    virtual ~Bot() = default;

    virtual bool UseStrengthDistributionFilter() const { return false; }
    virtual engine::json::object GetState() const = 0;
    virtual void SetState(const engine::json::object& state) = 0;
    virtual BotScores GetCurrentPoints(int64_t time) = 0;
    virtual void SetPoints(const BotsOptionsStrength& option_strength) = 0;
    virtual void SetStartAdaptivityLevel(int32_t level) { (void)level; }

    void SetProfile(peaks::Profile profile) { Profile = std::move(profile); }
    void SetActivePeriods(std::vector<BotPeriod> periods) { ActivePeriods = std::move(periods); }
    void SetPointsAdapter(std::shared_ptr<peaks::PointsAdapter> adapter) { PointsAdapter = std::move(adapter); }
    void SetDynamicType(BotDynamicType type) { DynamicType = type; }

    // Play time over all periods.
    int64_t GetTotalTime() const;
    // The first period that starts after `time`; the period count when none does.
    size_t GetLastActivePeriodIndex(int64_t time) const;
    // Play time up to `time`.
    int64_t GetCurrentTime(int64_t time) const;
    // For log lines only.
    std::string IsPlaying(int64_t time) const;

    engine::json::object GetProfileState() const;
    void SetProfileState(const engine::json::object& state);
    engine::json::object GetPeriodsState() const;
    void SetStatesActivePeriods(const engine::json::object& states);

    const int32_t Id;
    peaks::Profile Profile;
    // Sorted by start.
    std::vector<BotPeriod> ActivePeriods;
    std::shared_ptr<peaks::PointsAdapter> PointsAdapter;
    BotDynamicType DynamicType = BotDynamicType::Linear;
};

// A bot's night-like sleeps, used only while its play periods are laid out: the periods are first
// placed on a time line with the sleeps cut out, then mapped back to tournament time.
class BotSleeping {
public:
    static constexpr int64_t SleepingNeedDuration = 64800;
    static constexpr int64_t SleepingPeriodMin = 21600;
    static constexpr int64_t SleepingPeriodMax = 36000;
    static constexpr int64_t SleepStartTimeMin = 5400;
    static constexpr int64_t SleepStartTimeMax = 64800;
    // The next sleep begins 23 to 25 hours after the previous one.
    static constexpr int64_t NextSleepMin = 82800;
    static constexpr int64_t NextSleepMax = 90000;

    void TryCreateSleepingPeriods(int64_t duration);
    void AddSleepingPeriods(int64_t start_time, int64_t sleep_duration);
    // Fills SleepPoints and CleanDuration, and returns the latter.
    int64_t SetCleanDurationAndSleepPoints();
    // Maps a period of the sleep-free line to tournament time; a period cut by a sleep keeps its
    // larger part.
    void AdaptPeriod(int64_t& start_session, int64_t& end_session) const;
    static int64_t GetPeriodDuration(const BotPeriod& period) { return period.EndTime - period.StartTime; }

    int64_t Duration = 0;
    std::vector<BotPeriod> Periods;
    int64_t CleanDuration = 0;
    std::vector<int64_t> SleepPoints;
};

} // namespace peaks
