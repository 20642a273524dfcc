/*
 * Checks when the daily bonus is offered, which group and day it picks, what accepting it stores
 * and how its settings are loaded. The tests set the game clock by hand and run in a fixed time
 * zone with daylight saving, because the bonus returns at local midnight rather than after 24
 * hours. CalcEnabled() does the deciding and also selects the current group and day, which
 * Accept() then records. States and settings both have to be loaded before a bonus can be due.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "economy/coins_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy_fixture.h"
#include "support/log_capture.h"

using peaks::DailyBonusManager;
using peaks::Game;

namespace {

// Central European time, with its spring (29 March 2026) and autumn (25 October 2026) changes.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// The time zone belongs to the whole process, so the fixture saves it in SetUp() and puts it back
// in TearDown(), including the case where none was set.
class DailyBonus : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        if (const char* zone = std::getenv("TZ")) saved_zone_ = zone;
        setenv("TZ", kZone, 1);
        // Makes the C library take up the changed variable before any local time is computed.
        tzset();
        // The first session never gives a bonus, so the tests start in the second.
        Game::Player().SessionNum = 2;
        // Reading a null state means never taken, and it still counts as the state being loaded.
        Bonus().ReadStates(nullptr);
        peaks::DailyBonusSettingsJson json;
        peaks::DailyBonusGroupSettingsJson closed;
        closed.Id = 1;
        // The closed group stands first in the list, so a choice by position alone would pick
        // group 1 and fail the test.
        closed.Access.Type = "False";
        closed.Days.push_back({1, "gift", {}, 0});
        peaks::DailyBonusGroupSettingsJson open;
        open.Id = 2; // no condition: always open
        for (int day = 1; day <= 7; ++day) open.Days.push_back({day, "gift", {{{"Coins", 10 * day, "", ""}}}, 0});
        json.Groups = {closed, open};
        Bonus().Settings.Init(json);
        // Marks the settings as loaded so that CalcEnabled() uses the groups above and does not go
        // looking for the settings file.
        Bonus().LoadedSettings = true;
    }
    void TearDown() override {
        if (saved_zone_) {
            setenv("TZ", saved_zone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        EconomyFixture::TearDown();
    }
    static DailyBonusManager& Bonus() { return Game::DailyBonus(); }
    // A local wall time in the test's zone.
    static int64_t Local(int year, int month, int day, int hour, int minute) {
        std::tm tm{};
        // std::tm counts years from 1900 and months from 0.
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        // A negative value lets mktime work out from the zone rules whether summer time applies on
        // that date.
        tm.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&tm));
    }
    // CalcEnabled() has to run before Accept(), as it selects the day that gets recorded. The
    // assertion leaves only this helper when it fails, not the calling test.
    void TakeAt(int64_t time) {
        SetNow(time);
        ASSERT_TRUE(Bonus().CalcEnabled());
        Bonus().Accept();
    }
    // Moves the clock and asks, without taking the bonus.
    bool DueAt(int64_t time) {
        SetNow(time);
        return Bonus().CalcEnabled();
    }
    std::optional<std::string> saved_zone_;
};

TEST_F(DailyBonus, NeverInTheFirstSessionOrBeforeTheStateIsRead) {
    Game::Player().SessionNum = 1;
    EXPECT_FALSE(Bonus().CalcEnabled());
    Game::Player().SessionNum = 2;
    // The session number is valid again here, so the missing state alone must block the bonus.
    Bonus().LoadedStates = false;
    EXPECT_FALSE(Bonus().CalcEnabled());
}

TEST_F(DailyBonus, ReturnsAtLocalMidnightAlsoAcrossDaylightSavingChanges) {
    struct Case {
        const char* what;
        int64_t taken;
        int64_t not_yet;
        int64_t due;
    };
    // In the first case 59 seconds after 23:59 is still the same day, and the bonus is due one
    // second later. On the short day only 22 hours 59 minutes pass between the take at 00:01 and
    // the next midnight. On the long day 24 hours after 00:01 is 23:01 local time, so the bonus
    // waits another 59 minutes.
    const Case cases[] = {
        {"an ordinary night", Local(2026, 1, 10, 23, 59), Local(2026, 1, 10, 23, 59) + 59, Local(2026, 1, 11, 0, 0)},
        {"taken just after midnight", Local(2026, 1, 10, 0, 1), Local(2026, 1, 10, 23, 59), Local(2026, 1, 11, 0, 0)},
        // The night of the spring change is an hour short; midnight still brings the bonus.
        {"the spring change", Local(2026, 3, 28, 23, 30), Local(2026, 3, 28, 23, 59), Local(2026, 3, 29, 0, 0)},
        {"the short day itself", Local(2026, 3, 29, 0, 1), Local(2026, 3, 29, 23, 59), Local(2026, 3, 30, 0, 0)},
        // The 25-hour day: 24 hours after a take at 00:01 it is still the same local day.
        {"the long day itself", Local(2026, 10, 25, 0, 1), Local(2026, 10, 25, 0, 1) + 24 * 3600,
         Local(2026, 10, 26, 0, 0)},
    };
    for (const auto& c : cases) {
        // Forgets the previous take. The second case starts earlier than the first one's take,
        // which would otherwise look like a clock set back.
        Bonus().ReadStates(nullptr);
        TakeAt(c.taken);
        EXPECT_FALSE(DueAt(c.not_yet)) << c.what;
        EXPECT_TRUE(DueAt(c.due)) << c.what;
    }
}

TEST_F(DailyBonus, DaysFollowTheLastTakeAndWrapAfterTheGroup) {
    EXPECT_TRUE(Bonus().CalcEnabled());
    EXPECT_EQ(Bonus().CurrGroup->Id, 2) << "the first group whose condition holds";
    EXPECT_EQ(Bonus().CurrDayNumber, 1);

    // Day 3 was taken six days ago, and the next day offered is still 4.
    engine::json::object day3{{"time", Now() - 6 * 86400}, {"day", 3}};
    Bonus().ReadStates(&day3);
    EXPECT_TRUE(Bonus().CalcEnabled());
    EXPECT_EQ(Bonus().CurrDayNumber, 4) << "missed days do not reset the cycle";

    // Day 7 is the last of the group, so the next is day 1.
    engine::json::object day7{{"time", Now() - 86400}, {"day", 7}};
    Bonus().ReadStates(&day7);
    EXPECT_TRUE(Bonus().CalcEnabled());
    EXPECT_EQ(Bonus().CurrDayNumber, 1);
}

TEST_F(DailyBonus, AcceptingRecordsTheDayAndASaveKeepsIt) {
    test::EventCount accepted;
    Bonus().OnAcceptListeners.Add(&accepted, &test::EventCount::On);
    // Refresh() stores the answer in Enabled, and Accept() clears it again.
    Bonus().Refresh();
    ASSERT_TRUE(Bonus().Enabled);
    Bonus().Accept();
    EXPECT_FALSE(Bonus().Enabled);
    EXPECT_EQ(accepted.count, 1);
    EXPECT_EQ(Game::Coins().Count(), 0) << "the reward popup grants it, not the acceptance";
    EXPECT_EQ(engine::json::Write(Bonus().GetStates()), R"({"time":)" + std::to_string(Now()) + R"(,"day":1})");
    EXPECT_FALSE(Bonus().CalcEnabled()) << "not again the same day";

    // The time alone would forbid another take today; without a day it is ignored.
    engine::json::object no_day{{"time", Now()}};
    Bonus().ReadStates(&no_day);
    EXPECT_TRUE(Bonus().CalcEnabled()) << "a state without a day counts as never taken";
}

TEST_F(DailyBonus, AClockBeforeTheLastTakeGivesNothing) {
    // The stored take is at 02:00 local time and the clock shows 01:00 on the same day. The
    // same-day rule would refuse this too, so it is the log line that shows the clock check was
    // reached.
    engine::json::object future{{"time", Now() + 3600}, {"day", 2}};
    Bonus().ReadStates(&future);
    test::LogCapture log;
    EXPECT_FALSE(Bonus().CalcEnabled());
    EXPECT_TRUE(log.Contains("You are cheater!"));
}

TEST_F(DailyBonus, PackagedSettingsAreReadAtOnceAndMissingOnesNeedTheNetwork) {
    // Undoes the settings prepared by SetUp(), so that the loading path really runs.
    Bonus().LoadedSettings = false;
    Bonus().Settings.Groups.clear();
    peaks::Res::TextFiles().Remove(DailyBonusManager::SettingsFile);
    test::LogCapture log;
    EXPECT_FALSE(Bonus().CalcEnabled());
    EXPECT_TRUE(log.Contains("Cant load DailyBonus settings: No internet"));

    peaks::Res::TextFiles().Add(DailyBonusManager::SettingsFile,
                                R"({"Groups": [{"Id": 5, "Days": [{"Number": 1, "Gift": "box"}]}]})");
    EXPECT_TRUE(Bonus().CalcEnabled()) << "settled within the same call";
    EXPECT_TRUE(Bonus().LoadedSettings);
    EXPECT_EQ(Bonus().CurrGroup->Id, 5);
    // Removed again so that the file is not left behind for later tests.
    peaks::Res::TextFiles().Remove(DailyBonusManager::SettingsFile);
}

TEST_F(DailyBonus, ADamagedSettingsFileLeavesTheBonusOffUntilAGoodOneArrives) {
    Bonus().LoadedSettings = false;
    Bonus().Settings.Groups.clear();
    peaks::Res::TextFiles().Add(DailyBonusManager::SettingsFile, R"({"Groups": [{"Id": "five")");
    test::LogCapture log;
    // The text is cut off in the middle of an object. The parse error must be caught and logged
    // inside the call, not reach the caller.
    EXPECT_NO_THROW(EXPECT_FALSE(Bonus().CalcEnabled()));
    EXPECT_TRUE(log.Contains("Cant load DailyBonus settings: "));
    // Staying unloaded is what makes the next check try the file again.
    EXPECT_FALSE(Bonus().LoadedSettings);

    peaks::Res::TextFiles().Remove(DailyBonusManager::SettingsFile);
    peaks::Res::TextFiles().Add(DailyBonusManager::SettingsFile, R"({"Groups": [{"Id": 5, "Days": [{"Number": 1}]}]})");
    EXPECT_TRUE(Bonus().CalcEnabled()) << "the next check reads the file again";
    peaks::Res::TextFiles().Remove(DailyBonusManager::SettingsFile);
}

} // namespace
