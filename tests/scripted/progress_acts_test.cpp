// The acts with lasting effects and their cancel paths, the mouse locks, and how the kinds read
// their records.
#include <gtest/gtest.h>

#include <stdexcept>

#include "acts_fixture.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/server_time.h"
#include "economy/timestamps_manager.h"
#include "locations/locations_manager.h"
#include "quests/chapters_manager.h"
#include "scripted/acts/character_acts.h"
#include "scripted/acts/interface_acts.h"
#include "scripted/acts/world_acts.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"
#include "support/log_capture.h"
#include "worldmap/characters/loc_character_3d.h"

namespace test {
namespace {

using peaks::Game;
using peaks::TimestampId;

using ProgressActsTest = ActsTest;

// The test walks one rule through both kinds: cancelling an act that has not run applies its
// effect at once, so a skipped script ends in the same state as a played one. Once the act has
// run, a cancel changes nothing until Reset.
TEST_F(ProgressActsTest, SetTimestampStoresNowOrItsValueAndACancelBeforeItRanSetsIt) {
    Game::ServerTime().SetNow(1234);
    Build(R"({"Type": "SetTimestamp", "Id": "IntroCartoon"})")->Start(Counter());
    EXPECT_EQ(Game::Timestamps().Get(TimestampId::IntroCartoon), 1234);
    Build(R"({"Type": "SetTimestamp", "Id": "Au19FirstVisit", "Value": "0"})")->Start(Counter());
    // A stored 0 has to count as set, so presence is checked apart from the value.
    EXPECT_TRUE(Game::Timestamps().Has(TimestampId::Au19FirstVisit));
    EXPECT_EQ(Game::Timestamps().Get(TimestampId::Au19FirstVisit), 0);
    EXPECT_EQ(completed_, 2);

    // The two fields fail at different moments: a Value that is no number passes Build and throws
    // only from Start, while an unknown Id already throws from Build.
    auto broken = Build(R"({"Type": "SetTimestamp", "Id": "IntroTutorial", "Value": "later"})");
    EXPECT_THROW(broken->Start(Counter()), std::invalid_argument) << "a bad time fails when it is used";
    EXPECT_THROW(Build(R"({"Type": "SetTimestamp", "Id": "Nope"})"), std::invalid_argument);

    auto skipped = Build(R"({"Type": "SetTimestamp", "Id": "IntroCartoonShow", "Value": "77"})");
    skipped->Cancel();
    EXPECT_EQ(Game::Timestamps().Get(TimestampId::IntroCartoonShow), 77);
    auto remove = Build(R"({"Type": "RemoveTimestamp", "Id": "IntroCartoonShow"})");
    remove->Start(Counter());
    skipped->Start(Counter());
    // With the stamp taken out by hand, a cancel that wrongly wrote 77 a second time would show up
    // in the next check.
    Game::Timestamps().Remove(TimestampId::IntroCartoonShow);
    skipped->Cancel();
    EXPECT_FALSE(Game::Timestamps().Has(TimestampId::IntroCartoonShow)) << "it ran: a cancel adds nothing";
    Game::Timestamps().Set(TimestampId::IntroCartoonShow);
    // This act has already run above, so it needs the Reset to count as not run; its cancel then
    // does the removal itself.
    remove->Reset();
    remove->Cancel();
    EXPECT_FALSE(Game::Timestamps().Has(TimestampId::IntroCartoonShow));
}

// Id and Value are the two keys of the mark, in that order: Id 3 with Value 2 is read back as
// RewardAccepted(3, 2).
TEST_F(ProgressActsTest, ChapterRewardsWithoutSettingsGrantNothingAndOnlyTakeMarksThemAccepted) {
    auto take = Build(R"({"Type": "TakeChapterReward", "Id": "3", "Value": "2"})");
    take->Cancel();
    EXPECT_TRUE(Game::Chapters().RewardAccepted(3, 2)) << "skipping before it grants and marks";
    // The cancel has left the mark set. Without clearing it, the check after Start would pass even
    // if Start marked nothing.
    Game::Chapters().SetRewardAccepted(3, 2, false);
    take->Start(Counter());
    EXPECT_TRUE(Game::Chapters().RewardAccepted(3, 2));
    auto give = Build(R"({"Type": "GiveChapterReward", "Id": "4", "Value": "1"})");
    // Both paths run before the single check below, since neither the cancel nor the start of this
    // kind may set the mark.
    give->Cancel();
    give->Start(Counter());
    EXPECT_FALSE(Game::Chapters().RewardAccepted(4, 1));
    // The two starts account for both completions; the cancels came before a callback was handed
    // over.
    EXPECT_EQ(completed_, 2);
    EXPECT_THROW(Build(R"({"Type": "GiveChapterFinalReward", "Id": "first", "Value": "1"})"), std::invalid_argument);
}

// Each count is checked right after Start with no frame in between, so these kinds must complete
// inside Start itself. One that waited for content that never comes would hold up its script for
// good.
TEST_F(ProgressActsTest, TutorialsDialoguesAndLostPurchasesEndAtOnceWhenThereIsNothingToShow) {
    Build(R"({"Type": "ShowTutorial", "Id": "555"})")->Start(Counter());
    EXPECT_EQ(completed_, 1) << "neither a dialogue nor a tutorial";
    auto skipped = Build(R"({"Type": "ShowTutorial", "Id": "556"})");
    skipped->Cancel();
    EXPECT_FALSE(Game::Tutorial().IsShowed(556)) << "an id the tutorial settings do not hold is not marked";
    auto dialogue = Build(R"({"Type": "ShowDialogue", "Id": "92651"})");
    dialogue->Start(Counter());
    EXPECT_EQ(completed_, 2) << "an unknown dialogue ends, and so does whoever waits for it";
    // The event is raised by hand: an act still subscribed to it would push the count to 3.
    Game::Dialogues().OnCompleteListeners.Invoke();
    EXPECT_EQ(completed_, 2) << "it listens no more";
    Build(R"({"Type": "RestoreLostPurchases"})")->Start(Counter());
    EXPECT_EQ(completed_, 3);
}

TEST_F(ProgressActsTest, ASkipBeforeAGotoLandsWhereTheSceneWouldHaveGone) {
    auto by_name = Build(R"({"Type": "Goto", "Value": "Au19"})");
    by_name->Cancel();
    EXPECT_EQ(Game::Locations().CancelGotoId, peaks::LocationId::Au19);
    // Clearing the field makes a second write visible, as another applied cancel would put Au19
    // back.
    Game::Locations().CancelGotoId = peaks::LocationId::None;
    by_name->Cancel();
    EXPECT_EQ(Game::Locations().CancelGotoId, peaks::LocationId::None) << "applied once per reset";
    // The two fields disagree here, so the result tells which one is used: Id 4 is Au18, while
    // Value names Au19.
    auto by_number = Build(R"({"Type": "Goto", "Id": "4", "Value": "Au19"})");
    EXPECT_EQ(static_cast<peaks::ActGoto&>(*by_number).LocationId, peaks::LocationId::Au18) << "Id wins";
    EXPECT_THROW(Build(R"({"Type": "Goto", "Value": "Atlantis"})"), std::invalid_argument);
}

TEST_F(ProgressActsTest, MouseLocksShareOneLockerPerName) {
    Game::Mouse().Init();
    Build(R"({"Type": "MouseLock"})")->Start(Counter());
    Build(R"({"Type": "MouseLock"})")->Start(Counter());
    Build(R"({"Type": "MouseLock", "Value": "Scene"})")->Start(Counter());
    EXPECT_TRUE(Game::Mouse().Locked());
    // Locks are kept by name and not counted. The default name was locked twice and Scene once, so
    // this single unlock frees the default name entirely and leaves only Scene.
    Build(R"({"Type": "MouseUnlock"})")->Start(Counter());
    EXPECT_TRUE(Game::Mouse().Locked()) << "the other name still holds it";
    Build(R"({"Type": "MouseUnlock", "Value": "Scene"})")->Start(Counter());
    EXPECT_FALSE(Game::Mouse().Locked()) << "one unlock undoes both locks of the default name";
    EXPECT_EQ(completed_, 5);
    // The lockers are reached through the class and not through an act, so they outlast the acts
    // above; clearing them keeps their state out of later tests in the same process.
    peaks::ActMouseLock::MouseLockers().clear();
}

TEST_F(ProgressActsTest, KindsReadTheirFlagsAndNamesAsWritten) {
    // The same text can read differently in the two kinds. Hard disabling is on for an empty value
    // and for TRUE, and off for the other rows; wandering is on unless the value is exactly false
    // in lower case. So False gives off for the first and on for the second.
    const struct {
        const char* value;
        bool hard_disabled;
        bool can_wander;
    } flags[] = {
        {"", true, true}, {"TRUE", true, true}, {"yes", false, true}, {"False", false, true}, {"false", false, false}};
    for (const auto& flag : flags) {
        // The text begins by closing the quote left open after crab, so the joined record ends as
        // "Id": "crab", "Value": "yes"} for the third row.
        const std::string value = std::string(R"(", "Value": ")") + flag.value + R"("})";
        auto hard = Build(R"({"Type": "SetCharacterHardDisenabled", "Id": "crab)" + value);
        EXPECT_EQ(static_cast<peaks::ActSetCharacterHardDisenabled&>(*hard).Value, flag.hard_disabled) << flag.value;
        auto wander = Build(R"({"Type": "SetCharacterWanderAvailable", "Id": "crab)" + value);
        EXPECT_EQ(static_cast<peaks::ActSetCharacterWanderAvailable&>(*wander).CanWander, flag.can_wander)
            << flag.value;
    }
    auto anim = Build(R"({"Type": "PlayCharacterAnim", "Value": "Moonwalk"})");
    EXPECT_EQ(static_cast<peaks::ActPlayCharacterAnim&>(*anim).AnimState, peaks::LocCharacter3DAnimState{})
        << "an unknown animation is Idle";
    // Unlike the animation name above, these bad values are not forgiven: Build itself throws,
    // before anything can start.
    EXPECT_THROW(Build(R"({"Type": "MoveTo", "Value": "Sideways"})"), std::invalid_argument);
    EXPECT_THROW(Build(R"({"Type": "RotateCharacterToAngle", "Value": "left"})"), std::invalid_argument);
    EXPECT_THROW(Build(R"({"Type": "ViewAlphaEffect", "Id": "Glow"})"), std::invalid_argument);

    // The capture has to exist before Build, because the message is logged while the record is
    // being read.
    LogCapture log;
    auto mult = Build(R"({"Type": "ShowMult", "Id": "intro", "Value": "WithDummy"})");
    EXPECT_TRUE(log.Contains("ActShowMult: Cant parse id: intro"));
    // An Id that does not parse falls back to 1 and the act is still built, with its other field
    // read as usual.
    EXPECT_EQ(static_cast<peaks::ActShowMult&>(*mult).Id, 1);
    EXPECT_TRUE(static_cast<peaks::ActShowMult&>(*mult).WithDummy);
}

// Without a map the map's kinds say so and the script goes on.
TEST_F(ProgressActsTest, MapKindsWithoutAMapLogAndComplete) {
    LogCapture log;
    // No frame runs between the starts, so all six must complete inside Start to bring the count
    // to 6.
    for (const char* json : {R"({"Type": "MoveTo", "Coords": {"x": 3, "y": -4}})",
                             R"({"Type": "MoveCharacter", "Id": "crab", "Duration": 2})",
                             R"({"Type": "PlayAnim", "View": "hut"})", R"({"Type": "HidePanels"})",
                             R"({"Type": "RedrawWithEffects"})", R"({"Type": "ShowSpeechBubble", "Id": "crab"})"})
        Build(json)->Start(Counter());
    EXPECT_EQ(completed_, 6);
    EXPECT_TRUE(log.Contains("Undefined 3d character with name=crab"));
    EXPECT_TRUE(log.Contains("ActPlayAnim cant find View hut"));
    // MoveTo with Coords completed in the loop above. With neither Coords nor View the record
    // itself is at fault, and that throws where a missing map is only logged.
    EXPECT_THROW(Build(R"({"Type": "MoveTo"})")->Start(Counter()), std::runtime_error) << "neither a place nor a view";
}

} // namespace
} // namespace test
