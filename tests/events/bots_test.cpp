// The tournament's rivals: their sleeps and play periods, their classes, the target and playing
// kinds' scores, and the adapter that keeps scores to totals a player could reach.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "events/bot_kinds.h"
#include "events/bot_points_adapter.h"
#include "events/bots_manager.h"
#include "events/events_fixture.h"

namespace {

using namespace peaks;

// One sleep at the given point of the sleep-free line.
BotSleeping OneSleepAt(int64_t point, int64_t length = 1000) {
    BotSleeping sleeping;
    sleeping.Duration = 100000;
    sleeping.Periods = {{point, point + length}};
    sleeping.SetCleanDurationAndSleepPoints();
    return sleeping;
}

TEST(BotSleeping, APeriodCutByASleepKeepsItsLargerPart) {
    struct Case {
        int64_t start, end, point;
        BotPeriod expected;
    };
    const Case cases[] = {
        {1000, 5000, 2000, {2000, 5000}}, // the part after the point; its start equals it: no shift
        {1000, 4000, 3000, {1000, 3000}}, // the part before the point
        {3000, 4000, 2000, {4000, 5000}}, // wholly after the sleep: shifted by its length
        {100, 900, 2000, {100, 900}},     // wholly before: untouched
    };
    for (const Case& c : cases) {
        const BotSleeping sleeping = OneSleepAt(c.point);
        int64_t start = c.start, end = c.end;
        sleeping.AdaptPeriod(start, end);
        EXPECT_EQ(start, c.expected.StartTime) << c.start << ".." << c.end;
        EXPECT_EQ(end, c.expected.EndTime) << c.start << ".." << c.end;
    }
    BotSleeping short_run;
    short_run.TryCreateSleepingPeriods(64799);
    EXPECT_TRUE(short_run.Periods.empty());
    EXPECT_EQ(short_run.SetCleanDurationAndSleepPoints(), 64799);
}

TEST(BotSleeping, SleepsComeOnceADayAndStayInsideTheTournament) {
    for (int run = 0; run < 20; ++run) {
        BotSleeping sleeping;
        sleeping.TryCreateSleepingPeriods(3 * 86400);
        ASSERT_FALSE(sleeping.Periods.empty());
        for (size_t i = 0; i < sleeping.Periods.size(); ++i) {
            const BotPeriod& sleep = sleeping.Periods[i];
            EXPECT_LE(sleep.EndTime, 3 * 86400);
            EXPECT_LE(BotSleeping::GetPeriodDuration(sleep), 36000);
            if (i > 0) {
                const int64_t gap = sleep.StartTime - sleeping.Periods[i - 1].StartTime;
                EXPECT_GE(gap, 82800);
                EXPECT_LE(gap, 90000);
            }
        }
    }
}

class Bots : public test::EventsFixture {
protected:
    static BotsSettings Settings() {
        BotsSettings s;
        s.Count = 5;
        s.MaxPoints = 300;
        s.SessionsGap = 600;
        s.FinishCooldown = 3600;
        s.ScoreCooldown = 300;
        s.BotType = BotType::ByStrength;
        s.Options.Strength = {{BotStrengthType::Strong, 200, 250, 100}, {BotStrengthType::Weak, 20, 60, 10}};
        s.Options.Playtime = {{BotPlaytimeType::Long, 3000, 4000}, {BotPlaytimeType::Short, 600, 900}};
        s.Options.Frequency = {{BotFrequencyType::Frequent, 4, 6}, {BotFrequencyType::Rare, 1, 2}};
        s.Distribution.Strength = {{BotStrengthType::Strong, 2}, {BotStrengthType::Weak, 3}};
        s.Distribution.Playtime = {{BotPlaytimeType::Short, 3}, {BotPlaytimeType::Long, 2}};
        s.Distribution.Frequency = {{BotFrequencyType::Rare, 3}, {BotFrequencyType::Frequent, 2}};
        s.Distribution.Dynamic = {{BotDynamicType::Linear, 5}};
        return s;
    }
};

TEST_F(Bots, StrongTargetBotsTakeTheLongAndFrequentClassesAndStayInTheirWindows) {
    BotsManager manager;
    manager.Init(Settings(), 2 * 86400, nullptr);
    EXPECT_EQ(manager.GetBotStrengthById(1), BotStrengthType::Strong);
    EXPECT_EQ(manager.GetBotStrengthById(2), BotStrengthType::Weak);
    EXPECT_EQ(manager.GetBotStrengthById(7), BotStrengthType::Weak) << "beyond the distribution";
    for (int run = 0; run < 10; ++run) {
        manager.StartBots();
        ASSERT_EQ(manager.Count(), 5);
        for (int id = 0; id < 2; ++id) {
            // Strong bots only ever get Long play and Frequent periods here: 4 to 6 periods of at least 3000 s
            // each unless the window cut them.
            const auto& periods = manager.Bots[static_cast<size_t>(id)]->ActivePeriods;
            EXPECT_GE(periods.size(), 4u);
        }
        for (const auto& bot : manager.Bots) {
            int64_t previous_end = 0;
            for (const BotPeriod& period : bot->ActivePeriods) {
                EXPECT_GE(period.StartTime, previous_end);
                EXPECT_LE(period.StartTime, period.EndTime);
                EXPECT_LE(period.EndTime, 2 * 86400);
                previous_end = period.EndTime;
            }
        }
    }
}

TEST_F(Bots, AFinishCooldownLongerThanTheTournamentGivesEmptyPeriodsAtTheStart) {
    BotsSettings settings = Settings();
    settings.FinishCooldown = 10 * 86400;
    BotsManager manager;
    manager.Init(settings, 3600, nullptr);
    const std::vector<BotPeriod> periods = manager.GetActivePeriods(BotPlaytimeType::Long, BotFrequencyType::Frequent);
    ASSERT_FALSE(periods.empty());
    for (const BotPeriod& period : periods) {
        EXPECT_EQ(period.StartTime, 0);
        EXPECT_EQ(period.EndTime, 0);
    }
}

TEST_F(Bots, ATargetBotShowsAGrowingShareOfItsScoreAndWaitsOutItsCooldown) {
    BotsManager manager;
    manager.Init(Settings(), 86400, nullptr); // the statics, with the empty adapter
    BotByStrength bot(0);
    bot.SetPointsAdapter(PointsAdaptersFactory::Create(PointsAdapterType::Empty));
    bot.SetActivePeriods({{0, 1000}, {2000, 3000}});
    bot.Points = 200;
    bot.SetDynamicType(BotDynamicType::Linear);
    EXPECT_EQ(bot.GetCurrentPoints(500).Points, 50);
    EXPECT_EQ(bot.GetCurrentPoints(700).Points, 50) << "within the score cooldown";
    EXPECT_EQ(bot.GetCurrentPoints(2500).Points, 150);
    EXPECT_EQ(bot.GetCurrentPoints(90000).Points, 200);
    EXPECT_EQ(bot.GetCurrentPoints(-5000).Points, 200) << "a clock turned back shows no less";

    BotByStrength idle(1);
    idle.SetPointsAdapter(PointsAdaptersFactory::Create(PointsAdapterType::Empty));
    idle.Points = 200;
    EXPECT_EQ(idle.GetCurrentPoints(50000).Points, 0) << "no play time: a share of 0/0 changes nothing";
}

TEST_F(Bots, PlayingBotsPlayOneGamePerCooldownOfTheirPlayTime) {
    BotsManager manager;
    manager.Init(Settings(), 86400, nullptr);
    auto adapter = PointsAdaptersFactory::Create(PointsAdapterType::ResetAfterLose);
    adapter->Init(Settings(), {3, 5}, nullptr);
    BotPlaying sure(0);
    sure.SetPointsAdapter(adapter);
    sure.SetPoints({BotStrengthType::Strong, 1, 1, 0});
    sure.SetActivePeriods({{0, 3000}});
    // Games end every 270..330 s of play; one that would leave less than 270 s is not played.
    const int32_t points = sure.GetCurrentPoints(100000).Points;
    EXPECT_GE(points, 3 + 5 * 7);
    EXPECT_LE(points, 3 + 5 * 9);
    // The end of the next game is drawn afresh on every call, so a later call may still fit the one
    // game that the first call's draw ran past the last 270 s; never a second one.
    for (int64_t time = 200000; time < 205000; time += 1000) {
        const int32_t later = sure.GetCurrentPoints(time).Points;
        EXPECT_TRUE(later == points || later == points + 5) << points << " then " << later;
    }

    BotPlaying brief(1);
    brief.SetPointsAdapter(adapter);
    brief.SetPoints({BotStrengthType::Strong, 1, 1, 0});
    brief.SetActivePeriods({{0, 260}});
    EXPECT_EQ(brief.GetCurrentPoints(100000).Points, 0);

    BotPlayingAdaptive chaser(2);
    chaser.SetPoints({BotStrengthType::Weak, 0.2f, 0.2f, 0});
    EXPECT_FLOAT_EQ(chaser.GetAdaptiveProbability(0.2f), 0.2f) << "a player without points";
}

TEST(PointsAdapter, TargetScoresKeepToTotalsAPlayerCanReach) {
    BotsSettings settings;
    settings.MaxPoints = 60;
    PointsAdapterResetAfterLose adapter;
    adapter.Init(settings, {3, 5}, nullptr);
    // From 0 a player reaches 3, 6 (3+3), 8 (3+5), 9, 11, 12, 13, ...: 1, 2, 4, 5, 7 and 10 are not.
    for (const int32_t forbidden : {1, 2, 4, 5, 7, 10}) EXPECT_TRUE(adapter.ForbiddenPoints.count(forbidden));
    for (const int32_t reachable : {3, 6, 8, 9, 11}) EXPECT_FALSE(adapter.ForbiddenPoints.count(reachable));
    EXPECT_EQ(adapter.AdaptPoints(4), 6);
    EXPECT_EQ(adapter.AdaptPoints(20, {0}), 23);
    EXPECT_EQ(adapter.AdaptPoints(20, {9}), 25) << "a streak beyond the list uses the last entry";
    int32_t same = 8;
    EXPECT_FALSE(adapter.AdaptPoints(same, {8})) << "no raise, no change";
    int32_t raised = 20;
    EXPECT_TRUE(adapter.AdaptPoints(raised, {8}));
    EXPECT_FALSE(adapter.ForbiddenPoints.count(raised));
}

} // namespace
