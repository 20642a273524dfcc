/*
 * Checks how characters on the map swap views, move, turn, wander and take their draw order. Each
 * test writes its characters as JSON, has the fixture build a world and a manager from them, and
 * starts them. It then passes time with Run or raises a view's event by hand, and reads the state
 * back from the character or its behaviours. Completed moves are counted in a file-level counter,
 * which is cleared whenever the walker is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scripted/acts/act.h"
#include "worldmap/characters/characters_fixture.h"
#include "worldmap/characters/loc_character_3d.h"
#include "worldmap/characters/loc_character_3d_view.h"
#include "worldmap/characters/loc_character_simple.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"

namespace test {
namespace {

using peaks::LocCharacter3D;
using peaks::LocCharacterSimple;
using peaks::LocCharMoveBehaviour;
using peaks::LocCharRotateBehaviour;
using peaks::LocCharWanderBehaviour;

// The listener is a plain function, so its count lives outside the fixture and would carry over
// between tests if MakeWalker did not clear it.
int move_events = 0;
void CountMove() {
    ++move_events;
}

// Three painted spots of a villager: two far right of the camera, one in front of it.
constexpr const char* kSpots = R"(
    {"Id": "fisher_a", "Type": "Prefab", "X": 14, "Y": 2, "Width": 1, "Height": 1},
    {"Id": "fisher_b", "Type": "Prefab", "X": 16, "Y": -3, "Width": 1, "Height": 1},
    {"Id": "fisher_c", "Type": "Prefab", "X": 0, "Y": 0, "Width": 1, "Height": 1},
    {"Id": "hut", "Type": "Prefab", "X": -1, "Y": 3, "Width": 2, "Height": 2},
    {"Id": "walker", "Type": "Character3DView", "X": 0, "Y": 0, "Width": 1, "Height": 1})";

// The first spawn is refused by its access, so the walker has to start from the second, at (2, -1)
// and angle 90. The Move speeds of 1 and 3 set the running threshold, and CalcZ gives the depth
// that the tests expect.
constexpr const char* kWalker = R"({"Id": "raccoon", "Type": "Character3D",
    "Views": [{"Id": "walker"}],
    "Animations": [{"AnimState": "Walk", "Speed": 2}],
    "Behaviours": [{"Behaviour": "Rotate"}, {"Behaviour": "CalcZ", "Scale": 0.01, "Offset": {"x": 0, "y": -10}},
                   {"Behaviour": "Move", "MinDistancePerSecond": 1, "MaxDistancePerSecond": 3}],
    "Spawn": [{"Access": {"Type": "False"}, "Points": [{"Position": {"x": 9, "y": 9}}]},
              {"Points": [{"Position": {"x": 2, "y": -1}, "Angle": 90}]}]})";

class MapCharactersTest : public CharactersTest {
protected:
    // Shows and starts the raccoon, then looks up the behaviours that the tests drive. The counter
    // is cleared and the listener added last, so a test counts only the moves it makes itself.
    void MakeWalker() {
        MakeWorld(kSpots, std::string(R"({"List": [)") + kWalker + "]}");
        walker_ = dynamic_cast<LocCharacter3D*>(characters_->Find("raccoon"));
        ASSERT_NE(walker_, nullptr);
        characters_->Show();
        characters_->Start();
        move_ = walker_->FindBehaviour<LocCharMoveBehaviour>();
        rotate_ = walker_->FindBehaviour<LocCharRotateBehaviour>();
        ASSERT_NE(move_, nullptr);
        move_events = 0;
        move_->OnMoveCompleteListeners.Add(&CountMove);
    }
    // Drops the depth, which the tests check separately through the 3D view.
    glm::vec2 At() const { return glm::vec2(walker_->GetCurrentViewPosition()); }

    // These three are borrowed: the manager in characters_ owns the character, so they are valid
    // only until it is replaced or reset.
    LocCharacter3D* walker_ = nullptr;
    LocCharMoveBehaviour* move_ = nullptr;
    LocCharRotateBehaviour* rotate_ = nullptr;
};

TEST_F(MapCharactersTest, SimpleCharacterSwapsOnlyAfterItsHiddenTimeIntoAViewOutOfSight) {
    MakeWorld(kSpots, R"({"List": [{"Id": "fisher", "Type": "Simple", "TryToChangeInterval": 1,
        "HiddenDurationToChange": 5, "Views": [{"Id": "fisher_a"}, {"Id": "fisher_b"}, {"Id": "fisher_c"}]}]})");
    auto* fisher = dynamic_cast<LocCharacterSimple*>(characters_->Find("fisher"));
    ASSERT_NE(fisher, nullptr);
    characters_->Start();
    ASSERT_TRUE(fisher->HasCurrentView());
    const std::string first = fisher->GetCurrentView();
    const std::vector<std::string> shown = world_->GetViewsToShow();
    EXPECT_NE(std::find(shown.begin(), shown.end(), first), shown.end());

    // The camera stays still, so the exit event is raised by hand to start the hidden timer.
    fisher->CurrentView()->View->OnExitViewportListeners.Invoke();
    // With tries one second apart, the fifth sees 5 seconds, which is not yet more than 5. The
    // sixth falls inside the next Run, which ends at 6.5, and makes the swap.
    Run(5.5f);
    EXPECT_EQ(fisher->GetCurrentView(), first) << "elapsed 5 is not more than 5";
    Run(1.0f);
    EXPECT_NE(fisher->GetCurrentView(), first);
    EXPECT_NE(fisher->GetCurrentView(), "fisher_c") << "the view in front of the camera never takes over";
    EXPECT_FALSE(fisher->TimerRunning()) << "a swap ends the timer until the new view has been seen and left";

    characters_->Stop();
    EXPECT_FALSE(fisher->HasCurrentView());
}

TEST_F(MapCharactersTest, SimpleCharacterWithoutChoiceOrIntervalNeverSwaps) {
    // The first record has an interval but a single view, the second has two views but no
    // interval. Neither names a Type, and both are used as simple characters.
    struct Case {
        const char* record;
    } cases[] = {
        {R"({"Id": "fisher", "TryToChangeInterval": 1, "HiddenDurationToChange": 1, "Views": [{"Id": "fisher_a"}]})"},
        {R"({"Id": "fisher", "HiddenDurationToChange": 1, "Views": [{"Id": "fisher_a"}, {"Id": "fisher_b"}]})"},
    };
    for (const Case& c : cases) {
        MakeWorld(kSpots, std::string(R"({"List": [)") + c.record + "]}");
        auto* fisher = dynamic_cast<LocCharacterSimple*>(characters_->Find("fisher"));
        characters_->Start();
        const std::string first = fisher->GetCurrentView();
        fisher->CurrentView()->View->OnExitViewportListeners.Invoke();
        // Four seconds are well past the hidden duration of 1, so a swap that was going to happen
        // would have shown by now.
        Run(4);
        EXPECT_EQ(fisher->GetCurrentView(), first) << c.record;
        characters_->Stop();
    }
}

TEST_F(MapCharactersTest, ManagerSkipsDisabledCharactersAndActsOnEveryRecordOfAnId) {
    // Two records share the id "twin", and the ghost's access refuses it.
    MakeWorld(kSpots, R"({"List": [
        {"Id": "twin", "Views": [{"Id": "fisher_a"}]},
        {"Id": "twin", "Views": [{"Id": "fisher_b"}]},
        {"Id": "ghost", "Access": {"Type": "False"}, "Views": [{"Id": "fisher_c"}]}]})");
    characters_->Show();
    characters_->Start();
    // Find returns the first record of an id, so the second twin can only be reached by its index.
    EXPECT_EQ(characters_->Find("twin"), characters_->Characters()[0].get());
    EXPECT_FALSE(characters_->Find("ghost")->Started());
    EXPECT_EQ(characters_->GetRenderedViews(), (std::vector<std::string>{"fisher_a", "fisher_b"}));

    characters_->SetHardDisenabled("twin", true);
    EXPECT_TRUE(characters_->Characters()[1]->HardDisenabled());
    // This call has a side effect, so it comes after the plain GetRenderedViews check, which needs
    // the twins still running.
    EXPECT_EQ(characters_->GetRenderedViewsLegacy(), std::vector<std::string>{}) << "the legacy walk stops them";
    EXPECT_FALSE(characters_->Characters()[0]->Started());

    // Asking for the ghost by name does not get round its access.
    characters_->TryStartCharacter("ghost");
    EXPECT_FALSE(characters_->Find("ghost")->Showed());
}

TEST_F(MapCharactersTest, WalkerStandsAtTheFirstHoldingSpawnWithItsDepth) {
    MakeWalker();
    EXPECT_EQ(At(), glm::vec2(2, -1));
    EXPECT_NEAR(walker_->GetCurrentViewAngle(), 90, 1e-3);
    // The offset is subtracted: y is -1 and the offset -10, so the depth is 0.01 × 9 = 0.09.
    EXPECT_NEAR(walker_->Char3DView()->Position().z, 0.01f * (-1 + 10), 1e-5) << "higher on the map is deeper";
}

TEST_F(MapCharactersTest, RotationTakesTheShorterWay) {
    MakeWalker();
    // The target may leave the 0 to 360 range so that the turn stays short: from 350 to 10 is 20
    // degrees forward, hence 370, and from 10 to 350 is 20 back, hence -10. A half turn goes
    // upwards.
    struct Case {
        float from, to, expected;
    } cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 180, 180}, {90, 90, 90}};
    for (const Case& c : cases) {
        rotate_->SetRotate(c.from);
        rotate_->RotateToAngle(c.to, 1);
        EXPECT_FLOAT_EQ(rotate_->ToAngle(), c.expected) << c.from << " to " << c.to;
        Run(1.1f);
        // Both angles are normalised first, since a turn that ended at 370 has to match 10.
        EXPECT_NEAR(rotate_->PrepareAngle(walker_->GetCurrentViewAngle()), rotate_->PrepareAngle(c.to), 0.05f);
    }
}

TEST_F(MapCharactersTest, MovesEndWithOneEventWhetherLongShortOrReplaced) {
    MakeWalker();
    // The target is about 0.07 units away, near enough to count as the same place.
    move_->MoveTo(At() + glm::vec2(0.05f, -0.05f), 3);
    EXPECT_EQ(move_events, 1) << "a move to the same place ends at once";
    EXPECT_FALSE(move_->Moving());

    // So short a duration finishes inside the call: the event and the exact position are there
    // without any Run.
    move_->MoveTo({5, -1}, 0.005f);
    EXPECT_EQ(move_events, 2);
    EXPECT_EQ(At(), glm::vec2(5, -1));

    move_->MoveTo({8, -1}, 1);
    Run(0.5f);
    move_->MoveTo({5, 2}, 1);
    EXPECT_EQ(move_events, 2) << "the replaced move raises nothing";
    // 1.1 seconds would also have covered the rest of the first move, so a count of 3 shows that
    // it was really dropped.
    Run(1.1f);
    EXPECT_EQ(move_events, 3);
    EXPECT_NEAR(At().x, 5, 1e-4);
    EXPECT_NEAR(At().y, 2, 1e-4);
    EXPECT_NEAR(walker_->Char3DView()->Position().z, 0.01f * (2 + 10), 1e-5);
}

TEST_F(MapCharactersTest, WalkerRunsAboveAQuarterOfTheWayToItsRunningSpeed) {
    MakeWalker();
    // Walking 1, running 3: the threshold is 1.5 units a second.
    move_->MoveTo(At() + glm::vec2(1.4f, 0), 1);
    EXPECT_EQ(walker_->Char3DView()->RequestedStage(), 1);
    move_->MoveTo(At() + glm::vec2(1.6f, 0), 1);
    EXPECT_EQ(walker_->Char3DView()->RequestedStage(), 2);
    Run(1.1f);
    EXPECT_EQ(walker_->Char3DView()->RequestedStage(), 0) << "idle once arrived";
}

TEST_F(MapCharactersTest, WalkerDrawsOverWhatStandsBehindItOnly) {
    MakeWalker();
    // The draw order is worked out against rendered views, so the hut has to be among them before
    // the walker jumps.
    world_->ResetRenderedViews({"hut", "walker"});
    // Jump takes effect at once, so no Run is needed before reading the order. The two heights,
    // 1.5 and 4, lie on either side of the hut's foot.
    move_->Jump({0, 1.5f});
    const int hut = world_->FindView("hut")->SortingOrder();
    EXPECT_EQ(walker_->Char3DView()->DrawOrder(), hut) << "the hut's foot is higher: it stands behind";
    move_->Jump({0, 4});
    EXPECT_LT(walker_->Char3DView()->DrawOrder(), hut) << "above the hut's foot the walker goes behind it";
}

// Equal delay limits make the pauses exactly 0.5 seconds, and the refused second child leaves
// "first" as the only choice.
TEST_F(MapCharactersTest, WanderUsesTheSpawnChildOnceAndRetriesWhenNothingCanRun) {
    MakeWorld(kSpots, R"({"List": [{"Id": "crab", "Type": "Character3D", "Views": [{"Id": "walker"}],
        "Behaviours": [{"Behaviour": "Wander", "MinDelay": 0.5, "MaxDelay": 0.5, "Children": [
            {"Name": "first", "Act": {"Type": "Wait", "Duration": 1}},
            {"Name": "never", "Access": {"Type": "False"}, "Act": {"Type": "Wait", "Duration": 1}}]}],
        "Spawn": [{"Points": [{"Position": {"x": 1, "y": 1}, "Wander": "first"}]}]}]})");
    characters_->Show();
    auto* wander = characters_->Find("crab")->FindBehaviour<LocCharWanderBehaviour>();
    ASSERT_NE(wander, nullptr);
    // Showing the crab has already queued the child named by its spawn point. Start then takes it
    // from the queue and runs its act.
    EXPECT_NE(wander->NextChild(), nullptr);
    characters_->Start();
    ASSERT_NE(wander->CurrentAct(), nullptr);
    EXPECT_EQ(wander->NextChild(), nullptr) << "the spawn's child is used once";
    // The act lasts 1 second and the pause 0.5, so the checks at 1.05 and 1.55 fall just after
    // each of them ends.
    Run(1.05f);
    EXPECT_EQ(wander->CurrentAct(), nullptr) << "after its act the wanderer waits";
    Run(0.5f);
    EXPECT_NE(wander->CurrentAct(), nullptr) << "the only enabled child runs again";

    wander->SetWanderAvailable(false);
    EXPECT_EQ(wander->CurrentAct(), nullptr);
    // Two seconds are four times the delay, enough for a new act to begin if wandering were still
    // allowed.
    Run(2);
    EXPECT_EQ(wander->CurrentAct(), nullptr);
    characters_->Stop();
}

} // namespace
} // namespace test
