/*
 * Checks how the locations manager carries the game from one location to another: which effect
 * covers the change, in what order the two sides are stopped, loaded, swapped and started, and
 * what becomes of requests made meanwhile. A typical test enters a first location, asks for the
 * next with Goto and steps the clock to chosen moments of the effect. It then reads the shared
 * journal, the manager's Current, Previous, Next and Map, and the count of input locks. Holding a
 * location's load stops a switch halfway, with the screen covered.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/audio/music_manager.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/player/player_manager.h"
#include "engine/scene/node.h"
#include "locations/distributor.h"
#include "locations/dummy_location.h"
#include "locations/effects/location_switch_effect.h"
#include "locations/effects/location_switch_effect_guide.h"
#include "locations/effects/location_switch_effects_manager.h"
#include "locations/locations_fixture.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials/tutorial_system.h"
#include "scripted/tutorials_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::LocationId;
using peaks::LocationSwitchEffectType;
using test::TestLocation;
using Journal = std::vector<std::string>;

class LocationsManagerTest : public test::LocationsTest {
protected:
    // Enters a location through the instant first switch and forgets the journal.
    void Enter(LocationId id) {
        manager_->Goto(id);
        Run(3);
        // A failed ASSERT ends Enter alone; the calling test goes on with the failure recorded.
        ASSERT_EQ(manager_->GetCurrentLocationId(), id);
        ASSERT_FALSE(manager_->Effect());
        TestLocation::Journal().clear();
    }
};

TEST_F(LocationsManagerTest, FirstSwitchIsInstantAndStartsTheLocation) {
    manager_->Goto(LocationId::Solitaire);
    TestLocation* table = Find(LocationId::Solitaire);
    // No frame has run yet: with no effect to wait for and a load that is not held, all three
    // steps happen inside Goto.
    EXPECT_EQ(TestLocation::Journal(), (Journal{"Solitaire.Load", "Solitaire.Add", "Solitaire.Start"}));
    EXPECT_EQ(manager_->Current(), table);
    EXPECT_EQ(manager_->Previous(), nullptr);
    EXPECT_EQ(manager_->Effect(), nullptr);
    EXPECT_EQ(locks, 0);
    EXPECT_EQ(table->EnterCounts, 1);
    EXPECT_FALSE(table->LoadedForShowing) << "every entry loads again";
    ASSERT_TRUE(table->GameObject());
    EXPECT_EQ(table->GameObject()->Name(), "Solitaire");
    // The name that TestLocation passes to the Location constructor.
    EXPECT_EQ(peaks::Game::Music().Name.value_or(""), "test_music");
    EXPECT_TRUE(manager_->IsSolitaire());
}

TEST_F(LocationsManagerTest, OldLocationStopsAtOnceAndNewOneStartsAfterTheGuideHasGone) {
    Enter(LocationId::Au18);
    TestLocation* map = Find(LocationId::Au18);
    TestLocation* table = Find(LocationId::Solitaire);
    // Has to be set before Goto; otherwise the load would complete as soon as it began and the
    // wait behind the guide could not be seen.
    table->hold_loading = true;

    manager_->Goto(LocationId::Solitaire);
    EXPECT_EQ(TestLocation::Journal(), (Journal{"Au18.Stop"}));
    ASSERT_TRUE(manager_->Effect());
    EXPECT_EQ(manager_->Effect()->Type, LocationSwitchEffectType::Guide);
    EXPECT_EQ(locks, 1);

    // The guide takes 0.35 s to cover the screen, so the checks at 0.3 s and 0.4 s stand on either
    // side of that moment.
    Run(0.3f);
    EXPECT_FALSE(table->loading) << "loading waits until the screen is covered";
    Run(0.1f);
    EXPECT_TRUE(table->loading);
    Run(2);
    EXPECT_TRUE(map->GameObject()->ActiveSelf()) << "the old screen stays until the new one is loaded";
    EXPECT_EQ(locks, 1);

    table->FinishLoading();
    // No frame lies between FinishLoading and these checks: the manager swaps the two objects
    // while the load's listeners are being called.
    EXPECT_FALSE(map->GameObject()->ActiveSelf());
    EXPECT_TRUE(table->GameObject()->ActiveSelf());
    EXPECT_EQ(TestLocation::Journal(), (Journal{"Au18.Stop", "Solitaire.Load", "Au18.Remove", "Solitaire.Add"}));

    // What remains is 0.55 s of bar and 0.35 s of fade, 0.90 s in all. After 0.85 s the table must
    // still wait, and after 1.35 s it must have started.
    Run(0.85f);
    EXPECT_EQ(TestLocation::Journal().back(), "Solitaire.Add") << "the bar still runs and the guide fades";
    Run(0.5f);
    EXPECT_EQ(TestLocation::Journal().back(), "Solitaire.Start");
    EXPECT_FALSE(manager_->Effect());
    EXPECT_EQ(manager_->Previous(), map);
    EXPECT_EQ(locks, 0);
}

TEST_F(LocationsManagerTest, GuideToALoadedLocationTakesFadeBarAndFade) {
    Enter(LocationId::Au18);
    manager_->Goto(LocationId::Solitaire);
    // 0.35 s fade in, 0.55 s bar from empty to full, 0.35 s fade out.
    Run(1.2f);
    // The three parts add up to 1.25 s, so the effect has to be there at 1.2 s and gone at 1.3 s.
    EXPECT_TRUE(manager_->Effect());
    Run(0.1f);
    EXPECT_FALSE(manager_->Effect());
    EXPECT_EQ(manager_->GetCurrentLocationId(), LocationId::Solitaire);
}

TEST_F(LocationsManagerTest, GuideWhoseScreenCannotBeFoundStillEndsTheSwitch) {
    // Nothing needs to be put back afterwards: the next SetUp reads the template again when it
    // finds it gone.
    peaks::Res::Prefabs().Remove(peaks::LocationSwitchEffectGuide::PrefabName);
    Enter(LocationId::Au18);
    manager_->Goto(LocationId::Solitaire);
    // One load attempt, then the fades run on without a screen and without a bar to fill.
    Run(1);
    // Two fades of 0.35 s with no bar between them take 0.70 s, so one second covers the whole
    // switch.
    EXPECT_FALSE(manager_->Effect());
    EXPECT_EQ(manager_->GetCurrentLocationId(), LocationId::Solitaire);
    EXPECT_EQ(locks, 0);
}

TEST_F(LocationsManagerTest, OnlyTheLastRequestDuringASwitchRunsAndItRunsRightAfter) {
    Enter(LocationId::Au18);
    // The held load keeps the first switch open, so that the three requests after it all arrive
    // while it runs and each replaces the one before.
    Find(LocationId::Solitaire)->hold_loading = true;
    manager_->Goto(LocationId::Solitaire);
    manager_->Goto(LocationId::MiniGame);
    manager_->Goto(LocationId::LevelsRoad);
    manager_->Goto(LocationId::Au19);
    EXPECT_EQ(manager_->Next(), Find(LocationId::Au19));

    Run(1);
    Find(LocationId::Solitaire)->FinishLoading();
    Run(1);
    // The switch into the table has ended and started it; the queued one runs at once.
    EXPECT_EQ(manager_->GetCurrentLocationId(), LocationId::Au19);
    // Current and Previous already name the two sides of the second switch, though it has barely
    // begun: the first one used 0.90 s of the last second, and the 0.1 s left is less than the
    // guide's fade in. They change when a switch begins, not when it ends.
    EXPECT_EQ(manager_->Previous(), Find(LocationId::Solitaire));
    EXPECT_EQ(manager_->Next(), nullptr);
    EXPECT_EQ(locks, 1) << "one share for the second switch";
    Run(2);
    EXPECT_EQ(TestLocation::Journal(),
              (Journal{"Au18.Stop", "Solitaire.Load", "Au18.Remove", "Solitaire.Add", "Solitaire.Start",
                       "Solitaire.Stop", "Au19.Load", "Solitaire.Remove", "Au19.Add", "Au19.Start"}));
    // The requests that were replaced leave no trace: MiniGame was created by Goto but not
    // entered.
    EXPECT_EQ(Find(LocationId::MiniGame)->EnterCounts, 0);
    EXPECT_EQ(locks, 0);
}

TEST_F(LocationsManagerTest, RequestQueuedIntoAPassThroughIsDroppedWhenItsStartSwitchesAway) {
    Enter(LocationId::Au19);
    auto* dummy = static_cast<peaks::DummyLocation*>(manager_->FindOrCreate(LocationId::Dummy));
    dummy->MapLocationId = LocationId::Au19;
    dummy->NextLocationId = LocationId::Au19;

    manager_->Goto(LocationId::Dummy);
    manager_->Goto(LocationId::Solitaire); // queued behind the switch into the pass-through
    // Enough to finish the switch into the pass-through, but not the one that its start asks for,
    // so the checks below fall inside the second.
    Run(2);
    // The pass-through started and switched on at once; the queued
    // request went into that new switch and was cleared after it.
    EXPECT_EQ(dummy->EnterCounts, 1);
    EXPECT_TRUE(manager_->Effect());
    EXPECT_EQ(manager_->Next(), nullptr);
    Run(3);
    EXPECT_EQ(manager_->GetCurrentLocationId(), LocationId::Au19);
    EXPECT_EQ(manager_->Previous(), dummy);
    EXPECT_EQ(Find(LocationId::Solitaire)->EnterCounts, 0);
    // Once through Enter and once when the pass-through sends the game back.
    EXPECT_EQ(Find(LocationId::Au19)->EnterCounts, 2);
}

TEST_F(LocationsManagerTest, SwitchToTheCurrentLocationReplaysIt) {
    Enter(LocationId::Solitaire);
    TestLocation* table = Find(LocationId::Solitaire);
    manager_->Goto(LocationId::Solitaire);
    Run(3);
    // One location plays both sides here, so Remove has to come before Add: the other way round,
    // it would hide the object it had just shown.
    EXPECT_EQ(TestLocation::Journal(),
              (Journal{"Solitaire.Stop", "Solitaire.Load", "Solitaire.Remove", "Solitaire.Add", "Solitaire.Start"}));
    EXPECT_TRUE(table->GameObject()->ActiveSelf());
    EXPECT_EQ(table->EnterCounts, 2);
    EXPECT_EQ(manager_->Root()->ChildCount(), 1u) << "the same object is reused";
}

TEST_F(LocationsManagerTest, LeavingTheCartoonFadesThroughBlackAndEffectsArePooled) {
    Enter(LocationId::IntroCartoon);
    manager_->Goto(LocationId::MiniGame);
    EXPECT_EQ(manager_->Effect()->Type, LocationSwitchEffectType::BlackScreen);
    // The fade through black takes about 0.5 s; the checks fall at 0.49 s and 0.52 s.
    Run(0.49f);
    EXPECT_TRUE(manager_->Effect());
    Run(0.03f);
    EXPECT_FALSE(manager_->Effect());
    // A baseline of the effects made so far. The two switches that follow both use the guide, so
    // the count may grow by one and not by two.
    const size_t made = manager_->Effects().CreatedCount();

    manager_->Goto(LocationId::Au18);
    EXPECT_EQ(manager_->Effect()->Type, LocationSwitchEffectType::Guide);
    Run(3);
    manager_->Goto(LocationId::Solitaire);
    Run(3);
    EXPECT_EQ(manager_->Effects().CreatedCount(), made + 1) << "the guide is made once and reused";
}

TEST_F(LocationsManagerTest, EffectKindFollowsTheLocationsOnBothSides) {
    struct Case {
        LocationId prev;
        LocationId next;
        LocationSwitchEffectType type;
    };
    const Case cases[] = {
        {LocationId::None, LocationId::Au18, LocationSwitchEffectType::Empty},
        {LocationId::LoadScreen, LocationId::MiniGame, LocationSwitchEffectType::BlackScreen},
        {LocationId::IntroCartoon, LocationId::Au18, LocationSwitchEffectType::BlackScreen},
        {LocationId::Au18, LocationId::MiniGame, LocationSwitchEffectType::GuideToMiniGame},
        {LocationId::MiniGame, LocationId::Au18, LocationSwitchEffectType::Guide},
        {LocationId::Solitaire, LocationId::Solitaire, LocationSwitchEffectType::Guide},
    };
    for (const Case& c : cases) {
        // Built directly rather than through the factory, so that LoadScreen can be tried without
        // a test kind registered for it. A previous id of None is passed on as a null pointer, the
        // case of the first switch.
        TestLocation prev(c.prev);
        TestLocation next(c.next);
        EXPECT_EQ(peaks::LocationSwitchEffectsManager::ChooseType(c.prev == LocationId::None ? nullptr : &prev, &next),
                  c.type)
            << peaks::LocationName(c.prev) << " to " << peaks::LocationName(c.next);
    }
    EXPECT_EQ(peaks::LocationSwitchEffectsManager::ChooseType(nullptr, nullptr), LocationSwitchEffectType::Empty);
}

TEST_F(LocationsManagerTest, IdsWithoutAKindCannotBeCreated) {
    const std::pair<LocationId, const char*> cases[] = {
        {LocationId::Match3, "Cant create Match3"},
        {LocationId::None, "Cant create None"},
        {static_cast<LocationId>(99), "Cant create 99"},
    };
    for (const auto& [id, message] : cases) {
        // Caught by hand because the message is compared as well; ADD_FAILURE reports the case
        // where nothing was thrown.
        try {
            manager_->FindOrCreate(id);
            ADD_FAILURE() << message;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
        // A creation that failed must not leave an entry behind.
        EXPECT_FALSE(manager_->Created(id));
    }
    EXPECT_THROW(peaks::LocationSwitchEffectsFactory::Create(static_cast<LocationSwitchEffectType>(7)),
                 std::out_of_range);
}

TEST_F(LocationsManagerTest, MapIsTheWorldMapLastEntered) {
    Enter(LocationId::Au18);
    // Held so that the switch cannot finish while the map and the player's last location are
    // checked.
    Find(LocationId::Au19)->hold_loading = true;
    manager_->Goto(LocationId::Au19);
    // Recorded before the switch has even covered the screen.
    EXPECT_EQ(manager_->Map(), Find(LocationId::Au19));
    EXPECT_EQ(peaks::Game::Player().GetLastLocation(), LocationId::Au19);
    Find(LocationId::Au19)->FinishLoading();
    Run(3);
    EXPECT_FALSE(manager_->IsMap()) << "only the first map counts as the map";

    manager_->Goto(LocationId::Solitaire);
    Run(3);
    // The table is not a world map, so entering it changes neither the map nor the last location
    // stored for the player.
    EXPECT_EQ(manager_->Map(), Find(LocationId::Au19));
    EXPECT_EQ(peaks::Game::Player().GetLastLocation(), LocationId::Au19);
    EXPECT_TRUE(manager_->Created(LocationId::Solitaire));
    // Asked by id through Created, because Find would create the location and spoil the check.
    EXPECT_FALSE(manager_->Created(LocationId::MiniGame));
}

// An open popup that is never shown: it only counts.
struct Blocker : peaks::Popup {
    void OnBlackScreenClick() override {}
    void OnBackClick() override {}
};

TEST_F(LocationsManagerTest, BackKeyReachesOnlyAStartedLocationWithNothingInTheWay) {
    Enter(LocationId::Au18);
    auto& back = peaks::Game::Keys().OnBackListeners;
    struct Case {
        const char* name;
        // Puts one obstacle in place or takes it away again; a plain function pointer, so the
        // lambdas below can capture nothing.
        void (*block)(bool on);
    };
    const Case blockers[] = {
        {"popup",
         [](bool on) {
             if (on) {
                 peaks::Game::Popups().CreateToOpen("Blocker",
                                                    [] { return std::unique_ptr<peaks::Popup>(new Blocker()); });
             } else {
                 // Takes back the one count that opening added, as the popup itself is not closed
                 // here.
                 peaks::Game::Popups().DecCountOpened();
             }
         }},
        {"tutorial",
         [](bool on) {
             // Static because System keeps its address after the lambda has returned.
             static peaks::tutorials::TutorialSystem running;
             running.CurrentTutorialId = 1;
             peaks::Game::Tutorial().System = on ? &running : nullptr;
         }},
        {"dialogue", [](bool on) { peaks::Game::Dialogues().IsActive = on; }},
        {"distributor", [](bool on) { peaks::Game::Distributor().IsDistributing = on; }},
    };
    for (const Case& c : blockers) {
        c.block(true);
        back.Invoke();
        EXPECT_TRUE(TestLocation::Journal().empty()) << c.name;
        // Lifted before the next case, so that each obstacle is tried alone.
        c.block(false);
    }
    // The same key now gets through, which shows that the obstacles held it back and not a
    // listener that was missing.
    back.Invoke();
    EXPECT_EQ(TestLocation::Journal(), (Journal{"Au18.Back"}));

    manager_->Goto(LocationId::Solitaire);
    // Goto has already noted Au18.Stop; without clearing, the journal could not be empty below.
    TestLocation::Journal().clear();
    back.Invoke();
    EXPECT_TRUE(TestLocation::Journal().empty()) << "nobody listens during a switch";
    // Runs the switch to its end. Its own entries, from Load to Start, are then cleared so that
    // the key's entry stands alone.
    Run(3);
    TestLocation::Journal().clear();
    back.Invoke();
    EXPECT_EQ(TestLocation::Journal(), (Journal{"Solitaire.Back"}));
}

} // namespace
