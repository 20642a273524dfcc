/*
 * Checks when the saver writes the game state while it watches for changes, reading the saved
 * version as a count of writes. Each test takes the version, makes changes, runs frames and
 * compares. Changes lead to a write only between StartWatch and StopWatch, and the write comes in
 * a later update, so frames must run before it shows.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "game_fixture.h"
#include "support/log_capture.h"

using peaks::Game;

class Watcher : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Rebuild();
    }
    int64_t SavedVersion() { return Game::Saver().LocalState().Version; }
};

TEST_F(Watcher, ManyChangesInAFrameGiveOneSaveInTheNextUpdate) {
    Game::Saver().StartWatch();
    const int64_t before = SavedVersion();
    for (int i = 0; i < 10; ++i) Game::Coins().Add(1);
    // Raised by hand without changing a booster, and it still adds no second save.
    Game::PrestartBoosters().OnChangeListeners.Invoke(peaks::PrestartBoosterId::Fan);
    EXPECT_EQ(SavedVersion(), before) << "nothing is written inside the change";
    Frames(1);
    EXPECT_EQ(SavedVersion(), before + 1);
    Frames(3);
    EXPECT_EQ(SavedVersion(), before + 1);
    // The version alone would not show what was written, so the stored text is searched for the
    // ten coins.
    EXPECT_EQ(Game::Saver().LocalStorage().Load().find(R"("coins":{"count":10})") != std::string::npos, true);
}

TEST_F(Watcher, StoppedOrStoppedInTimeSavesNothing) {
    const int64_t before = SavedVersion();
    Game::Coins().Add(1); // not watching yet
    Frames(2);
    Game::Saver().StartWatch();
    Game::Coins().Add(1);
    // Stopping drops the pending save instead of writing it at once.
    Game::Saver().StopWatch(); // before the timer ends
    Frames(2);
    EXPECT_EQ(SavedVersion(), before);

    // A levels change alone is not watched.
    Game::Saver().StartWatch();
    Game::Levels().CheatSetNumCompleted(3);
    Frames(2);
    EXPECT_EQ(SavedVersion(), before);
}

TEST_F(Watcher, AMarkSavesOnceAtTheNextStart) {
    const int64_t before = SavedVersion();
    Game::Saver().MarkToSave();
    Frames(2);
    EXPECT_EQ(SavedVersion(), before);
    // The mark outlives the frames without watching, and starting is enough to save, with no new
    // change.
    Game::Saver().StartWatch();
    Frames(1);
    EXPECT_EQ(SavedVersion(), before + 1);
}

TEST_F(Watcher, StartingTwiceIsLoggedAndListensOnce) {
    Game::Saver().StartWatch();
    test::LogCapture log;
    Game::Saver().StartWatch();
    EXPECT_TRUE(log.Contains("GameStateWatcher already listening: True"));
    const int64_t before = SavedVersion();
    Game::Coins().Add(1);
    Frames(1);
    EXPECT_EQ(SavedVersion(), before + 1);
    Game::Saver().StopWatch();
    // A handler left behind by the second start would raise the version here.
    Game::Coins().Add(1);
    Frames(1);
    EXPECT_EQ(SavedVersion(), before + 1) << "every handler that was added is removed";
}
