/*
 * Checks what the statistics classes for the outside services report, by calling them and
 * comparing the lines that a fake of those services writes down. The calls end up in one list, so
 * the comparison covers the service, the parameters and their order together. Some classes hold
 * reports back until Init, so a test calls it where it wants them through and clears the list
 * afterwards. The last test leaves the fake aside and looks at the files written by the local
 * defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "content/purchases/purchase.h"
#include "content/statistics/apps_flyer_statistics.h"
#include "content/statistics/dev_to_dev_statistics.h"
#include "content/statistics/facebook_manager.h"
#include "content/statistics/fake_analytics.h"
#include "content/statistics/firebase_statistics.h"
#include "content/statistics/player_state.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/statistics_fixture.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"

namespace {

using ::testing::ElementsAre;

class SinksTest : public test::StatisticsTest {
protected:
    // A member, so the fake is in place before a test body creates the classes that report to it.
    test::FakeAnalytics analytics_;
};

TEST_F(SinksTest, EachCallSendsWhatItsServiceExpects) {
    peaks::FirebaseStatistics firebase;
    peaks::AppsFlyerStatistics apps_flyer;
    peaks::FacebookManager facebook;
    // Without Init the attribution reports below would be dropped. Clear then removes whatever
    // Init itself recorded.
    apps_flyer.Init();
    analytics_.Clear();
    // A case lists the complete output of one call, in order. An empty list means that the call
    // must report nothing, as a social win on level 5 does.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    // The cases share their objects, so their order matters: the first ActivateApp also
    // initializes the service, the second only activates it. The fake also shows types, with text
    // in quotes and suffixes on some numbers, so 4L would not match 4.
    const Case cases[] = {
        {"login", [&] { firebase.TrackStartSession(); }, {"predefined login "}},
        {"app open", [&] { firebase.TrackAppOpen(); }, {"predefined app_open "}},
        {"level start", [&] { firebase.TrackStartLevel(4); }, {"predefined level_start level_name=4L"}},
        {"level lost", [&] { firebase.TrackLoseLevel(4); }, {"predefined level_end level_name=4L success=0L"}},
        {"spend",
         [&] { firebase.TrackSpendInAppCurrency("Coins", "Lives", 90); },
         {"predefined spend_virtual_currency item_name='Lives' virtual_currency_name='Coins' value=90L"}},
        {"lost level", [&] { apps_flyer.LevelLose(7); }, {"attribution Progress Level=7 Status=lose"}},
        {"first level won",
         [&] { apps_flyer.LevelWin(1, "level_1"); },
         {"attribution af_level_achieved af_level=level_1", "attribution Progress Level=1 Status=win"}},
        {"soft payment",
         [&] { facebook.TrackSoftPayment("Moves", 40); },
         {"social fb_mobile_spent_credits 40 mygame_purchased_item=Moves"}},
        {"first level, social",
         [&] { facebook.TrackWinLevel(1); },
         {"social level_one_achieved -1 ", "social level_one_achieved_new -1 "}},
        {"other level, social", [&] { facebook.TrackWinLevel(5); }, {}},
        {"activation", [&] { facebook.ActivateApp(); }, {"social Initialize", "social ActivateApp"}},
        {"return from a pause", [&] { facebook.ActivateApp(); }, {"social ActivateApp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so a line left by one cannot satisfy or spoil the next.
        analytics_.Clear();
        c.call();
        EXPECT_EQ(analytics_.Calls, c.sent);
    }
}

TEST_F(SinksTest, AttributionDropsReportsBeforeItStartsExceptTheFirstPayment) {
    peaks::AppsFlyerStatistics apps_flyer;
    apps_flyer.LevelLose(3);
    apps_flyer.TrackRealPayment(peaks::Purchase{.Name = "p", .Price = 1});
    apps_flyer.TrackFirstPayment();
    // Three reports before Init leave a single line: the lost level and the payment are dropped,
    // the first payment goes through.
    EXPECT_THAT(analytics_.Calls, ElementsAre("attribution Unique_PU "));
}

TEST_F(SinksTest, AnalyticsEventsCarryTheirParametersInOrder) {
    peaks::SolitaireStatistics solitaire;
    peaks::DevToDevStatistics dev_to_dev(solitaire);
    peaks::PlayerState snapshot;
    snapshot.CurrentMetaLevel = 9;
    snapshot.LivesInfinite = 300;
    snapshot.LivesCount = 5;
    dev_to_dev.TrackSales("Autumn", "Open", 2, 4, 9, 3600);
    // The flag arrives as the number 1, and the float as a double, shown as 2.5d.
    dev_to_dev.TrackDialogueFinish(17, 2.5f, true, 9);
    dev_to_dev.TrackInterfacesEvent("ShopPopup", "Close", 4, 9);
    // Inactive until Init: tutorial steps and rewards wait for the service.
    dev_to_dev.TrackIntroSkip();
    // This reward leaves no line, and neither does the skipped intro above; the three events
    // before them need no Init.
    dev_to_dev.TrackGetReward("Coins", "Shop", 5, 5, false, 9, nullptr);
    EXPECT_THAT(analytics_.Calls,
                ElementsAre("product Sales Title='Autumn' Status='Open' StartNumber=2 SessionNum=4 CurrentLevel=9 "
                            "TimeUntilFinish=3600L",
                            "product DialogueFinish DialogueId=17 TimeSpent=2.5d Skipped=1 CurrentLevel=9",
                            "product Interfaces Interface='ShopPopup' Status='Close' SessionNum=4 CurrentLevel=9"));
    // With endless lives running, the result is their remaining amount as a negative number, -300,
    // and the count of 5 is ignored.
    EXPECT_EQ(snapshot.GetLives(), -300);
    dev_to_dev.Init();
    analytics_.Clear();
    // The same call that was dropped before Init now reports tutorial step 0; the start of the
    // cartoon is step -1.
    dev_to_dev.TrackIntroSkip();
    dev_to_dev.TrackStartIntroCartoon();
    EXPECT_THAT(analytics_.Calls, ElementsAre("product Tutorial 0", "product Tutorial -1"));
}

TEST_F(SinksTest, LocalDefaultsKeepBoundedFilesInTheAnalyticsFolder) {
    // Puts the local defaults back in place of the fake that the fixture installed.
    engine::analytics::Analytics::ResetAll();
    engine::analytics::Analytics::SetFolder(Folder());
    auto& product = engine::analytics::Analytics::Product();
    const std::string name(200, 'x');
    // Enough calls to overflow one file by the names alone: rounding down loses less than 200
    // bytes, while the ten extra calls add 2000.
    const size_t calls = engine::analytics::Analytics::kMaxFileBytes / name.size() + 10;
    for (size_t i = 0; i < calls; ++i) product.CustomEvent(name, {{"n", int32_t{1}}});
    engine::analytics::Analytics::Crash().Set("Uid", "42");
    auto current = engine::files::ReadText(Folder() + "/product_analytics.jsonl");
    // When the file is full it continues under the .old name, and a new one is begun.
    auto older = engine::files::ReadText(Folder() + "/product_analytics.jsonl.old");
    ASSERT_TRUE(current && older);
    EXPECT_LE(older->size(), engine::analytics::Analytics::kMaxFileBytes);
    // rfind from position 0 tests for a prefix: the new file begins with a whole record, not with
    // the rest of one.
    EXPECT_EQ(current->rfind(R"({"call":"CustomEvent","name":")", 0), 0u);
    // The crash metadata may still be on its way to the disk, so pending writes have to finish
    // before it is read.
    engine::files::FinishWrites();
    EXPECT_EQ(engine::files::ReadText(Folder() + "/crash_metadata.json"), R"({"Uid":"42"})");
    // The folder is a setting of the whole process, so this test's path must not stay in it for
    // later tests.
    engine::analytics::Analytics::SetFolder("");
}

} // namespace
