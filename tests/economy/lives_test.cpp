/*
 * Checks how lives are spent, won back with time, hidden, and saved, on a clock that the tests
 * move by hand. Two times drive the manager: RecoverStartTime, from which whole durations are
 * turned into lives, and OccupyTime, which is non-zero while a life is held for a running level.
 * After a load, ReadStates must come before StartUpdating, which settles a leftover occupation and
 * grants the lives earned while the game was away. A separate infinite window suspends the cost of
 * a lost level.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game.h"
#include "economy/lives_manager.h"
#include "economy_fixture.h"
#include "support/log_capture.h"

using peaks::Game;
using peaks::LivesManager;

namespace {

// These two repeat the numbers in the settings text of Configure and must change together with it.
constexpr int32_t kMax = 5;
constexpr int32_t kDuration = 1800;

class Lives : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Configure(Game::Lives());
    }
    // It takes the manager as an argument and is called again after every Rebuild, since the
    // rebuilt manager needs its settings before the saved lives are read.
    static void Configure(LivesManager& lives) {
        lives.ReadSettings(R"({"MaxCount": 5, "RecoverDuration": 1800,
                               "Buying": {"Price": {"Type": "Coins", "Count": 600},
                                          "Reward": {"Items": [{"Type": "LivesRefill"}]}}})");
    }
    // The saved lives read by a new run of the game, started at the given time.
    void Restart(int64_t at) {
        // The state is copied out before Rebuild replaces the manager. The clock is set before
        // StartUpdating, because that call measures the saved times against it.
        const auto saved = Game::Lives().GetStates();
        Rebuild();
        Configure(Game::Lives());
        SetNow(at);
        Game::Lives().ReadStates(&saved);
        Game::Lives().StartUpdating(Game::ServerTime());
    }
    // The manager is fetched on each call, so the tests can go on using L() after a Rebuild, where
    // a stored reference would belong to the earlier manager.
    LivesManager& L() { return Game::Lives(); }
};

TEST_F(Lives, RecoveryCarriesTheRemainderAndStopsAtTheMaximum) {
    struct Case {
        int32_t duration;
        int32_t count;
        int64_t ago;
        bool recovered;
        int32_t count_after;
        int64_t start_after_ago;
    };
    // In the first case 4000 s hold two durations of 1800 s, so the start moves forward by 3600 s
    // and 400 s remain. In the second there is room for one life, so the start moves by 1800 s and
    // 2200 s remain.
    const Case cases[] = {
        {kDuration, 3, 4000, true, 5, 400},   // two lives, 400 s carry over
        {kDuration, 4, 4000, true, 5, 2200},  // capped at the maximum: one duration moves
        {kDuration, 3, 1000, false, 3, 1000}, // not a full duration yet
        {0, 1, 99999, false, 1, 99999},       // no duration: never recovers
        {-1, 1, 99999, false, 1, 99999},
    };
    for (const auto& c : cases) {
        L().Settings.RecoverDuration = c.duration;
        // Reading null brings the count back to 0, so that the Add gives exactly the count of the
        // case.
        L().ReadStates(nullptr);
        L().Add(c.count);
        L().RecoverStartTime = Now() - c.ago;
        EXPECT_EQ(L().TryRecover(), c.recovered) << c.count << " lives, " << c.ago << " s ago";
        EXPECT_EQ(L().Count(), c.count_after);
        EXPECT_EQ(L().RecoverStartTime, Now() - c.start_after_ago);
    }
}

// A damaged saving's times, however far off, are read within the calendar, so that the
// recovery's arithmetic on them cannot overflow.
TEST_F(Lives, TimesFarOutsideTheCalendarAreReadWithinIt) {
    const engine::json::object damaged{{"count", 2},
                                       {"recover", std::numeric_limits<int64_t>::min()},
                                       {"occupy", std::numeric_limits<int64_t>::max()}};
    L().ReadStates(&damaged);
    // Both ends are limited: the lowest value becomes 0 and the highest the upper bound on the
    // next line. A start of 0 lies more than three durations back, enough to raise 2 lives to 5.
    EXPECT_EQ(L().RecoverStartTime, 0);
    EXPECT_EQ(L().OccupyTime, 253402300799);
    EXPECT_TRUE(L().TryRecover());
    EXPECT_EQ(L().Count(), kMax);
}

TEST_F(Lives, SpendingFromTheMaximumStartsRecoveryAndTheClockTickBringsLivesBack) {
    L().SetCount(kMax);
    L().StartUpdating(Game::ServerTime());
    L().Spend(1);
    EXPECT_EQ(L().RecoverStartTime, Now());
    // Exactly one full duration is enough for a life. The listener is added after the Spend, so
    // the single event counted is that of the recovery.
    Pass(kDuration);
    test::EventCount events;
    L().OnChangeListeners.Add(&events, &test::EventCount::On);
    Game::ServerTime().OnChangeListeners.Invoke();
    EXPECT_EQ(L().Count(), kMax);
    EXPECT_EQ(events.count, 1);
}

TEST_F(Lives, LivesComeBackAcrossARestartAndAClockJump) {
    L().SetCount(kMax);
    L().Spend(1);
    L().Spend(1);
    L().Spend(1); // 2 left, recovering since now
    const int64_t spent_at = Now();

    // Two durations and 100 s bring 2 lives up to 4. The start moves by the two durations alone,
    // and the 100 s count towards the next life.
    Restart(spent_at + 2 * kDuration + 100);
    EXPECT_EQ(L().Count(), 4);
    EXPECT_EQ(L().RecoverStartTime, spent_at + 2 * kDuration);

    // The clock jumps back before the saved recovery start: repaired to now, nothing is lost.
    test::LogCapture log;
    Restart(spent_at);
    EXPECT_TRUE(log.Contains("Lives: recovering out of sync"));
    EXPECT_EQ(L().Count(), 4);
    EXPECT_EQ(L().RecoverStartTime, spent_at);

    // A jump far ahead fills up without overflowing.
    Restart(spent_at + (int64_t{1} << 40));
    // The gap of 2^40 seconds does not fit in 32 bits and holds some 610 million durations, yet
    // just the one life still lacking is added.
    EXPECT_EQ(L().Count(), kMax);
}

TEST_F(Lives, ALevelKilledHalfWayCostsItsLifeOnce) {
    L().SetCount(3);
    L().RecoverStartTime = Now();
    L().Occupy();
    EXPECT_EQ(L().Count(), 3) << "occupying spends nothing yet";
    const auto killed = L().GetStates(); // what the game saved before it was killed

    Restart(Now() + 60);
    // One minute is far less than a duration, so the drop from 3 to 2 is the occupied life alone,
    // with no recovery mixed in.
    EXPECT_EQ(L().Count(), 2);
    EXPECT_EQ(L().OccupyTime, 0);
    // Killed again before anything was saved: the same stored occupation costs the same one life.
    Rebuild();
    Configure(L());
    SetNow(kNow + 120);
    // The state from before the first restart is read again, with its occupation still open, so
    // the count falls from 3 to 2 once more and not to 1.
    L().ReadStates(&killed);
    L().StartUpdating(Game::ServerTime());
    EXPECT_EQ(L().Count(), 2);
    // And once settled and saved, the next start spends nothing.
    Restart(Now() + 60);
    EXPECT_EQ(L().Count(), 2);
}

TEST_F(Lives, AnOccupiedLifeAtTheMaximumIsSpentOnlyWhenItCouldNotHaveComeBack) {
    struct Case {
        int64_t occupied_ago;
        int64_t recover_ago;
        int32_t count_after;
        int64_t recover_after_ago;
    };
    // 600 s is shorter than the 1800 s duration, so the life is charged and its recovery runs from
    // the moment of occupation. In 7200 s it would have been back long ago, so the count and the
    // recovery start both stay as they were.
    const Case cases[] = {
        {600, 7200, 4, 600},   // ten minutes ago: spent, recovery from the occupation
        {7200, 7200, 5, 7200}, // two hours ago: it would have come back
    };
    for (const auto& c : cases) {
        Rebuild();
        Configure(L());
        SetNow(kNow);
        L().SetCount(kMax);
        L().OccupyTime = Now() - c.occupied_ago;
        L().RecoverStartTime = Now() - c.recover_ago;
        L().StartUpdating(Game::ServerTime());
        EXPECT_EQ(L().Count(), c.count_after) << c.occupied_ago;
        EXPECT_EQ(L().RecoverStartTime, Now() - c.recover_after_ago);
        EXPECT_EQ(L().OccupyTime, 0);
    }
}

TEST_F(Lives, OccupyingTwiceOrSettlingNothingIsAnError) {
    L().SetCount(2);
    EXPECT_THROW(L().ReturnOccupied(), std::logic_error);
    EXPECT_THROW(L().SpendOccupied(), std::logic_error);
    L().Occupy();
    EXPECT_THROW(L().Occupy(), std::logic_error);
    L().ReturnOccupied();
    EXPECT_EQ(L().Count(), 2);
    L().Occupy();
    L().SpendOccupied();
    EXPECT_EQ(L().Count(), 1);
    EXPECT_THROW(L().SetCount(-1), std::invalid_argument);
}

TEST_F(Lives, AGameLostUnderInfiniteLivesSpendsNothing) {
    L().SetCount(1);
    L().Infin.Add(600);
    EXPECT_TRUE(L().IsInfin());
    // Under an infinite window Occupy records no time, and SpendOccupied then accepts the lack of
    // an occupation, which it treats as an error otherwise.
    L().Occupy();
    EXPECT_EQ(L().OccupyTime, 0);
    L().SpendOccupied();
    EXPECT_EQ(L().Count(), 1);
}

TEST_F(Lives, RefillNeverTakesAwayLivesAboveTheMaximum) {
    L().SetCount(7);
    L().Refill();
    EXPECT_EQ(L().Count(), 7);
    L().SetCount(2);
    L().Refill();
    EXPECT_EQ(L().Count(), kMax);
}

TEST_F(Lives, InfiniteWindowGrowsFromNowOrItsEndAndHidesItsGrant) {
    L().Infin.Add(600);
    EXPECT_EQ(L().Infin.EndTime, Now() + 600);
    Pass(500);
    // After 500 s the window has 100 s left, and the new 600 s are added to its end, giving 700 s
    // from now.
    L().Infin.Add(600);
    EXPECT_EQ(L().Infin.EndTime, Now() + 700);

    L().Infin.Clear();
    L().SetCount(2);
    // A hidden grant already counts inside the manager, with the end moved and the lives refilled
    // from 2 to 5, while IsInfin and CountVisible still answer as before. A second hidden grant is
    // refused until this one is revealed.
    L().AddInfin(600, true);
    EXPECT_EQ(L().Infin.EndTime, Now() + 600);
    EXPECT_FALSE(L().IsInfin()) << "still hidden";
    EXPECT_EQ(L().Count(), kMax);
    EXPECT_EQ(L().CountVisible(), 2);
    EXPECT_THROW(L().Infin.AddHidden(10), std::logic_error);
    Pass(30);
    // The visible window runs from the reveal, so the 30 s spent hidden are not lost. The 3 lives
    // revealed next are the difference between 5 and the visible 2.
    L().Infin.RemoveHidden(600);
    L().RemoveHidden(3);
    EXPECT_EQ(L().Infin.VisibleEnd(), Now() + 600);
    EXPECT_TRUE(L().IsInfin());
    EXPECT_EQ(L().CountVisible(), kMax);
}

TEST_F(Lives, BadSettingsNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {R"({"MaxCount": "five"})", "$.MaxCount"},
        {R"({"Buying": {"Price": {"Type": "Shells"}}})", "$.Buying"},
        {R"({"Buying": {"Reward": {"Items": [{"Type": "Lifes"}]}}})", "$.Buying"},
    };
    for (const auto& c : cases) {
        try {
            LivesManager().ReadSettings(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("lives_settings"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(Lives, StatesRoundTripAndReadMissingKeysAsTheyShould) {
    L().SetCount(3);
    L().RecoverStartTime = 111;
    L().OccupyTime = 222;
    L().Infin.EndTime = 333;
    L().Infin.ShowTimer = false;
    EXPECT_EQ(engine::json::Write(L().GetStates()),
              R"({"count":3,"recover":111,"occupy":222,"infin":{"end":333,"show_timer":false}})");
    const auto saved = L().GetStates();
    LivesManager read;
    read.ReadStates(&saved);
    EXPECT_EQ(engine::json::Write(read.GetStates()), engine::json::Write(saved));

    // The default of the timer flag depends on what is absent: a window without the flag reads as
    // false, while no window at all reads as true and sets the end from 5 back to 0.
    engine::json::object no_timer{{"count", 1}, {"infin", engine::json::object{{"end", 5}}}};
    read.ReadStates(&no_timer);
    EXPECT_FALSE(read.Infin.ShowTimer);
    EXPECT_EQ(read.RecoverStartTime, 0);
    engine::json::object no_infin{{"count", 1}};
    read.ReadStates(&no_infin);
    EXPECT_TRUE(read.Infin.ShowTimer);
    EXPECT_EQ(read.Infin.EndTime, 0);

    read.Infin.EndTime = 50;
    read.ReadStates(nullptr);
    EXPECT_EQ(read.Count(), 0);
    EXPECT_EQ(read.Infin.EndTime, 50) << "a missing dictionary leaves the window";
}

} // namespace
