/*
 * Follows sales through their whole life: start by trigger, popup, purchase, end, cooldown,
 * restart and saved state. SaleRecord writes the settings, and UseSales puts them into the global
 * resource dictionary and runs the manager's Init. The tests then send triggers, move the clock
 * with Pass and buy with Buy. Location and number of arrivals come from the fake sources in
 * world_, and analytics reports are gathered in reports_. Tests of saved state call Rebuild for a
 * new Game, read the states and then run Init, which finds the settings still in the dictionary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>

#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/access/fake_access_sources.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "economy/coins_manager.h"
#include "economy/sale_kinds.h"
#include "economy/sales_manager.h"
#include "economy_fixture.h"
#include "engine/services/analytics.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "locations/distributor.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/sale_popups.h"
#include "support/log_capture.h"
#include "ui/loot_effects_manager.h"
#include "ui/popups/popups_manager.h"

using peaks::Game;
using peaks::SaleTriggerType;

namespace {

// A pack that costs nothing and gives 100 coins: a purchase completes at once, and the coins tell
// how many purchases went through.
constexpr const char* kFreePack = R"({"Id": 1, "Buying": {"Price": {"Type": "Free"},
                                     "Reward": {"Items": [{"Type": "Coins", "Count": 100}]}}})";

// One sale record of a kind, with its rules.
std::string SaleRecord(const std::string& type, int id, const std::string& rules,
                       const std::string& packs = kFreePack) {
    // The type also goes into the prefab's name, and the id into the sale's name: id 3 is called
    // S3, the title its reports carry. Rules must not be empty, as commas stand on both sides of
    // it. It is written after the default StartTriggers, so a test that repeats this key in its
    // rules replaces the default with its own triggers.
    return R"({"Type": ")" + type + R"(", "Name": "S)" + std::to_string(id) + R"(", "Id": )" + std::to_string(id) +
           R"(, "UI": {"Popup": {"PrefabName": "Sale)" + type + R"(Popup"}}, "StartTriggers": ["OnMapEnter"], )" +
           rules + R"(, "Options": [{"Id": 1, "Packs": [)" + packs + "]}]}";
}

// Keeps the sale reports (title and status) that reach the product analytics.
class SaleReports : public engine::analytics::ProductAnalytics {
public:
    using Reports = std::vector<std::pair<std::string, std::string>>;
    explicit SaleReports(Reports& reports) : reports_(reports) {}
    void CustomEvent(const std::string& name, const engine::analytics::Params& params) override {
        // Other custom events are dropped, so a test can compare the whole list of reports.
        if (name != "Sales") return;
        std::string title, status;
        for (const auto& [key, value] : params) {
            // std::get throws when the value holds another type, so a title that is not a string
            // cannot pass as an empty one.
            if (key == "Title") title = std::get<std::string>(value);
            if (key == "Status") status = std::get<std::string>(value);
        }
        reports_.emplace_back(title, status);
    }
    void Initialize(const std::string&, const std::string&) override {}
    void SetLogEnabled(bool) override {}
    void StartSession() override {}
    void Tutorial(int32_t) override {}
    void RealPayment(const std::string&, double, const std::string&, const std::string&) override {}
    void InAppPurchase(const std::string&, const std::string&, int32_t, int32_t, const std::string&) override {}
    void CurrencyAccrual(int32_t, const std::string&, bool) override {}
    void LevelUp(int32_t, const engine::analytics::Amounts&) override {}
    void ProgressionStart(const std::string&) override {}
    void ProgressionEnd(const std::string&, bool, int32_t, const engine::analytics::Amounts&,
                        const engine::analytics::Amounts&) override {}
    void SetUserProperty(const std::string&, const engine::analytics::Value&) override {}
    void IncrementUserProperty(const std::string&, double) override {}

private:
    // The list belongs to the fixture while this object belongs to Analytics. The list has to
    // outlive it, which is why TearDown removes the product before the fixture's members are
    // destroyed.
    Reports& reports_;
};

class Sales : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // No sale starts in the first session, so the tests run in the second. A test that sends
        // triggers to a Game made by Rebuild would have to set this again.
        Game::Player().SessionNum = 2;
        engine::Services::Network().SetOverride(true);
        Game::Purchases().InitComplete(true);
        world_.current_location = peaks::LocationId::Au18;
        // The second arrival, because on the first one sales do not open popups by themselves.
        world_.enter_counts[peaks::LocationId::Au18] = 2;
        // The counter is reached through a static call and does not belong to one Game, so it is
        // zeroed before and after each test.
        peaks::RewardPopup::OpenCount() = 0;
        engine::analytics::Analytics::SetProduct(std::make_unique<SaleReports>(reports_));
    }
    void TearDown() override {
        engine::analytics::Analytics::SetProduct(nullptr);
        // The dictionary is not part of the Game either, and would hand these records on to the
        // next test.
        for (const char* id : {"SalesListsContainer", "SalesT"}) peaks::Res::ScriptableObjects().Remove(id);
        peaks::RewardPopup::OpenCount() = 0;
        EconomyFixture::TearDown();
    }
    static void AddAsset(const std::string& id, const std::string& json) {
        // Removing the id first lets a test install other records under the same name halfway
        // through.
        peaks::Res::ScriptableObjects().Remove(id);
        peaks::Res::ScriptableObjects().Add(
            id, std::make_shared<const peaks::ResSettingsAsset>(peaks::ResSettingsAsset{id, json}));
    }
    void UseSales(const std::string& records) {
        // The settings have two levels: the container names the list asset SalesT, and that asset
        // holds the sale records. Init comes last because it reads both. A second call within a
        // test replaces the sales with the new records.
        AddAsset("SalesListsContainer", R"({"List": [{"List": "SalesT"}]})");
        AddAsset("SalesT", R"({"List": [)" + records + "]}");
        Game::Sales().Init();
    }
    peaks::SalesManager& sales() { return Game::Sales(); }
    // Find returns null for an id that is not among the records, so ask only for listed ones. Do
    // not keep the reference across UseSales or Rebuild, which make new sales.
    peaks::Sale& sale(int id) { return *sales().Find(id); }
    // The pack stands before the option here so that tests can leave the option out, while
    // TryBuyPack takes the option first.
    void Buy(int sale_id, int pack_id = 1, int option_id = 1) {
        sales().TryBuyPack(sale_id, option_id, pack_id, nullptr);
    }
    // The sale popup counted open last, by its template; one at most is open in these tests.
    static std::vector<std::string> Popups() {
        peaks::Popup* top = Game::Popups().Top();
        if (!top) return {};
        return {top->Name};
    }
    // Closes the popup on top as its black screen would, and lets it go.
    static void CloseLast() {
        // A popup that is not a sale's is left open, since the cast gives null for it. The 30
        // frames give the closing time to finish, so that the next look at the top popup does not
        // find this one.
        if (auto* popup = dynamic_cast<peaks::SalePopup*>(Game::Popups().Top())) popup->CloseByButton();
        Frames(30);
    }

    // Belongs to the fixture and not to the Game, so the location and the arrival counts last
    // through a Rebuild.
    peaks::FakeAccessSources world_;
    SaleReports::Reports reports_;
};

TEST_F(Sales, TheFirstSessionStartsNothingAndTheFirstArrivalOpensNothing) {
    UseSales(SaleRecord("NovicePack", 1, R"("Duration": 100, "UseLimit": 1)"));
    Game::Player().SessionNum = 1;
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_FALSE(sale(1).Started());

    // Nothing but the session number differs between the two triggers, so it alone decides whether
    // the sale starts.
    Game::Player().SessionNum = 2;
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(1).IsActive());
    world_.enter_counts[peaks::LocationId::Au18] = 1;
    EXPECT_FALSE(sales().TryShowPopup()) << "no popup greets the first arrival";
    world_.enter_counts[peaks::LocationId::Au18] = 2;
    EXPECT_TRUE(sales().TryShowPopup());
    EXPECT_EQ(Popups(), std::vector<std::string>{"SaleNovicePopup"});
    EXPECT_FALSE(sales().TryShowPopup()) << "once a run";
    sales().ShowPopup(1);
    // The two refused attempts leave no report. AutoOpen comes from the TryShowPopup that
    // succeeded, and Open from the direct ShowPopup, which works although the popup was already
    // shown in this run.
    EXPECT_EQ(reports_, (SaleReports::Reports{{"S1", "Start"}, {"S1", "AutoOpen"}, {"S1", "Open"}}));
}

TEST_F(Sales, LeavingTheShopMakesPopupsPossibleOnTheFirstArrival) {
    UseSales(SaleRecord("SpecialOffer", 5, R"("Duration": 100, "UseLimit": -1, "StartTriggers": ["OnShopExit"])"));
    world_.enter_counts[peaks::LocationId::Au18] = 1;
    sales().StartByTrigger(SaleTriggerType::OnShopExit);
    // With an arrival count of 1 the popup would be refused, as in the test before. Starting on
    // the shop's exit sets this flag, which lifts that rule.
    EXPECT_TRUE(sales().ForceShowPopup);
    EXPECT_EQ(Game::Distributor().StartRequests, 1) << "a new special offer runs the distributor again";
    EXPECT_TRUE(sales().TryShowPopup());
    EXPECT_EQ(Popups(), std::vector<std::string>{"SaleSpecialOfferPopup"});
}

TEST_F(Sales, ATimedSaleEndsAtItsEndTimeAndRestartsAfterItsCooldown) {
    // Both sales last 100 and start together. They differ in the cooldown: 0 forbids a restart and
    // does not mean an immediate one, while 50 allows it once 50 have passed since the end.
    UseSales(SaleRecord("NovicePack", 1, R"("Duration": 100, "UseLimit": 1, "Cooldown": 0)") + "," +
             SaleRecord("OneDaySale", 3, R"("Duration": 100, "UseLimit": -1, "Cooldown": 50)"));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    const int64_t start = Now();
    // At 99 of 100 there is 1 left, and at exactly 100 the sale is no longer active, so the end
    // time itself is not part of the run.
    Pass(99);
    EXPECT_EQ(sales().GetRemainingTime(3), 1);
    Pass(1);
    EXPECT_FALSE(sale(3).IsActive()) << "expired";
    // Running out and being finished are two things. IsActive follows the clock, while Finished is
    // set when the next trigger reaches the sale.
    EXPECT_FALSE(sale(3).Finished());
    Pass(500); // the game was closed meanwhile
    // The clock now stands at start + 600. This one trigger first closes the run as of start + 100
    // and then, as 500 is more than the cooldown of 50, starts the next.
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(1).Finished()) << "no cooldown: never again";
    EXPECT_EQ(sale(1).FinishedTime, start + 100) << "finished at the end of its time";
    EXPECT_TRUE(sale(3).IsActive()) << "the same trigger restarted it";
    EXPECT_EQ(sale(3).StartCount, 2);
    EXPECT_EQ(sale(3).StartedTime, Now());
    // The two reports are the first starts, one for each sale.
    EXPECT_EQ(reports_.size(), 2u) << "a restart sends no report";
}

TEST_F(Sales, UseLimitsEndARunAndForbidRestarts) {
    // Sale 3 ends with its third purchase. The limit of 0 on sale 4 does not forbid buying: its
    // first purchase goes through and ends it.
    UseSales(SaleRecord("OneDaySale", 3, R"("Duration": 1000, "UseLimit": 3, "Cooldown": 10)") + "," +
             SaleRecord("NovicePack", 4, R"("Duration": 1000, "UseLimit": 0, "Cooldown": 10)"));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    const int coins = Game::Coins().Count();
    Buy(3);
    Buy(3);
    EXPECT_FALSE(sale(3).Finished());
    Buy(3);
    EXPECT_TRUE(sale(3).Finished());
    EXPECT_TRUE(sale(3).LastPackBought);
    EXPECT_EQ(Game::Coins().Count(), coins + 300) << "each purchase grants its reward";
    EXPECT_EQ(std::count(reports_.begin(), reports_.end(), std::pair<std::string, std::string>{"S3", "Payment"}), 3);
    Buy(4);
    EXPECT_TRUE(sale(4).Finished());
    // Ten times the cooldown has passed, and the duration of 1000 has not, so it is the used-up
    // limit that keeps both sales finished.
    Pass(100);
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(3).Finished());
    EXPECT_TRUE(sale(4).Finished());
    bool answered = false;
    struct Answer : engine::Object {
        bool* answered;
        void On(bool, std::shared_ptr<peaks::Reward>) { *answered = true; }
    } answer;
    answer.answered = &answered;
    // The refusal is silent: the callback is not run even with false, so a caller cannot wait for
    // it to learn that the sale was over.
    sales().TryBuyPack(3, 1, 1, {&answer, &Answer::On});
    EXPECT_FALSE(answered) << "a finished sale sells nothing";
}

TEST_F(Sales, ATripleOfferSellsItsThreePacksInOrder) {
    // Packs 1 and 3 are free and pack 2 costs 10 coins. The first gives a single coin, too little
    // for the second until the test adds 10.
    const std::string packs =
        R"({"Id": 1, "Buying": {"Price": {"Type": "Free"}, "Reward": {"Items": [{"Type": "Coins", "Count": 1}]}}},
        {"Id": 2, "Buying": {"Price": {"Type": "Coins", "Count": 10}, "Reward": {"Items": [{"Type": "Coins", "Count": 50}]}}},
        {"Id": 3, "Buying": {"Price": {"Type": "Free"}, "Reward": {"Items": [{"Type": "Coins", "Count": 1}]}}})";
    UseSales(SaleRecord("Triple", 4, R"("Duration": 1000, "UseLimit": -1, "Cooldown": 10)", packs));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    // The cast relies on the record's type being Triple. The same object goes through the finish
    // and the restart below, so the reference stays good to the end of the test.
    auto& triple = static_cast<peaks::SaleTriple&>(sale(4));
    EXPECT_EQ(triple.CurrentPackId, 1);
    Buy(4, 1);
    EXPECT_TRUE(triple.IsCurrentPackIsFree());
    EXPECT_TRUE(triple.IsUsedPack(1));
    EXPECT_TRUE(triple.IsCurrentPack(2));
    EXPECT_FALSE(sales().CanBuyPack(4, 1, 2)) << "no coins yet";
    Game::Coins().Add(10);
    Buy(4, 2);
    EXPECT_FALSE(triple.IsCurrentPackIsFree());
    EXPECT_FALSE(triple.Finished());
    sales().ShowPopup(4);
    auto* popup = dynamic_cast<peaks::SaleTriplePopup*>(Game::Popups().Top());
    ASSERT_NE(popup, nullptr);
    // The popup is opened after two purchases and stands at the third pack, so it takes its
    // position from the sale and does not begin at the first.
    EXPECT_EQ(popup->CurrentPackId, 3);
    Buy(4, 3);
    // Buying the last pack ends the run, although the duration of 1000 has not passed.
    EXPECT_TRUE(triple.Finished());
    Pass(20);
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_EQ(triple.CurrentPackId, 1) << "a restart offers the first pack again";
}

TEST_F(Sales, TwoCooldownKindsWaitLongerAfterARunWithoutAPurchase) {
    UseSales(
        SaleRecord("SpecialOffer", 5, R"("Duration": 100, "UseLimit": -1, "Cooldown": 10, "NotBoughtCooldown": 500)"));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    ASSERT_TRUE(sales().TryShowPopup());
    // One purchase finishes a special offer, although its UseLimit is -1.
    Buy(5);
    EXPECT_TRUE(sale(5).Finished());
    EXPECT_TRUE(sales().CanShowPopup(5) == false && sales().ShownPopupsInSession.empty())
        << "finishing forgets that its popup was shown";
    // Exactly the short cooldown: a wait equal to it is enough for the restart.
    Pass(10);
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(5).IsActive()) << "bought: the short cooldown";
    EXPECT_TRUE(sales().TryShowPopup()) << "its popup may open again in this run";

    Pass(100); // ends unbought
    // This trigger only closes the run that has just run out. Nothing of the 500 has passed at its
    // end, so the sale cannot start again yet.
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(5).Finished());
    // The longer wait is counted from the end of the run: after 499 the trigger changes nothing,
    // and one more lets the sale start.
    Pass(499);
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(5).Finished());
    Pass(1);
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(5).IsActive());
}

TEST_F(Sales, TheLifebuoyStandsBetweenTheExitButtonAndThePreLosePopup) {
    UseSales(SaleRecord("Lifebuoy", 6, R"("Duration": 300, "UseLimit": -1, "Cooldown": 1000, "NotBoughtCooldown": 100,
                                           "StartTriggers": ["OnLevelExit"], "ActionsTriggers": ["OnLevelExit"])"));
    // Counts how often the player is let through to the next step, so that a continuation that is
    // lost or run twice shows.
    struct PreLose : engine::Object {
        int opened = 0;
        void Open() { ++opened; }
    } pre_lose;
    // Start comes before the actions, since a lifebuoy has to be running before it can take over
    // the way on. The continuation travels in a std::any, which keeps the exact type, so it must
    // be wrapped as Sale::Action and not as a bare pointer pair. True means that the lifebuoy runs
    // the continuation itself, either when its popup closes or at once while it cools down.
    auto exit = [&] {
        sales().StartByTrigger(SaleTriggerType::OnLevelExit);
        return sales().DoTriggersActions(SaleTriggerType::OnLevelExit,
                                         {std::any(peaks::Sale::Action(&pre_lose, &PreLose::Open))});
    };
    EXPECT_TRUE(exit()) << "the exit's way on is in the lifebuoy's hands";
    EXPECT_FALSE(sale(6).HasTimer());
    // Without the popups' content its popup leaves at once, and the player goes on.
    ASSERT_EQ(Popups(), std::vector<std::string>{"SaleLifebuoyPopup"});
    CloseLast();
    EXPECT_EQ(pre_lose.opened, 1);
    // The duration of 300 plays no part: the sale has no timer, and its run ends with the popup.
    EXPECT_TRUE(sale(6).Finished()) << "it lasts while its popup is open";
    EXPECT_EQ(sale(6).FinishedTime, Now());

    Pass(50);
    exit(); // cooling down: straight on
    EXPECT_EQ(pre_lose.opened, 2);
    EXPECT_TRUE(Popups().empty());
    // 50 + 50 reaches the NotBoughtCooldown of 100, which applies because nothing was bought. The
    // Cooldown of 1000 would still hold the popup back.
    Pass(50);
    exit();
    EXPECT_EQ(Popups(), std::vector<std::string>{"SaleLifebuoyPopup"});
    CloseLast();

    // Sales without a lifebuoy leave the exit to go on by itself.
    UseSales(SaleRecord("NovicePack", 1, R"("Duration": 300, "UseLimit": 1, "Cooldown": 0)"));
    EXPECT_FALSE(exit());
    // Still 3: one from each of the two closed popups and one from the exit during the cooldown.
    // With false the caller has to run the continuation itself.
    EXPECT_EQ(pre_lose.opened, 3);
}

TEST_F(Sales, ThePiggyBankCollectsFillsAndStartsItsCountdownOnTheMap) {
    const std::string pack =
        R"({"Id": 1, "Buying": {"Price": {"Type": "Free"}, "Reward": {"Items": [{"Type": "Coins", "Count": 100}]}}})";
    UseSales(SaleRecord("Safe", 2, R"("Multiplier": 2, "Duration": 50, "UseLimit": -1, "Cooldown": 10,
                                       "ActionsTriggers": ["OnWinLevel"])",
                        pack));
    auto& bank = static_cast<peaks::SaleSafe&>(sale(2));
    // The amount is passed as int32_t because std::any keeps the exact type, and a reader asking
    // for another integer type would not get it.
    sales().DoTriggersActions(SaleTriggerType::OnWinLevel, {std::any(int32_t{30})});
    EXPECT_EQ(bank.CoinsCount, 0) << "a bank not started collects nothing";

    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    // The target equals the 100 coins that the bank's pack gives.
    EXPECT_EQ(bank.TargetCoins, 100);
    EXPECT_FALSE(bank.Marked());
    EXPECT_EQ(bank.GetIconPrefab(), "SaleSafeInProgressIcon");
    // While the bank is collecting there is no countdown, and -1 stands for that.
    EXPECT_EQ(bank.GetRemainingTime(Now()), -1);
    sales().DoTriggersActions(SaleTriggerType::OnWinLevel, {std::any(int32_t{30})});
    // 30 coins won times the Multiplier of 2.
    EXPECT_EQ(bank.CoinsCount, 60);
    EXPECT_EQ(Game::LootEffects().Effects.size(), 1u);
    bank.OnIconAppear();
    EXPECT_EQ(bank.StartTimerTime, 0) << "not full yet";
    // 20 times 2 adds 40 to the 60, which makes exactly the target of 100. From here on the bank
    // is full, and what holds the countdown back below is the arrival count.
    sales().DoTriggersActions(SaleTriggerType::OnWinLevel, {std::any(int32_t{20})});
    world_.enter_counts[peaks::LocationId::Au18] = 1;
    bank.OnIconAppear();
    EXPECT_EQ(bank.StartTimerTime, 0) << "not on the first arrival";
    // Twenty times the duration of 50 goes by and the bank stays active, since its time runs from
    // StartTimerTime, which is still 0.
    Pass(1000);
    EXPECT_TRUE(bank.IsActive()) << "collecting has no time limit";
    world_.enter_counts[peaks::LocationId::Au18] = 2;
    // The countdown needs three things together: a full bank, an arrival after the first, and the
    // icon appearing on the map. This call also opens the popup of the full bank.
    bank.OnIconAppear();
    EXPECT_EQ(bank.StartTimerTime, Now());
    EXPECT_EQ(Popups(), std::vector<std::string>{"SaleSafeFullPopup"});
    EXPECT_EQ(bank.GetIconTexture(), "sale_safe_full_icon");
    // The whole duration is left, although far more time has passed since the sale itself started.
    EXPECT_EQ(bank.GetRemainingTime(Now()), 50);

    Buy(2);
    EXPECT_TRUE(bank.Finished());
    EXPECT_EQ(bank.CoinsCount, 0);
    // No time has passed since the purchase, so the Cooldown of 10 does not delay a bank that was
    // bought.
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(bank.IsActive()) << "bought: it starts again at the next trigger, empty";
    EXPECT_EQ(bank.CoinsCount, 0);

    // A stored state without TargetCoins, under the sale's id as its key. The loaded bank then has
    // a target of 2000 and not the 100 of its pack.
    engine::json::object old{{"2", {{"started_time", Now()}, {"CoinsCount", 5}}}};
    Rebuild();
    Game::Player().SessionNum = 2;
    Game::Sales().ReadStates(&old);
    Game::Sales().Init();
    EXPECT_EQ(static_cast<peaks::SaleSafe&>(*Game::Sales().Find(2)).TargetCoins, 2000);
}

// An empty bank waits on the map: its popup opens by itself only once it holds coins, once, and
// the sales after it in the list still open in their turn.
TEST_F(Sales, AnEmptyPiggyBankDoesNotOpenByItself) {
    const std::string pack =
        R"({"Id": 1, "Buying": {"Price": {"Type": "Free"}, "Reward": {"Items": [{"Type": "Coins", "Count": 100}]}}})";
    // The bank stands first in the list, so the novice sale can open only if the search goes on
    // past a sale that has nothing to show.
    UseSales(SaleRecord("Safe", 2, R"("Duration": 50, "UseLimit": -1, "Cooldown": 10,
                                       "ActionsTriggers": ["OnWinLevel"])",
                        pack) +
             "," + SaleRecord("NovicePack", 1, R"("Duration": 100, "UseLimit": 1)"));
    auto& bank = static_cast<peaks::SaleSafe&>(sale(2));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    ASSERT_TRUE(bank.IsActive());
    EXPECT_TRUE(sales().TryShowPopup());
    EXPECT_EQ(Popups(), std::vector<std::string>{"SaleNovicePopup"}) << "the empty bank is passed over";
    CloseLast();
    // Two reasons meet here: the novice popup was already shown in this run, and the bank is still
    // empty.
    EXPECT_FALSE(sales().TryShowPopup());

    sales().ClearSaleShowPopup(2); // as in a new run
    sales().DoTriggersActions(SaleTriggerType::OnWinLevel, {std::any(int32_t{0})});
    EXPECT_FALSE(sales().TryShowPopup()) << "a level that won no coins leaves it empty";
    // This record has no Multiplier, and the coins won still reach the bank.
    sales().DoTriggersActions(SaleTriggerType::OnWinLevel, {std::any(int32_t{30})});
    EXPECT_TRUE(sales().TryShowPopup());
    EXPECT_EQ(Popups(), std::vector<std::string>{"SaleSafeEmptyPopup"});
    CloseLast();
    // Clearing the mark for this run is not enough here: the bank itself remembers that its popup
    // was opened since it began collecting.
    sales().ClearSaleShowPopup(2);
    EXPECT_FALSE(sales().TryShowPopup()) << "once since it started collecting";
}

TEST_F(Sales, StatesSurviveASaveAndALoadAndTheQueueRotates) {
    UseSales(SaleRecord("Triple", 4, R"("IsQueued": true, "Duration": 100, "UseLimit": -1)") + "," +
             SaleRecord("Safe", 2, R"("Duration": 100, "UseLimit": -1)") + "," +
             SaleRecord("Lifebuoy", 6, R"("Duration": 100, "UseLimit": -1)"));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    // The purchases bring the states away from their starting values, so that the round trip below
    // has progress to lose: the triple moves on to pack 2, and the bank is used.
    Buy(4);
    Buy(2);
    EXPECT_EQ(sales().CurrentSaleInQueue, "S4");
    EXPECT_EQ(sales().NextInQueueToStart(), "S4") << "the running queued sale";
    // Held by value, since the manager it came from is replaced in Rebuild.
    const auto saved = sales().GetStates();
    Rebuild();
    Game::Player().SessionNum = 2;
    // The states are read before Init, so that the sales Init sets up carry on from them and do
    // not begin anew.
    Game::Sales().ReadStates(&saved);
    Game::Sales().Init();
    // Both sides are compared as written text, so the order of the entries has to survive along
    // with their values.
    EXPECT_EQ(engine::json::Write(Game::Sales().GetStates()), engine::json::Write(saved));
    EXPECT_EQ(static_cast<peaks::SaleTriple&>(*Game::Sales().Find(4)).CurrentPackId, 2);

    Game::Sales().Clear();
    // None of the names used here belongs to a loaded record, so the order of the queue is fixed
    // apart from the settings. Eureka is the answer both after Honey and when no sale is current,
    // so the queue goes round from its end to its start.
    Game::Sales().UpdateQueue("Honey");
    EXPECT_EQ(Game::Sales().NextInQueueToStart(), "Eureka");
    Game::Sales().UpdateQueue("TipTop");
    EXPECT_EQ(Game::Sales().NextInQueueToStart(), "Blueprint");
    Game::Sales().CurrentSaleInQueue.reset();
    EXPECT_EQ(Game::Sales().NextInQueueToStart(), "Eureka");
}

TEST_F(Sales, TheStoredKeys) {
    UseSales(SaleRecord("Triple", 4, R"("IsQueued": true, "Duration": 100, "UseLimit": -1)") + "," +
             SaleRecord("Safe", 2, R"("Duration": 100, "UseLimit": -1)"));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    Buy(4);
    const std::string now = std::to_string(Now());
    // Pins the exact text of a save: keys, order and form of the values. States are read back by
    // these keys, so renaming one loses what players have stored under it. Sale 4 comes before
    // sale 2 because the order is that of the settings list and not of the ids. The start time can
    // be written as now, since the clock was not moved after the trigger.
    EXPECT_EQ(engine::json::Write(sales().GetStates()),
              R"({"4":{"started_time":)" + now +
                  R"(,"finished_time":0,"using_count":1,"start_count":1,"popup_shown":0,"used_packs":{"1":1},)"
                  R"("last_pack_bought":true,"CurrentPackId":2},"2":{"started_time":)" +
                  now +
                  R"(,"finished_time":0,"using_count":0,"start_count":1,"popup_shown":0,"used_packs":{},)"
                  R"("last_pack_bought":false,"StartTimerTime":0,"CoinsCount":0,"TargetCoins":100},)"
                  R"("current_queued_sale":"S4"})");
}

TEST_F(Sales, AbsentConditionsHoldAndBadSettingsNameTheAssetAndTheField) {
    // No condition on the list entry, the sale or its options: all hold.
    UseSales(SaleRecord("OneDaySale", 3, R"("Duration": 100, "UseLimit": -1)"));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_TRUE(sale(3).IsActive());
    EXPECT_EQ(sale(3).GetActiveOption()->Id, 1);

    // Has to exist before Init, as it is Init that writes the message looked for.
    test::LogCapture log;
    AddAsset("SalesT", R"({"List": [{"Type": "Flash", "Id": 9}]})");
    // A bad record is logged with its asset and its place in the list and then left out; Init
    // itself does not throw.
    Game::Sales().Init();
    EXPECT_TRUE(log.Contains("SalesT: $.List[0]")) << "the unknown kind is named";
    EXPECT_EQ(Game::Sales().Find(9), nullptr);
}

TEST_F(Sales, MarkedSalesAndTheTimeSinceTheLastStart) {
    UseSales(SaleRecord("Safe", 2, R"("Duration": 100, "UseLimit": -1)") + "," +
             SaleRecord("OneDaySale", 3, R"("Duration": 100, "UseLimit": -1, "StartTriggers": ["OnWinLevel"])"));
    // With no start to count from the result is the clock itself, so callers see a very long time
    // and not 0.
    EXPECT_EQ(sales().TimeSinceStartLastQSale(), Now()) << "nothing started yet";
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    EXPECT_FALSE(sales().AnyMarkedSaleActiveInThisSession) << "the piggy bank does not count";
    Pass(30);
    sales().StartByTrigger(SaleTriggerType::OnWinLevel);
    EXPECT_TRUE(sales().AnyMarkedSaleActiveInThisSession);
    Pass(50);
    // The bank started 30 + 50 = 80 ago and the marked sale 50 ago, so a result of 80 would mean
    // that the bank was counted.
    EXPECT_EQ(sales().TimeSinceStartLastQSale(), 50) << "counted from the marked sale, not the bank";

    // A new run knows of a marked sale that is still running, and of none once it ran out.
    const auto saved = sales().GetStates();
    const int64_t closed = Now();
    Rebuild();
    // The clock is set by hand after each Rebuild to fix the age of the saved sale. Here 50 of its
    // 100 have passed, so it is still running; at closed + 100 it would be 150, and it has run
    // out.
    SetNow(closed);
    Game::Sales().ReadStates(&saved);
    Game::Sales().Init();
    EXPECT_TRUE(Game::Sales().AnyMarkedSaleActiveInThisSession);
    Rebuild();
    SetNow(closed + 100);
    Game::Sales().ReadStates(&saved);
    Game::Sales().Init();
    EXPECT_FALSE(Game::Sales().AnyMarkedSaleActiveInThisSession);
}

TEST_F(Sales, APackPaidInAnEarlierRunIsGrantedOnce) {
    UseSales(SaleRecord("NovicePack", 1, R"("Duration": 100, "UseLimit": 1)"));
    sales().StartByTrigger(SaleTriggerType::OnMapEnter);
    // Drops the report of the start, so that the empty list at the end speaks for the grant alone.
    reports_.clear();
    struct Closed : engine::Object {
        int count = 0;
        void On() { ++count; }
    } closed;
    const int coins = Game::Coins().Count();
    // The pack is already paid for, so this way goes past TryBuyPack and the price. The use is
    // still counted and the limit still applied, and with a UseLimit of 1 this one grant ends the
    // sale.
    sales().TakePackForFree(sale(1), *sale(1).GetPack(1, 1), {&closed, &Closed::On});
    EXPECT_EQ(Game::Coins().Count(), coins + 100);
    EXPECT_EQ(sale(1).UsingCount, 1);
    EXPECT_TRUE(sale(1).Finished()) << "its use limit is reached";
    EXPECT_EQ(peaks::RewardPopup::OpenCount(), 1);
    // The reward popup holds the sale's completion and runs it when the player closes it.
    auto* popup = dynamic_cast<peaks::RewardPopup*>(Game::Popups().Top());
    ASSERT_TRUE(popup && popup->OnCloseCallback);
    // The completion has not run yet although the coins are already granted, so code that waits
    // for it goes on only after the popup is closed.
    EXPECT_EQ(closed.count, 0);
    // Called by hand in place of the player's closing of the popup.
    popup->OnCloseCallback();
    EXPECT_EQ(closed.count, 1) << "the reward popup's closing goes on";
    EXPECT_TRUE(reports_.empty()) << "the store reports the payment itself";
}

} // namespace
