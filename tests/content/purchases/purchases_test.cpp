#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "content/purchases/mobile_store.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/server/game_links.h"
#include "content/server/server_fixture.h"
#include "content/statistics/fake_analytics.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/sale.h"
#include "economy/sales_manager.h"
#include "economy/shop_manager.h"
#include "engine/base/json.h"
#include "engine/services/store.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenges_manager.h"
#include "popups/battlepass/battlepass_popups.h"
#include "popups/shop/purchase_popups.h"
#include "support/log_capture.h"
#include "ui/popups/popups_manager.h"

namespace {

using engine::SandboxStore;
using peaks::Game;
using ::testing::ElementsAre;

constexpr const char* kProducts = R"({"List":[
  {"Name":"coins_1","Price":4.99,"ItemId":1,"StoreId":"com.peaks.coins1","Category":"Coins","SubCategory":"Pack"},
  {"Name":"coins_2","Price":9.99,"ItemId":2,"StoreId":"com.peaks.coins2","Category":"Coins","SubCategory":"Pack"},
  {"Name":"golden_ticket","Price":2.99,"ItemId":3,"StoreId":"com.peaks.ticket","Category":"Battlepass","SubCategory":""}
]})";
constexpr int64_t kNow = 1'800'000'000;
// The shop sells coins_1 for 1200 coins.
constexpr const char* kShop = R"({"List":[{"Id":1,"Type":"Coins","Buying":{
  "Price":{"Type":"Cash","Name":"coins_1"},"Reward":{"Items":[{"Type":"Coins","Count":1200}]}}}]})";

// Counts what a buyer and the popups of granted purchases were told.
class Buyer : public engine::Object {
public:
    std::vector<bool> answers;
    int closed = 0;
    peaks::PurchasesManager::Completion Answer() {
        return peaks::PurchasesManager::Completion(this, [this](bool ok) { answers.push_back(ok); });
    }
    engine::Callback<void()> OnClose() {
        return engine::Callback<void()>(this, [this] { ++closed; });
    }
};

// The game against the sandbox store and the local server. Each "run" is the game started anew
// on the same data folder: a new registry, whose purchases manager reads the state the last run
// saved, and a new store object over the store's own file.
class PurchasesTest : public test::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        StartServer();
        ConnectGame();
    }
    void TearDown() override {
        Game::Teardown();
        engine::Store::Set(nullptr);
        for (const char* id : {"SalesListsContainer", "SalesT"}) peaks::Res::ScriptableObjects().Remove(id);
        ServerFixture::TearDown();
    }

    // Starts the game: the registry with the mouse's lock hooked up, the store, then the
    // purchases with the state saved by the last run.
    // `read_before` is a saving the purchases read first, as a start reads a damaged save file or
    // the cloud's before the saving it goes on from.
    SandboxStore& Run(bool hold = false, const engine::json::value* read_before = nullptr) {
        Game::Teardown();
        Game::Build();
        Game::ServerTime().SetNow(kNow);
        Game::Mouse().Init();
        auto store = std::make_unique<SandboxStore>(dir_.string());
        store->SetHoldDeliveries(hold);
        store_ = store.get();
        engine::Store::Set(std::move(store));
        Purchases().ReadSettings(kProducts);
        Game::Shop().ReadSettings(kShop);
        if (read_before) Purchases().ReadStates(&read_before->get_object());
        Purchases().ReadStates(saved_.is_object() ? &saved_.get_object() : nullptr);
        Purchases().Init();
        EXPECT_TRUE(Purchases().Initialized());
        return *store_;
    }
    peaks::PurchasesManager& Purchases() { return Game::Purchases(); }
    // What the game-state watcher would write after the manager's change event, on disk.
    void Save() {
        saved_ = Purchases().GetStates();
        Purchases().OnSavingKept(Game::Saver().LocalState().Version + 1);
    }
    // The payments that reached statistics, as the predefined-events sink saw them.
    std::vector<std::string> Payments() const {
        std::vector<std::string> names;
        for (const auto& call : analytics_.Of("predefined")) {
            auto at = call.find("item_name='");
            if (call.rfind("purchase ", 0) == 0 && at != std::string::npos) {
                names.push_back(call.substr(at + 11, call.find('\'', at + 11) - at - 11));
            }
        }
        return names;
    }

    SandboxStore* store_ = nullptr;
    engine::json::value saved_;
    test::FakeAnalytics analytics_;
};

TEST_F(PurchasesTest, BoughtProductIsReportedCountedAndLoggedOnce) {
    Run(/*hold=*/true);
    Buyer buyer;
    ASSERT_TRUE(Purchases().ReadyToExecute() || !peaks::links::InternetReachable());
    Purchases().Execute("coins_1", buyer.Answer());
    // The sheet is up: nothing else can be tapped until the store answers.
    EXPECT_TRUE(Game::Mouse().Locked());
    EXPECT_EQ(Purchases().ExecutingPurchaseSettings()->Name, "coins_1");
    store_->SetHoldDeliveries(false);
    store_->DeliverHeld();
    EXPECT_FALSE(Game::Mouse().Locked());
    EXPECT_EQ(buyer.answers, std::vector<bool>{true});
    EXPECT_EQ(Purchases().PurchasesMade(), 1);
    EXPECT_EQ(Purchases().LastPurchaseTimestamp(), kNow);
    EXPECT_EQ(Purchases().ExecutingPurchaseSettings(), nullptr);
    EXPECT_EQ(Payments(), std::vector<std::string>{"coins_1"});
    // The first payment of the player is a milestone of its own.
    EXPECT_EQ(analytics_.Of("attribution").back(), "Unique_PU ");
    EXPECT_EQ(store_->Undelivered(), 1u) << "the store keeps it until a saving holds the grant";
    Save();
    EXPECT_EQ(store_->Undelivered(), 0u);
    ASSERT_TRUE(test::PumpUntil([&] { return !server_->PaymentsLog().empty(); }, 10));
    const std::string log = server_->PaymentsLog();
    EXPECT_NE(log.find("\"definitionId\":\"coins_1\""), std::string::npos);
    EXPECT_NE(log.find("\"askedPurchase\":\"coins_1\""), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_EQ(Purchases().GetPriceText("coins_1"), "$4.99");
    EXPECT_EQ(Purchases().GetPriceText("nothing"), "$0");
}

TEST_F(PurchasesTest, CancelledPurchaseAndMisuse) {
    Run();
    Buyer buyer;
    store_->SetAnswer(SandboxStore::Answer::Cancel);
    Purchases().Execute("coins_1", buyer.Answer());
    EXPECT_EQ(buyer.answers, std::vector<bool>{false});
    EXPECT_EQ(Purchases().PurchasesMade(), 0);
    EXPECT_FALSE(Game::Mouse().Locked());
    EXPECT_TRUE(Payments().empty());
    EXPECT_TRUE(Purchases().LostPurchases().empty());

    try {
        Purchases().Execute("nothing", buyer.Answer());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cant execute purchase nothing. There is not such purchase in dictionary");
    }
    EXPECT_FALSE(Game::Mouse().Locked());
    store_->SetAnswer(SandboxStore::Answer::Buy);
    store_->SetHoldDeliveries(true);
    Purchases().Execute("coins_1", buyer.Answer());
    try {
        Purchases().Execute("coins_2", buyer.Answer());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cant execute purchase coins_2. coins_1 is not completed");
    }
    EXPECT_EQ(buyer.answers.size(), 1u);
    EXPECT_EQ(Game::Mouse().LocksCount, 1);
}

TEST_F(PurchasesTest, AStoreThatCannotStartIsReportedAndLeavesTheShopClosed) {
    Game::Build();
    Game::Mouse().Init();
    struct Broken : SandboxStore {
        using SandboxStore::SandboxStore;
        void Initialize(std::vector<ProductDefinition>, engine::StoreListener listener) override {
            listener.on_initialize_failed(engine::StoreInitFailure::PurchasingUnavailable);
        }
    };
    engine::Store::Set(std::make_unique<Broken>(dir_.string()));
    std::vector<bool> heard;
    struct Listener : engine::Object {
        std::vector<bool>* heard;
        void On(bool ok) { heard->push_back(ok); }
    } listener;
    listener.heard = &heard;
    Purchases().OnInitializedListeners.Add(&listener, &Listener::On);
    Purchases().ReadSettings(kProducts);
    Purchases().Init();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_FALSE(Purchases().ReadyToExecute());
    EXPECT_THAT(analytics_.Of("product"), ElementsAre(::testing::HasSubstr("Interfaces Interface='StoreError2' "
                                                                           "Status='Open'")));
}

TEST_F(PurchasesTest, OlderPurchaseArrivingDuringAnotherIsKeptNotPaidOutInstead) {
    // A purchase of coins_1 is paid, and the game dies before it is delivered.
    Run(/*hold=*/true);
    Buyer first;
    Purchases().Execute("coins_1", first.Answer());
    Save();

    // Next start: the player buys coins_2, and the store hands over the older coins_1 first.
    SandboxStore& store = Run(/*hold=*/true);
    analytics_.Clear();
    Buyer second;
    Purchases().Execute("coins_2", second.Answer());
    EXPECT_TRUE(second.answers.empty());
    store.SetHoldDeliveries(false);
    store.DeliverHeld();
    EXPECT_EQ(second.answers, std::vector<bool>{true});
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u);
    EXPECT_EQ(Purchases().LostPurchases().front().Name, "coins_1");
    EXPECT_EQ(Payments(), std::vector<std::string>{"coins_2"});
    Save();
    EXPECT_EQ(store.Undelivered(), 0u);
    EXPECT_TRUE(first.answers.empty());
}

TEST_F(PurchasesTest, PurchaseDeliveredAfterRestartIsGrantedExactlyOnce) {
    Run(/*hold=*/true);
    Buyer buyer;
    Purchases().Execute("coins_1", buyer.Answer());
    Save(); // the game is killed here: paid, not delivered

    // The store delivers it at the next start, with nobody waiting: a lost purchase, saved.
    Run();
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u);
    Save();
    EXPECT_EQ(store_->Undelivered(), 0u);
    const std::string stored = engine::json::Write(saved_);
    EXPECT_NE(stored.find("\"name\":\"coins_1\""), std::string::npos) << stored;

    // And once more: nothing comes from the store again; the act grants it once.
    Run();
    analytics_.Clear();
    EXPECT_EQ(store_->Undelivered(), 0u);
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u);
    EXPECT_TRUE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_FALSE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    // The shop slot's reward, reported with its source before the payment, and its popup.
    EXPECT_EQ(Game::Coins().Count(), 1200);
    auto* popup = dynamic_cast<peaks::PurchaseShopItemSuccessfulPopup*>(Game::Popups().Top());
    ASSERT_NE(popup, nullptr) << "the success notice is up";
    EXPECT_EQ(popup->ItemCountText, "+1200");
    EXPECT_EQ(buyer.closed, 0) << "the act waits for the notice";
    popup->OnBtnOkClick();
    ASSERT_TRUE(test::PumpUntil([&] { return buyer.closed == 1; }, 2));
    EXPECT_THAT(analytics_.Of("predefined"),
                ElementsAre("earn_virtual_currency virtual_currency_name='Coins' value=1200L",
                            ::testing::StartsWith("purchase transaction_id=")));
    EXPECT_EQ(Purchases().PurchasesMade(), 1);
    EXPECT_EQ(Payments(), std::vector<std::string>{"coins_1"});
    // Reported while the count still read 0: the player's first payment.
    EXPECT_EQ(analytics_.Of("attribution").back(), "Unique_PU ");
    EXPECT_TRUE(buyer.answers.empty());
    ASSERT_TRUE(test::PumpUntil([&] { return !server_->PaymentsLog().empty(); }, 10));
    test::PumpFor(0.2);
    const std::string log = server_->PaymentsLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

// The game dies at each moment after the store took the money: before any saving holds the
// grant, and after the saving but before the store heard of it. Every purchase is granted once.
TEST_F(PurchasesTest, AKillAfterAPurchaseNeitherLosesNorRepeatsIt) {
    Run();
    Buyer buyer;
    Purchases().Execute("coins_1", buyer.Answer());
    EXPECT_EQ(buyer.answers, std::vector<bool>{true});
    // Killed before the next frame's saving: the saved game knows nothing of it, the store does.
    Run();
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u);
    EXPECT_TRUE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_EQ(Purchases().PurchasesMade(), 1);
    // This time the saving holding the grant reaches the disk, and the game dies before it tells
    // the store: the store delivers it again, and it is finished without a second grant.
    saved_ = Purchases().GetStates();
    Run();
    EXPECT_TRUE(Purchases().LostPurchases().empty());
    EXPECT_EQ(store_->Undelivered(), 0u);
    EXPECT_FALSE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_EQ(Purchases().PurchasesMade(), 1);
    EXPECT_EQ(Game::Coins().Count(), 0) << "granted in the run before";
}

TEST_F(PurchasesTest, OneTransactionListedTwiceIsGrantedOnce) {
    // The store's file lists one transaction twice, and so does the saved game's lost list.
    engine::json::object paid{
        {"id", "coins_1"}, {"store_id", "com.peaks.coins1"}, {"transaction_id", "t-1"}, {"receipt", "r"}};
    std::ofstream(dir_ / SandboxStore::kFile, std::ios::trunc)
        << engine::json::Write(engine::json::object{{"next", 2}, {"pending", engine::json::array{paid, paid}}});
    Run();
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u);
    Save();
    EXPECT_EQ(store_->Undelivered(), 0u);
    engine::json::value lost = saved_.at("lost").at(0);
    saved_.as_object()["lost"] = engine::json::array{lost, lost};
    Run();
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u);
    Buyer buyer;
    EXPECT_TRUE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_FALSE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_EQ(Game::Coins().Count(), 1200);
}

// A start may read a saving twice, or read one and go on from another (a damaged save file, then
// its backup). Each time the game died after the saving holding the grant reached the disk and
// before it told the store, which delivers the purchase again.
TEST_F(PurchasesTest, ASavingReadAgainOrInPlaceOfAnotherGrantsEachPurchaseOnce) {
    Buyer buyer;
    Run();
    Purchases().Execute("coins_1", buyer.Answer());
    saved_ = Purchases().GetStates();
    Run(false, &saved_);
    EXPECT_EQ(store_->Undelivered(), 0u);
    EXPECT_TRUE(Purchases().LostPurchases().empty()) << "the saving holds it already";
    EXPECT_EQ(Purchases().PurchasesMade(), 1);

    Purchases().Execute("coins_1", buyer.Answer());
    const engine::json::value damaged = Purchases().GetStates();
    Run(false, &damaged); // and then the backup, which knows nothing of the second purchase
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u) << "delivered again into the backup's saving";
    EXPECT_EQ(Purchases().PurchasesMade(), 1);
    Save();
    EXPECT_EQ(store_->Undelivered(), 0u);
    EXPECT_EQ(buyer.answers, (std::vector<bool>{true, true}));
}

// The sellers of lost purchases: the shop sells coins_1 (and the wheel too), the fortune wheel and
// a sale sell coins_2, and the season pass sells golden_ticket.
TEST_F(PurchasesTest, LostPurchasesGoToTheFirstSellerAndUnsoldOnesStay) {
    saved_ = engine::json::object{
        {"purchasesMade", 4},
        {"lastPurchaseTimestamp", 77},
        {"lost", engine::json::array{engine::json::object{{"name", "retired_pack"}},
                                     engine::json::object{{"name", "coins_1"}, {"price", 4.99}},
                                     engine::json::object{{"name", "golden_ticket"}, {"price", 2.99}},
                                     engine::json::object{{"name", "coins_2"}, {"price", 9.99}}}}};
    Run();
    auto wheel = std::make_unique<peaks::ChallengeFortuneWheel>();
    for (const char* name : {"coins_1", "coins_2"}) {
        auto price = std::make_shared<peaks::PriceCash>();
        price->Name = name;
        wheel->Units.push_back({.Price = price});
    }
    auto& challenges = Game::Challenges().Challenges;
    challenges.Set("FortuneWheel", std::move(wheel));
    auto add_asset = [](const std::string& id, const std::string& json) {
        peaks::Res::ScriptableObjects().Remove(id);
        peaks::Res::ScriptableObjects().Add(
            id, std::make_shared<const peaks::ResSettingsAsset>(peaks::ResSettingsAsset{id, json}));
    };
    add_asset("SalesListsContainer", R"({"List": [{"List": "SalesT"}]})");
    add_asset("SalesT", R"({"List": [{"Type": "NovicePack", "Name": "S1", "Id": 1, "Duration": 100,
        "UseLimit": 5, "Options": [{"Id": 1, "Packs": [{"Id": 1, "Buying": {
        "Price": {"Type": "Cash", "Name": "coins_2"}, "Reward": {"Items": [{"Type": "Coins", "Count": 300}]}}}]}]}]})");
    Game::Sales().Init();
    ASSERT_NE(Game::Sales().FindSaleByName("S1"), nullptr);
    Game::Battlepass().Settings.Buying.Price.Name = "golden_ticket";
    EXPECT_EQ(Purchases().LostPurchases()[1].Price, 4.99f);

    Buyer buyer;
    // The shop comes before the wheel; the product the settings no longer list is dropped.
    EXPECT_TRUE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    auto* shop_notice = dynamic_cast<peaks::PurchaseShopItemSuccessfulPopup*>(Game::Popups().Top());
    ASSERT_NE(shop_notice, nullptr);
    shop_notice->OnBtnOkClick();
    EXPECT_EQ(Game::Coins().Count(), 1200);
    // The ticket: its reward gives the coins and marks the ticket bought.
    EXPECT_TRUE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_TRUE(Game::Battlepass().IsTicketBought());
    EXPECT_EQ(Game::Coins().Count(), 6200);
    // The ticket's reward is shown; the walk goes on once it is closed.
    auto* ticket_reward = dynamic_cast<peaks::RewardBattlepassPopup*>(Game::Popups().Top());
    ASSERT_NE(ticket_reward, nullptr);
    EXPECT_EQ(ticket_reward->Reward->ItemsCount(), 3);
    const int closed_before = buyer.closed;
    if (auto on_close = std::move(ticket_reward->OnCloseCallback)) on_close();
    EXPECT_EQ(buyer.closed, closed_before + 1);
    // The wheel comes before the sale: one spin, nothing more given.
    EXPECT_TRUE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_EQ(Game::Coins().Count(), 6200);
    EXPECT_EQ(Game::Sales().FindSaleByName("S1")->UsingCount, 0);
    EXPECT_FALSE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    test::PumpUntil([&] { return buyer.closed == 3; }, 2);
    EXPECT_EQ(buyer.closed, 3);
    EXPECT_EQ(Purchases().PurchasesMade(), 7);
    EXPECT_EQ(Payments(), (std::vector<std::string>{"coins_1", "golden_ticket", "coins_2"}));
    EXPECT_EQ(Purchases().LastPurchaseTimestamp(), 77);
    EXPECT_TRUE(Purchases().LostPurchases().empty());

    // Without a wheel that sells it, the sale's pack does.
    challenges.Clear();
    peaks::Purchase again;
    again.Name = "coins_2";
    Purchases().TryAddLostPurchase(again);
    EXPECT_TRUE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_EQ(Game::Sales().FindSaleByName("S1")->UsingCount, 1);
    EXPECT_EQ(Game::Coins().Count(), 6500);

    // With no seller, a paid purchase stays stored for a later start.
    Game::Battlepass().Settings.Buying.Price.Name = "GoldenTicketBattlepass";
    peaks::Purchase waiting;
    waiting.Name = "golden_ticket";
    Purchases().TryAddLostPurchase(waiting);
    EXPECT_FALSE(Purchases().TryAcceptLostPurchases(buyer.OnClose()));
    ASSERT_EQ(Purchases().LostPurchases().size(), 1u);

    test::LogCapture log;
    peaks::Purchase unknown;
    unknown.Name = "retired_pack";
    Purchases().TryAddLostPurchase(unknown);
    EXPECT_TRUE(log.Contains("Cant find settings for lost purchase retired_pack"));
    EXPECT_EQ(Purchases().LostPurchases().size(), 1u);
}

} // namespace

// The golden ticket bought through the store during a season: its reward marks the ticket bought,
// its popup shows what it gave, and every paid reward already reached opens at once.
// A running season whose ticket the store sells as golden_ticket.
peaks::BattlepassManager& SeasonSellingTheTicket() {
    auto settings = std::make_shared<peaks::BattlepassAdventureSettings>();
    settings->Id = peaks::BattlepassAdventure::kId;
    settings->Duration = 86400;
    auto pass = std::make_unique<peaks::BattlepassAdventure>(settings);
    pass->Start();
    const std::string id = pass->Id;
    Game::Adventures().Adventures.Set(id, std::move(pass));
    peaks::BattlepassManager& manager = Game::Battlepass();
    manager.Settings.Buying.Price.Name = "golden_ticket";
    manager.Init();
    Game::Currencies().SetCount(peaks::CurrencyType::BattlepassPoints, 100);
    return manager;
}

TEST_F(PurchasesTest, TheGoldenTicketOpensThePaidTrackOnceTheStoreDelivers) {
    Run(/*hold=*/true);
    peaks::BattlepassManager& manager = SeasonSellingTheTicket();
    ASSERT_TRUE(manager.CanBuyTicket());

    manager.TryBuyTicket();
    EXPECT_FALSE(manager.IsTicketBought()) << "nothing is granted before the store answers";
    store_->SetHoldDeliveries(false);
    store_->DeliverHeld();
    EXPECT_TRUE(manager.IsTicketBought());
    EXPECT_NE(dynamic_cast<peaks::RewardBattlepassPopup*>(Game::Popups().Top()), nullptr);
    std::vector<std::string> available;
    for (const peaks::DailyMissionReward* reward : manager.GetRewards())
        if (reward->IsAvailable) available.push_back(reward->GetId());
    EXPECT_EQ(available, (std::vector<std::string>{"P0Top", "B0Bottom", "CB100Top", "C100Bottom"}));
    EXPECT_EQ(Payments(), std::vector<std::string>{"golden_ticket"});
    manager.Settings.Buying.Price.Name = "GoldenTicketBattlepass";
}

TEST_F(PurchasesTest, ACancelledGoldenTicketChangesNothing) {
    Run();
    peaks::BattlepassManager& manager = SeasonSellingTheTicket();
    const int32_t coins = Game::Coins().Count();
    store_->SetAnswer(SandboxStore::Answer::Cancel);
    manager.TryBuyTicket();
    EXPECT_FALSE(manager.IsTicketBought());
    EXPECT_NE(dynamic_cast<peaks::PurchaseSaleCancelledPopup*>(Game::Popups().Top()), nullptr);
    EXPECT_EQ(Game::Coins().Count(), coins);
    for (const peaks::DailyMissionReward* reward : manager.GetRewards())
        EXPECT_TRUE(!reward->IsAvailable || reward->Position == peaks::RewardPosition::Bottom) << reward->GetId();
    EXPECT_TRUE(Payments().empty());
    manager.Settings.Buying.Price.Name = "GoldenTicketBattlepass";
}
