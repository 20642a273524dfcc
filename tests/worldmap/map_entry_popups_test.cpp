// The popups due on entering a story map come through the distributor one at a time: the daily
// gift of a returning player waits for the map's panels and for the map's tutorials, and leaving
// the map in the middle of the run leaves no input locked and nothing of that run to come over the
// next location.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/daily_bonus_manager.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "locations/distributor.h"
#include "locations/locations_manager.h"
#include "map_fixture.h"
#include "scripted/tutorials_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Game;
using peaks::LocationId;

class MapEntryPopups : public test::MapTest {
protected:
    // A player in their second session who took yesterday's gift.
    void ReturningPlayer() {
        Game::Player().SessionNum = 2;
        engine::json::object state{{"time", Game::ServerTime().Now() - 26 * 3600}, {"day", 1}};
        Game::DailyBonus().ReadStates(&state);
        // The gifts' settings come from the content server (here its packaged copy).
        engine::Services::Network().SetOverride(true);
        Game::DailyBonus().Refresh();
        for (int i = 0; i < 300 && !Game::DailyBonus().LoadedSettings; ++i) Frame();
        ASSERT_TRUE(Game::DailyBonus().LoadedSettings);
    }
    // The most popups open at once over `seconds`, and the one on top at the end.
    int MostOpen(float seconds) {
        int most = 0;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Frame();
            most = std::max(most, Game::Popups().CountOpened());
        }
        return most;
    }
};

TEST_F(MapEntryPopups, TheDailyGiftComesAloneOnceThePanelsAreUpAndTakesTheDay) {
    ReturningPlayer();
    ASSERT_TRUE(Enter(LocationId::Au18));
    EXPECT_EQ(MostOpen(3.0f), 1);
    const peaks::Popup* top = Game::Popups().Top();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Name, "DailyRewardPopup");
    EXPECT_TRUE(Game::Distributor().IsDistributing) << "the run waits for the gift to be taken";
    Game::Keys().OnBackListeners();
    EXPECT_LE(MostOpen(4.0f), 1);
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
    EXPECT_FALSE(Game::DailyBonus().Enabled);
    EXPECT_FALSE(Game::Distributor().IsDistributing);
    EXPECT_FALSE(Game::Mouse().Locked());
}

TEST_F(MapEntryPopups, LeavingForTheOtherMapMidRunShowsTheGiftOnceAndLeavesNothingLocked) {
    ReturningPlayer();
    ASSERT_TRUE(Enter(LocationId::Au18));
    // Asked for once more while its gift is up, then left: the gift stays the only popup, and
    // once it is taken its icons fly at once, though the new map's panels are not up yet.
    ASSERT_EQ(MostOpen(3.0f), 1);
    Game::Distributor().Start();
    Game::Locations().Goto(LocationId::Au19);
    EXPECT_EQ(MostOpen(4.0f), 1);
    EXPECT_EQ(Game::Locations().GetCurrentLocationId(), LocationId::Au19);
    Game::Keys().OnBackListeners();
    EXPECT_LE(MostOpen(4.0f), 1);
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
    EXPECT_FALSE(Game::Distributor().IsDistributing);
    EXPECT_FALSE(Game::Distributor().WantsToRedistribute);
    EXPECT_FALSE(Game::Mouse().Locked());
}

// A player back for a second session before winning level 1 meets the map's welcome again: the
// daily gift waits while the welcome goes on to the tip at the play button, which never stands
// over the gift, and comes once the tip is done.
TEST_F(MapEntryPopups, TheDailyGiftWaitsForTheMapsTutorialChain) {
    ReturningPlayer();
    engine::Services::Store().SetInt("countShowIntroDialogue", 1);
    auto& tutorials = Game::Tutorial();
    tutorials.Init();
    ASSERT_TRUE(Enter(LocationId::Au18));
    for (int i = 0; i < 300 && tutorials.Current() != 21035; ++i) Frame();
    ASSERT_EQ(tutorials.Current(), 21035) << "the welcome";
    Run(1.0f);
    tutorials.FinishCurrentTutorial();
    bool tip = false;
    int most = 0;
    for (int i = 0; i < static_cast<int>(3.0f / kFrame); ++i) {
        Frame();
        tip = tip || tutorials.Current() == 21040;
        most = std::max(most, Game::Popups().CountOpened());
    }
    EXPECT_EQ(most, 0) << "nothing opens between the tips or under them";
    ASSERT_TRUE(tip) << "the welcome went on to the play button's tip";
    tutorials.SkipCurrent();
    MostOpen(3.0f);
    ASSERT_GE(Game::Popups().CountOpened(), 1) << "the gift comes after the tip";
    EXPECT_EQ(Game::Popups().Top()->Name, "DailyRewardPopup");
}

} // namespace
