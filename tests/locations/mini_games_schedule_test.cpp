/*
 * Checks when a mini-game falls due as the count of completed levels moves, and which game of the
 * queue it is. The fixture gives the shared manager a start level of 10, an interval of 5 and a
 * queue of three. A test sets the count through the levels manager, asks whether a game is
 * available, and records the play with UpdateLastPlayedLevel, which closes that turn.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/test_registry.h"
#include "economy/levels_manager.h"
#include "locations/mini_games_manager.h"

namespace {

using peaks::MiniGameType;

class MiniGamesScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        peaks::MiniGamesSettings settings;
        settings.Access.Type = "LevelsCompleted";
        settings.Access.Min = "10";
        settings.Interval = 5;
        settings.Queue = {MiniGameType::Memory, MiniGameType::Guess, MiniGameType::Shuffle};
        Manager().Init(settings);
    }
    static peaks::MiniGamesManager& Manager() { return peaks::Game::MiniGames(); }
    static void Completed(int n) { peaks::Game::Levels().CheatSetNumCompleted(n); }
    // Plays the due game at the current count and says which it was.
    static MiniGameType Play() {
        EXPECT_TRUE(Manager().IsMiniGameAvailable());
        const MiniGameType type = Manager().GetCurrentMiniGameType();
        Manager().UpdateLastPlayedLevel();
        return type;
    }

    // Built before SetUp and destroyed after the test body, so it spans the calls to the Game
    // managers.
    test::TestRegistry registry_;
};

TEST_F(MiniGamesScheduleTest, QueueComesRoundEveryIntervalAfterTheStartLevel) {
    EXPECT_EQ(Manager().GetMiniGamesStartLevel(), 10);
    Completed(9);
    EXPECT_FALSE(Manager().IsMiniGameAvailable());
    Completed(10);
    EXPECT_EQ(Play(), MiniGameType::Memory);
    // The turn at 10 is used up by the play above, so 10 is no longer due, and nor is a count
    // before 15.
    for (int c = 10; c < 15; ++c) {
        Completed(c);
        EXPECT_FALSE(Manager().IsMiniGameAvailable()) << c;
    }
    Completed(15);
    EXPECT_EQ(Play(), MiniGameType::Guess);
    Completed(20);
    EXPECT_EQ(Play(), MiniGameType::Shuffle);
    Completed(25);
    EXPECT_EQ(Play(), MiniGameType::Memory);
}

TEST_F(MiniGamesScheduleTest, ASkippedTurnWaitsForTheNextMultiple) {
    Completed(10);
    Play();
    // The turn at 15 is open at exactly 15 and gone from 16 to 19.
    for (int c = 15; c < 20; ++c) {
        Completed(c);
        EXPECT_EQ(Manager().IsMiniGameAvailable(), c == 15) << c;
    }
    Completed(20);
    // Guess, missed at 15, is not carried over: 20 is two intervals after 10, so the third game in
    // the queue is due.
    EXPECT_EQ(Play(), MiniGameType::Shuffle);
}

TEST_F(MiniGamesScheduleTest, FirstGameAtTheStartLevelEvenWhenTheRestOfTheConditionFails) {
    peaks::MiniGamesSettings settings = Manager().Settings;
    // The False child makes the whole condition fail, yet the start level of 10 is still found
    // inside it and opens the first game.
    settings.Access = {.Type = "And", .Children = {{.Type = "LevelsCompleted", .Min = "10"}, {.Type = "False"}}};
    settings.Interval = 0;
    Manager().Init(settings);
    // Init raises an interval of 0 to 1.
    EXPECT_EQ(Manager().Settings.Interval, 1);
    Completed(10);
    EXPECT_TRUE(Manager().IsMiniGameAvailable());
    Manager().UpdateLastPlayedLevel();
    Completed(11);
    // With an interval of 1 the count of 11 would be a turn, so what closes it here is the failing
    // condition.
    EXPECT_FALSE(Manager().IsMiniGameAvailable());
}

TEST_F(MiniGamesScheduleTest, StoredStateRoundTripsAndAMissingCountResetsTheQueue) {
    int changes = 0;
    struct Counter : engine::Object {
        int* n;
        void On() { ++*n; }
    } counter;
    counter.n = &changes;
    Manager().OnChangeListeners.Add(&counter, &Counter::On);
    Completed(15);
    Manager().UpdateLastPlayedLevel();
    EXPECT_EQ(changes, 1);
    const engine::json::object saved = Manager().GetState();
    EXPECT_EQ(saved.at("last_played_at").as_int64(), 15);

    Manager().ReadStates(nullptr);
    EXPECT_EQ(Manager().LastPlayedAt, 15) << "no dictionary keeps the count";
    const engine::json::object empty;
    // An empty dictionary, unlike null, is a state without the count: it reads as 0, and the queue
    // starts again at Memory even at 20.
    Manager().ReadStates(&empty);
    EXPECT_EQ(Manager().LastPlayedAt, 0);
    Completed(20);
    EXPECT_EQ(Manager().GetCurrentMiniGameType(), MiniGameType::Memory);
    Manager().ReadStates(&saved);
    EXPECT_EQ(Manager().LastPlayedAt, 15);
    EXPECT_EQ(Manager().GetCurrentMiniGameType(), MiniGameType::Shuffle);
}

} // namespace
