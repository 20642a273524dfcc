/*
 * Checks boosters from their settings to their saved state: when one is free, how adding and using
 * it change its counts, what the stock is worth in coins, and which about popup opens. Each test
 * starts from a freshly built game with the same three boosters read into it. Access conditions
 * look at the number of completed levels, which two of the tests replace with a fake source. Free
 * flags are set for a level before boosters are used on it, and the saved states must come back
 * unchanged in a rebuilt game.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/access/fake_access_sources.h"
#include "core/game.h"
#include "economy/boosters_manager.h"
#include "economy/timestamps_manager.h"
#include "economy_fixture.h"
#include "popups/shop/about_booster_popup.h"
#include "support/log_capture.h"
#include "ui/popups/popups_manager.h"

using peaks::BoosterId;
using peaks::Game;

namespace {

// Undo unlocks after level 9 and costs 900; the joker is always there and costs 1500; the extra
// cards carry no conditions at all.
constexpr const char* kSettings = R"({"List": [
  {"Id": 1, "Title": "Booster_Undo", "Desc": "Booster_Undo_Info",
   "Buying": {"Price": {"Type": "Coins", "Count": 900}, "Reward": {"Items": [{"Type": "Booster", "Count": 1, "Id": "Undo"}]}},
   "Access": {"Type": "LevelsCompleted", "Min": "9"},
   "AboutPopup": {"Type": "NotHasTimestamp", "Id": "BoosterUndo"}, "Tutorial": "BoosterUndo"},
  {"Id": 2, "Title": "Booster_Joker",
   "Buying": {"Price": {"Type": "Coins", "Count": 1500}, "Reward": {"Items": [{"Type": "Booster", "Count": 1, "Id": "Joker"}]}},
   "Access": {"Type": "True"}},
  {"Id": 3, "Title": "Booster_AdditionalCard"}]})";

class Boosters : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Must follow the base SetUp(), which rebuilds the game; settings read earlier would go to
        // the previous registry.
        Game::Boosters().Settings.Read(kSettings);
    }
    peaks::BoostersManager& boosters() { return Game::Boosters(); }
};

// A booster is free on a level only if it is still locked and that level equals the Min of its
// condition. With 5 levels completed Undo is free at level 9 but not at 10; with 9 completed it is
// unlocked, and level 9 is no longer free either.
TEST_F(Boosters, ALockedBoosterIsFreeOnlyOnTheLevelThatIntroducesIt) {
    peaks::FakeAccessSources world;
    const auto& undo = *boosters().Settings.Find(BoosterId::Undo);
    world.levels_completed = 5; // locked
    EXPECT_TRUE(undo.IsFreeAtLevel(9));
    EXPECT_FALSE(undo.IsFreeAtLevel(10));
    world.levels_completed = 9; // unlocked
    EXPECT_FALSE(undo.IsFreeAtLevel(9));
    EXPECT_EQ(undo.Tutorial, 20) << "named by its member name";
    // No condition: unlocked, so never free, and its about popup is never due.
    const auto& extra = *boosters().Settings.Find(BoosterId::AdditionalCard);
    EXPECT_TRUE(extra.IsUnlocked());
    EXPECT_FALSE(extra.IsFreeAtLevel(1));
    EXPECT_FALSE(extra.IsAboutPopupDue());
}

TEST_F(Boosters, PurchasesUsesAndTheStoredForm) {
    // Level 20 is not the level that introduces Undo, so the uses below are paid from stock.
    boosters().SetFreeBoostersFlags(20);
    boosters().ClearUsageCount();
    test::EventCount events;
    // The listener is added after the flags and usage counts are prepared, so events.count covers
    // only the changes below.
    boosters().OnChangeListeners.Add(&events, &test::EventCount::On);

    boosters().Add(BoosterId::Joker, 1);
    boosters().Add(BoosterId::Joker, 1);
    boosters().Add(BoosterId::Joker, -1);
    EXPECT_EQ(boosters().GetBuyCountOnCurrentLevel(BoosterId::Joker), 3) << "every Add counts, whatever its sign";
    boosters().Add(BoosterId::Undo, 2);
    boosters().UseOne(BoosterId::Undo);
    boosters().UseOne(BoosterId::Joker);
    boosters().UseOne(BoosterId::Joker);
    EXPECT_EQ(boosters().GetTotalUsedCountOnLastLevel(), 3);
    // Four calls to Add and three to UseOne give seven events; the second joker use raises one
    // too, although no joker was left.
    EXPECT_EQ(events.count, 7);
    // 1 undo at 900 and no joker left.
    EXPECT_EQ(boosters().CalcAllCountsInCoins(), 900);
    boosters().SetCount(BoosterId::Joker, 1);
    boosters().SetCount(BoosterId::Undo, 2);
    // One joker at 1500 and two undos at 900 each make 3300.
    EXPECT_EQ(boosters().GetCountInCoins(), 3300);

    boosters().SetCount(BoosterId::Undo, 1);
    // The joker comes first because it was touched first, not because of its id. It was used twice
    // with one in stock, so the count stops at 0 and SetCount then makes it 1. The buy count is
    // not part of the stored form.
    EXPECT_EQ(engine::json::Write(boosters().GetStates()),
              R"({"2":{"count":1,"num_used":2,"num_used_on_current_level":2},)"
              R"("1":{"count":1,"num_used":1,"num_used_on_current_level":1}})");

    // The next level starts its own counts.
    boosters().ClearUsageCount();
    EXPECT_EQ(boosters().GetBuyCountOnCurrentLevel(BoosterId::Joker), 0);
    EXPECT_EQ(boosters().GetTotalUsedCountOnLastLevel(), 0);
    // The lifetime use count is not cleared with the counts of the level.
    EXPECT_EQ(boosters().GetNumUsed(BoosterId::Joker), 2);
}

TEST_F(Boosters, UsingWithoutStockOrForFree) {
    peaks::FakeAccessSources world;
    world.levels_completed = 5;
    boosters().SetFreeBoostersFlags(9); // undo is introduced here
    // A free use takes nothing from the stock, which stays at 0, but it is counted as a use on
    // this level.
    boosters().UseOne(BoosterId::Undo);
    EXPECT_EQ(boosters().GetCount(BoosterId::Undo), 0);
    EXPECT_EQ(boosters().GetUsedCountOnLastLevel(BoosterId::Undo), 1);

    test::LogCapture log;
    // The joker is unlocked and therefore not free, so a use with nothing in stock is logged; the
    // count must not drop below 0.
    boosters().UseOne(BoosterId::Joker);
    EXPECT_TRUE(log.Contains("Using booster Booster_Joker without count"));
    EXPECT_EQ(boosters().GetCount(BoosterId::Joker), 0);
    EXPECT_EQ(boosters().GetNumUsed(BoosterId::Joker), 1) << "the use still counts";

    EXPECT_THROW(boosters().UseOne(BoosterId::None), std::logic_error) << "flags exist only for configured boosters";
}

// Closing the popup stamps the time (the popups' own tests); here the manager picks the booster.
TEST_F(Boosters, TheAboutPopupOpensForTheFirstDueBooster) {
    EXPECT_TRUE(boosters().TryOpenAboutBoosterPopup(nullptr));
    auto* popup = dynamic_cast<peaks::AboutBoosterPopup*>(Game::Popups().Top());
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Settings, nullptr);
    EXPECT_EQ(popup->Settings->Id, BoosterId::Undo);
    // Saving the showing writes the BoosterUndo timestamp. The NotHasTimestamp condition then
    // fails, and since the other two boosters have no about popup, the second attempt finds
    // nothing to open.
    popup->Settings->SaveShowingAboutPopup();
    EXPECT_EQ(Game::Timestamps().Get(peaks::TimestampId::BoosterUndo), Now());
    EXPECT_FALSE(boosters().TryOpenAboutBoosterPopup(nullptr)) << "nothing else is due";
}

TEST_F(Boosters, StatesSurviveASaveAndALoad) {
    boosters().Add(BoosterId::Joker, 4);
    boosters().SetFreeBoostersFlags(30);
    // Leaves 3 jokers and one use, so the comparison below covers a stock and usage counts that
    // are not zero.
    boosters().UseOne(BoosterId::Joker);
    const auto saved = boosters().GetStates();
    Rebuild();
    Game::Boosters().ReadStates(&saved);
    EXPECT_EQ(engine::json::Write(Game::Boosters().GetStates()), engine::json::Write(saved));

    // Reading replaces the whole state instead of merging into it. The joker's entry has the wrong
    // type and falls back to 0 rather than keeping its 3, while an entry that holds only a count
    // is accepted.
    engine::json::object odd{{"2", "not a dictionary"}, {"3", {{"count", 2}}}};
    Game::Boosters().ReadStates(&odd);
    EXPECT_EQ(Game::Boosters().GetCount(BoosterId::Joker), 0);
    EXPECT_EQ(Game::Boosters().GetCount(BoosterId::AdditionalCard), 2);
    Game::Boosters().ReadStates(nullptr);
    EXPECT_EQ(Game::Boosters().States.Items.Size(), 0u);
}

// The four texts hold a repeated id, an unknown condition type, a string where a number belongs
// and an unknown tutorial name. Each must raise an error whose text gives the settings name and
// the path to the field, with list positions counted from 0.
TEST_F(Boosters, BadSettingsNameTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"List": [{"Id": 1}, {"Id": 1}]})", "boosters_settings: $.List[1].Id"},
        {R"({"List": [{"Id": 1, "Access": {"Type": "NoSuchCondition"}}]})", "boosters_settings: $.List[0].Access"},
        {R"({"List": [{"Id": "one"}]})", "boosters_settings: $.List[0].Id"},
        {R"({"List": [{"Id": 1, "Tutorial": "Outro"}]})", "boosters_settings: $.List[0].Tutorial"},
    };
    for (const auto& [text, where] : cases) {
        // A new dictionary for each text, so that nothing read in one case can cause the error of
        // the next.
        peaks::BoostersSettingsDict dict;
        try {
            dict.Read(text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << text;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    }
}

} // namespace
