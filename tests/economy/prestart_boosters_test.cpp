/*
 * Covers the boosters chosen before a level: how settings link them to the card game's flags, how
 * they are counted and used up, their infinite windows, and the tutorials that introduce them or
 * remind of them. Access conditions take the number of completed levels from the FakeAccessSources
 * a test creates, while the level being dealt is read from the card table's data, so a test of use
 * sets both. Whether a tutorial has started is seen from the tutorials manager and from the lock
 * on the back key.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/logic/prematch_booster_type.h"
#include "core/access/fake_access_sources.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "economy/levels_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy_fixture.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials_manager.h"
#include "support/log_capture.h"

using peaks::Game;
using peaks::PrematchBoosterType;
using peaks::PrestartBoosterId;

namespace {

// The fan unlocks after level 11, the plane after 15, the jokers after 19; the peek never.
constexpr const char* kSettings = R"({"List": [
  {"Id": 1, "PrematchBooster": "Fan", "Title": "PrestartBooster_Fan", "Tutorial": "PrestartBoosterPinwheel",
   "Buying": {"Price": {"Type": "Coins", "Count": 900}, "Reward": {"Items": [{"Type": "PrestartBooster", "Count": 1, "Id": "Fan"}]}},
   "Access": {"Type": "LevelsCompleted", "Min": "11"}},
  {"Id": 3, "PrematchBooster": "Plane", "Tutorial": "2103",
   "Buying": {"Price": {"Type": "Coins", "Count": 1200}, "Reward": {"Items": [{"Type": "PrestartBooster", "Count": 1, "Id": "Plane"}]}},
   "Access": {"Type": "LevelsCompleted", "Min": "15"}},
  {"Id": 4, "PrematchBooster": "Jokers", "Tutorial": 2104,
   "Buying": {"Price": {"Type": "Coins", "Count": 1500}, "Reward": {"Items": [{"Type": "PrestartBooster", "Count": 1, "Id": "Jokers"}]}},
   "Access": {"Type": "LevelsCompleted", "Min": "19"}},
  {"Id": 2, "PrematchBooster": "Peek", "Tutorial": 2102, "Access": {"Type": "False"}}],
 "ReminderAccess": {"Type": "True"}})";

// Loads booster settings and two bare tutorials for each test; the accessors fetch the managers
// from Game on every call instead of keeping references.
class PrestartBoosters : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The settings give the tutorial in three forms, a member name, digits in a string and a
        // plain number, and the reading must accept them all.
        Game::PrestartBoosters().ReadSettings(kSettings);
        // The two tutorials, with nothing to show: only which one runs matters here.
        tutorials().Settings().ReadText("solitaire_tutorials", R"({"Tutorials": [
            {"Id": 21041, "Areas": [{"Type": "Rect"}]}, {"Id": 21088, "Areas": [{"Type": "Rect"}]}]})");
        tutorials().Init();
    }
    // What the card table is told about the level being dealt.
    static peaks::SolitaireLocationData& table() { return Game::Locations().Solitaire().Data; }
    static peaks::TutorialsManager& tutorials() { return Game::Tutorial(); }
    peaks::PrestartBoostersManager& prestart() { return Game::PrestartBoosters(); }
};

TEST_F(PrestartBoosters, SettingsLinkTheCardGameFlagsAndCostsInCoins) {
    EXPECT_EQ(prestart().Settings.Find(PrematchBoosterType::Fan)->Id, PrestartBoosterId::Fan);
    EXPECT_EQ(prestart().Settings.Find(PrematchBoosterType::Peek)->Id, PrestartBoosterId::Peek);
    EXPECT_EQ(prestart().Settings.GetWithPrice().size(), 3u) << "the peek is sold nowhere";
    prestart().SetCount(PrestartBoosterId::Fan, 2);
    prestart().SetCount(PrestartBoosterId::Jokers, 1);
    // Two fans at 900 and one joker booster at 1500 make 3300. The cost comes from the Buying
    // price of each entry.
    EXPECT_EQ(prestart().CalcAllCountsInCoins(), 3300);
    EXPECT_EQ(prestart().GetCountInCoins(), 3300);
}

TEST_F(PrestartBoosters, ChosenBoostersAreConsumedUnlessFreeOrInfinite) {
    peaks::FakeAccessSources world;
    // With 30 levels completed the bounds of 11, 15 and 19 are all met, so no booster is free for
    // being locked, and level 31 is the one being dealt.
    world.levels_completed = 30;
    table().LevelNumber = 31;
    prestart().Add(PrestartBoosterId::Fan, 2);
    // A negative amount is taken as it is: the count drops to -1 instead of stopping at 0, and
    // nothing is noted as bought. The count is put back to 0 for the steps that follow.
    prestart().Add(PrestartBoosterId::Plane, -1);
    EXPECT_EQ(prestart().BoughtOnLevelPrestart.count(PrestartBoosterId::Plane), 0u) << "a take-back buys nothing";
    EXPECT_EQ(prestart().GetCount(PrestartBoosterId::Plane), -1);
    prestart().SetCount(PrestartBoosterId::Plane, 0);

    prestart().TryUseOne(PrestartBoosterId::Fan);
    EXPECT_EQ(prestart().GetCount(PrestartBoosterId::Fan), 1);
    EXPECT_EQ(prestart().States.Get(PrestartBoosterId::Fan).NumUsed, 1);

    // The window that spares the count here is the one set in the card table's data for the level,
    // not one added to the manager with AddInfin.
    table().PrestartBoostersInfin.Set(PrestartBoosterId::Fan, 600);
    prestart().TryUseOne(PrestartBoosterId::Fan);
    EXPECT_EQ(prestart().GetCount(PrestartBoosterId::Fan), 1) << "an infinite booster keeps its count";

    test::LogCapture log;
    // The plane has neither a count nor a window, so the use is reported in the log instead of
    // being thrown as an error.
    prestart().TryUseOne(PrestartBoosterId::Plane);
    EXPECT_TRUE(log.Contains("Using prestart booster without count"));

    // Still locked and introduced on this level: free.
    world.levels_completed = 14;
    // The plane needs 15 completed levels. With 14 completed it is still locked, and level 15 is
    // the one that introduces it, so using it leaves the count at 1.
    table().LevelNumber = 15;
    prestart().SetCount(PrestartBoosterId::Plane, 1);
    prestart().TryUseOne(PrestartBoosterId::Plane);
    EXPECT_EQ(prestart().GetCount(PrestartBoosterId::Plane), 1);
}

TEST_F(PrestartBoosters, InfiniteWindowsAndTheirStoredForm) {
    prestart().AddInfin(PrestartBoosterId::Jokers, 600);
    EXPECT_TRUE(prestart().IsInfin(PrestartBoosterId::Jokers));
    Pass(200);
    // 600 s less the 200 s passed leave 400. The next 100 s are added to the running window's end,
    // which makes 500 left and an end at kNow + 700.
    EXPECT_EQ(prestart().CalcInfinLeftSecs(PrestartBoosterId::Jokers), 400);
    prestart().AddInfin(PrestartBoosterId::Jokers, 100);
    EXPECT_EQ(prestart().CalcInfinLeftSecs(PrestartBoosterId::Jokers), 500);
    EXPECT_FALSE(prestart().IsTimerVisible(PrestartBoosterId::Fan)) << "a new entry shows no countdown";
    prestart().SetTimerVisible(PrestartBoosterId::Jokers, true);
    prestart().SetCount(PrestartBoosterId::Fan, 3);

    // The jokers, id 4, are written before the fan, id 1: the entries follow the order in which
    // they were first touched here, not their numbers.
    const auto saved = prestart().GetStates();
    EXPECT_EQ(engine::json::Write(saved),
              R"({"4":{"count":0,"num_used":0,"infin":{"end":)" + std::to_string(kNow + 700) +
                  R"(,"show_timer":true}},"1":{"count":3,"num_used":0,"infin":{"end":0,"show_timer":false}}})");
    Rebuild();
    // The window is saved as an absolute end, so the clock has to stand at kNow + 200 again for
    // 500 s to be left of the 700.
    SetNow(kNow + 200);
    Game::PrestartBoosters().ReadStates(&saved);
    EXPECT_EQ(engine::json::Write(Game::PrestartBoosters().GetStates()), engine::json::Write(saved));
    EXPECT_EQ(Game::PrestartBoosters().CalcInfinLeftSecs(PrestartBoosterId::Jokers), 500);

    // Old saves: no window at all, or a window without its flag.
    engine::json::object old{
        {"1", {{"count", 2}, {"num_used", 5}}}, {"3", {{"count", 1}, {"infin", {{"end", kNow + 50}}}}}, {"4", 7}};
    // The fan's entry has no window and reads as a visible timer with nothing running. The plane's
    // window lacks its flag and reads as hidden. The jokers' entry is a bare 7 instead of an
    // object and falls back to defaults without an error.
    Game::PrestartBoosters().ReadStates(&old);
    EXPECT_EQ(Game::PrestartBoosters().GetCount(PrestartBoosterId::Fan), 2);
    EXPECT_TRUE(Game::PrestartBoosters().IsTimerVisible(PrestartBoosterId::Fan));
    EXPECT_FALSE(Game::PrestartBoosters().IsInfin(PrestartBoosterId::Fan));
    EXPECT_FALSE(Game::PrestartBoosters().IsTimerVisible(PrestartBoosterId::Plane));
    EXPECT_EQ(Game::PrestartBoosters().GetCount(PrestartBoosterId::Jokers), 0);
    EXPECT_TRUE(Game::PrestartBoosters().IsTimerVisible(PrestartBoosterId::Jokers));

    Game::PrestartBoosters().RemoveInfin(PrestartBoosterId::Plane);
    EXPECT_FALSE(Game::PrestartBoosters().IsInfin(PrestartBoosterId::Plane));
}

TEST_F(PrestartBoosters, TheIntroducingTutorialLocksTheBackKeyUntilItEnds) {
    peaks::FakeAccessSources world;
    world.levels_completed = 10; // the fan is still locked and introduced on level 11
    // The number passed is that of the level about to be played. The fan asks for 11 completed
    // levels, so level 11 is where its tutorial is due.
    prestart().TryShowTutorial(11);
    ASSERT_EQ(tutorials().Current(), 21041) << "named by its member name";
    EXPECT_TRUE(Game::Keys().IsLocked(peaks::KeysManager::kBackKey));
    tutorials().SetShowed(21041); // as its end would
    // Ending the tutorial is what releases the back key. With the tutorial also marked as shown,
    // the second call for the same level starts nothing and takes no lock.
    tutorials().SkipCurrent();
    EXPECT_FALSE(Game::Keys().IsLocked(peaks::KeysManager::kBackKey));
    prestart().TryShowTutorial(11);
    EXPECT_FALSE(Game::Keys().IsLocked(peaks::KeysManager::kBackKey)) << "shown once";
}

TEST_F(PrestartBoosters, TheReminderFollowsTheThirdLossOnceARun) {
    peaks::FakeAccessSources world;
    world.levels_completed = 39;
    auto& levels = Game::Levels();
    levels.Settings.IsMainRoad = true;
    // The count is set in two places because the booster conditions ask the fake world, while the
    // losses and the road belong to the levels manager.
    levels.CheatSetNumCompleted(39);
    levels.Lose(40);
    levels.Lose(40);
    // Two losses are not enough; 0 means that no tutorial is running.
    prestart().TryShowReminder(levels);
    EXPECT_EQ(tutorials().Current(), 0);
    levels.Lose(40);
    // On the main road a running window of the fan holds it back.
    prestart().AddInfin(PrestartBoosterId::Fan, 60);
    prestart().TryShowReminder(levels);
    EXPECT_EQ(tutorials().Current(), 0);
    prestart().RemoveInfin(PrestartBoosterId::Fan);
    prestart().TryShowReminder(levels);
    EXPECT_EQ(tutorials().Current(), peaks::PrestartBoostersManager::kPreBoostersReminderTutorial);
    tutorials().SkipCurrent();
    prestart().TryShowReminder(levels);
    EXPECT_FALSE(Game::Keys().IsLocked(peaks::KeysManager::kBackKey)) << "once per level in a run";

    // A new run may remind again; a road that is not the main one ignores locks and windows.
    prestart().ShowedRemindersAtLevels.clear();
    levels.Settings.IsMainRoad = false;
    // With 3 levels completed even the lowest bound, 11, is not met. On the main road that would
    // matter; with IsMainRoad off the reminder still appears.
    world.levels_completed = 3; // every booster locked
    prestart().TryShowReminder(levels);
    EXPECT_TRUE(Game::Keys().IsLocked(peaks::KeysManager::kBackKey)) << "reminded again";
}

TEST_F(PrestartBoosters, BadSettingsNameTheFileAndTheField) {
    // Each expected text joins the file name and the path with a colon, so the form of the message
    // is checked along with the place. The unknown type in ReminderAccess must fail while the
    // settings are read, not when the reminder is first asked for.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"List": [{"Id": 1, "PrematchBooster": "Fan"}]})", "prestart_boosters_settings: $.List[0].Tutorial"},
        {R"({"List": [{"Id": 1, "PrematchBooster": "Fans", "Tutorial": 1}]})",
         "prestart_boosters_settings: $.List[0].PrematchBooster"},
        {R"({"List": [], "ReminderAccess": {"Type": "Nope"}})", "prestart_boosters_settings: $.ReminderAccess"},
    };
    for (const auto& [text, where] : cases) {
        try {
            Game::PrestartBoosters().ReadSettings(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    }
}

} // namespace
