#include <gtest/gtest.h>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"
#include "locations/distributor.h"
#include "locations/locations_fixture.h"
#include "locations/sidebar_manager.h"
#include "scripted/dialogues_manager.h"
#include "ui/panels/hud/sidebar_panel.h"

namespace {

using peaks::Game;
using peaks::LocationId;

// A map's sidebar that counts the panels step's updates, and can file an icon that keeps
// loading, so that the step holds on to the input.
class CountingSidebar : public peaks::SidebarPanel {
public:
    CountingSidebar() : SidebarPanel("TestSidebar") {}
    void AddIcons() override {
        ++updates;
        if (hold) AddIcon<peaks::SidebarIcon>("loading", "", nullptr)->IsLoading = true;
    }
    int updates = 0;
    bool hold = false;
};

// The distributor over the registry's own locations manager, standing on a map; a dialogue
// keeps the screen busy, and the sidebar's updates (the panels step) show how far a run came.
class DistributorTest : public test::LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        Game::Locations().Init(scene_->Root()->CreateChild("GameLocations"));
        Go(LocationId::Au18);
        Game::Sidebars().Start(LocationId::Au18, "Left", &sidebar_);
        Game::Distributor().OnCompleteListeners.Add(&counter_, &Counter::Count);
    }
    void TearDown() override {
        Game::Distributor().StopCompletely();
        engine::Routines::Clear();
        LocationsTest::TearDown();
    }

    void Go(LocationId id) {
        Game::Locations().Goto(id);
        Frames(300);
        ASSERT_EQ(Game::Locations().GetCurrentLocationId(), id);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(0.01f);
            engine::Routines::Update();
        }
    }
    static void Busy(bool on) { Game::Dialogues().IsActive = on; }
    int PanelSteps() const { return sidebar_.updates; }

    struct Counter : engine::Object {
        int completions = 0;
        void Count() { ++completions; }
    } counter_;
    CountingSidebar sidebar_;
};

TEST_F(DistributorTest, WaitsForAQuietScreenAndRunsOnceMoreWhenAskedMeanwhile) {
    Busy(true);
    Game::Distributor().Start();
    EXPECT_TRUE(Game::Distributor().IsDistributing);
    Game::Distributor().Start();
    EXPECT_TRUE(Game::Distributor().WantsToRedistribute) << "no second routine while one runs";
    Frames(10);
    EXPECT_EQ(PanelSteps(), 0) << "nothing is shown while a dialogue is open";

    Busy(false);
    Frames(3);
    EXPECT_EQ(PanelSteps(), 2) << "the run that was asked for meanwhile follows the first";
    EXPECT_FALSE(Game::Distributor().IsDistributing);
    EXPECT_FALSE(Game::Distributor().WantsToRedistribute);
    EXPECT_EQ(counter_.completions, 1) << "complete once, when nothing is pending";
}

TEST_F(DistributorTest, LeavingTheMapEndsTheRunAndDropsThePendingOne) {
    Busy(true);
    Game::Distributor().Start();
    Game::Distributor().Start();
    // What the map's stop and then the world map's own stop call.
    Game::Distributor().Stop();
    Game::Distributor().StopCompletely();
    EXPECT_FALSE(Game::Distributor().IsDistributing);
    EXPECT_FALSE(Game::Distributor().WantsToRedistribute);

    Busy(false);
    Frames(10);
    EXPECT_EQ(PanelSteps(), 0) << "no run goes on over the next location";
    EXPECT_EQ(locks, 0);
}

TEST_F(DistributorTest, StoppingWhileTheSidebarSettlesGivesBackItsInputLock) {
    sidebar_.hold = true;
    Game::Distributor().Start();
    ASSERT_EQ(PanelSteps(), 1);
    EXPECT_EQ(locks, 1) << "the panels step holds the input while the icons settle";
    Game::Distributor().Stop();
    Game::Distributor().StopCompletely();
    EXPECT_EQ(locks, 0);
    // A second stop has nothing more to give back: an unbalanced unlock would be an error.
    Game::Distributor().StopCompletely();
    EXPECT_EQ(locks, 0);
}

TEST_F(DistributorTest, OffTheMapsOnlyTheManagersRefresh) {
    Go(LocationId::Solitaire);
    Game::Distributor().Start();
    EXPECT_FALSE(Game::Distributor().IsDistributing);
    EXPECT_EQ(Game::Distributor().LocationId, LocationId::Solitaire);
    Frames(3);
    EXPECT_EQ(PanelSteps(), 0);
}

TEST_F(DistributorTest, BackKeyIsIgnoredWhileDistributing) {
    Busy(true);
    Game::Distributor().Start();
    Busy(false);
    // The routine has not been resumed yet: it still runs.
    ASSERT_TRUE(Game::Distributor().IsDistributing);
    test::TestLocation::Journal().clear();
    Game::Keys().OnBackListeners.Invoke();
    EXPECT_TRUE(test::TestLocation::Journal().empty());
}

} // namespace
