#include <gtest/gtest.h>

#include <algorithm>

#include "content/purchases/mobile_store.h"
#include "content/purchases/purchase_links.h"
#include "content/server/game_links.h"
#include "content/server/server_fixture.h"
#include "engine/base/json.h"
#include "engine/services/store.h"
#include "support/log_capture.h"

namespace {

using engine::SandboxStore;
using peaks::PurchasesManagerMobile;

constexpr const char* kProducts = R"({"List":[
  {"Name":"coins_1","Price":4.99,"ItemId":1,"StoreId":"com.peaks.coins1","Category":"Coins","SubCategory":"Pack"},
  {"Name":"coins_2","Price":9.99,"ItemId":2,"StoreId":"com.peaks.coins2","Category":"Coins","SubCategory":"Pack"},
  {"Name":"golden_ticket","Price":2.99,"ItemId":3,"StoreId":"com.peaks.ticket","Category":"Battlepass","SubCategory":""}
]})";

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

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The game against the sandbox store and the local server. Each "run" is the game started anew
// on the same data folder: a new store object and a new manager reading the saved state.
class PurchasesTest : public test::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        StartServer();
        ConnectGame();
        peaks::purchase_links::Calls().clear();
        peaks::purchase_links::CurrentGrants() = {};
    }
    void TearDown() override {
        manager_.reset();
        engine::Store::Set(nullptr);
        peaks::purchase_links::CurrentGrants() = {};
        ServerFixture::TearDown();
    }

    // Starts the game: the store, then the manager with the state saved by the last run.
    SandboxStore& Run(bool hold = false) {
        manager_.reset();
        auto store = std::make_unique<SandboxStore>(dir_.string());
        store->SetHoldDeliveries(hold);
        store_ = store.get();
        engine::Store::Set(std::move(store));
        manager_ = std::make_unique<PurchasesManagerMobile>();
        manager_->ReadSettings(kProducts);
        manager_->ReadStates(saved_.is_object() ? &saved_.get_object() : nullptr);
        manager_->Init();
        EXPECT_TRUE(manager_->Initialized());
        return *store_;
    }
    // What the game-state watcher would write after the manager's change event.
    void Save() { saved_ = manager_->GetStates(); }

    std::unique_ptr<PurchasesManagerMobile> manager_;
    SandboxStore* store_ = nullptr;
    engine::json::value saved_;
};

TEST_F(PurchasesTest, BoughtProductIsReportedCountedAndLoggedOnce) {
    Run();
    Buyer buyer;
    ASSERT_TRUE(manager_->ReadyToExecute() || !peaks::links::InternetReachable());
    manager_->Execute("coins_1", buyer.Answer());
    EXPECT_EQ(buyer.answers, std::vector<bool>{true});
    EXPECT_EQ(manager_->PurchasesMade(), 1);
    EXPECT_EQ(manager_->LastPurchaseTimestamp(), peaks::links::Now());
    EXPECT_EQ(manager_->ExecutingPurchaseSettings(), nullptr);
    const auto& calls = peaks::purchase_links::Calls();
    EXPECT_EQ(calls, (std::vector<std::string>{"Lock PurchasesManager", "TrackRealPayment coins_1 coins_1",
                                               "Unlock PurchasesManager"}));
    EXPECT_EQ(store_->Undelivered(), 0u);
    ASSERT_TRUE(test::PumpUntil([&] { return !server_->PaymentsLog().empty(); }, 10));
    const std::string log = server_->PaymentsLog();
    EXPECT_NE(log.find("\"definitionId\":\"coins_1\""), std::string::npos);
    EXPECT_NE(log.find("\"askedPurchase\":\"coins_1\""), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_EQ(manager_->GetPriceText("coins_1"), "$4.99");
    EXPECT_EQ(manager_->GetPriceText("nothing"), "$0");
}

TEST_F(PurchasesTest, CancelledPurchaseAndMisuse) {
    Run();
    Buyer buyer;
    store_->SetAnswer(SandboxStore::Answer::Cancel);
    manager_->Execute("coins_1", buyer.Answer());
    EXPECT_EQ(buyer.answers, std::vector<bool>{false});
    EXPECT_EQ(manager_->PurchasesMade(), 0);
    EXPECT_EQ(peaks::purchase_links::Calls().back(), "Unlock PurchasesManager");
    EXPECT_TRUE(manager_->LostPurchases().empty());

    try {
        manager_->Execute("nothing", buyer.Answer());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cant execute purchase nothing. There is not such purchase in dictionary");
    }
    store_->SetAnswer(SandboxStore::Answer::Buy);
    store_->SetHoldDeliveries(true);
    manager_->Execute("coins_1", buyer.Answer());
    try {
        manager_->Execute("coins_2", buyer.Answer());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Cant execute purchase coins_2. coins_1 is not completed");
    }
    EXPECT_EQ(buyer.answers.size(), 1u);
}

TEST_F(PurchasesTest, OlderPurchaseArrivingDuringAnotherIsKeptNotPaidOutInstead) {
    // A purchase of coins_1 is paid, and the game dies before it is delivered.
    Run(/*hold=*/true);
    Buyer first;
    manager_->Execute("coins_1", first.Answer());
    Save();

    // Next start: the player buys coins_2, and the store hands over the older coins_1 first.
    SandboxStore& store = Run(/*hold=*/true);
    Buyer second;
    manager_->Execute("coins_2", second.Answer());
    EXPECT_TRUE(second.answers.empty());
    store.SetHoldDeliveries(false);
    store.DeliverHeld();
    EXPECT_EQ(second.answers, std::vector<bool>{true});
    ASSERT_EQ(manager_->LostPurchases().size(), 1u);
    EXPECT_EQ(manager_->LostPurchases().front().Name, "coins_1");
    EXPECT_EQ(Count(peaks::purchase_links::Calls(), "TrackRealPayment coins_2 coins_2"), 1);
    EXPECT_EQ(Count(peaks::purchase_links::Calls(), "TrackRealPayment coins_1 coins_1"), 0);
    EXPECT_EQ(store.Undelivered(), 0u);
    EXPECT_TRUE(first.answers.empty());
}

TEST_F(PurchasesTest, PurchaseDeliveredAfterRestartIsGrantedExactlyOnce) {
    int granted = 0;
    auto& grants = peaks::purchase_links::CurrentGrants();
    grants.has_shop_slot = [](const std::string& name) { return name == "coins_1"; };
    grants.grant_shop_slot = [&granted](const std::string&, peaks::purchase_links::Done on_close) {
        ++granted;
        on_close();
    };

    Run(/*hold=*/true);
    Buyer buyer;
    manager_->Execute("coins_1", buyer.Answer());
    Save(); // the game is killed here: paid, not delivered

    // The store delivers it at the next start, with nobody waiting: a lost purchase, saved.
    Run();
    EXPECT_EQ(store_->Undelivered(), 0u);
    ASSERT_EQ(manager_->LostPurchases().size(), 1u);
    Save();
    const std::string stored = engine::json::Write(saved_);
    EXPECT_NE(stored.find("\"name\":\"coins_1\""), std::string::npos) << stored;

    // And once more: nothing comes from the store again; the act grants it once.
    Run();
    EXPECT_EQ(store_->Undelivered(), 0u);
    ASSERT_EQ(manager_->LostPurchases().size(), 1u);
    EXPECT_TRUE(manager_->TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_FALSE(manager_->TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(buyer.closed, 1);
    EXPECT_EQ(manager_->PurchasesMade(), 1);
    EXPECT_TRUE(buyer.answers.empty());
    ASSERT_TRUE(test::PumpUntil([&] { return !server_->PaymentsLog().empty(); }, 10));
    test::PumpFor(0.2);
    const std::string log = server_->PaymentsLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(PurchasesTest, LostGoldenTicketIsGrantedAndUnsoldPurchasesStay) {
    int tickets = 0;
    auto& grants = peaks::purchase_links::CurrentGrants();
    grants.is_golden_ticket = [](const std::string& name) { return name == "golden_ticket"; };
    grants.grant_golden_ticket = [&tickets](peaks::purchase_links::Done on_close) {
        ++tickets;
        on_close();
    };
    saved_ = engine::json::object{
        {"purchasesMade", 4},
        {"lastPurchaseTimestamp", 77},
        {"lost", engine::json::array{engine::json::object{{"name", "coins_2"}, {"price", 4.99}},
                                     engine::json::object{{"name", "golden_ticket"}, {"price", 2.99}},
                                     engine::json::object{{"name", "retired_pack"}}}}};
    Run();
    EXPECT_EQ(manager_->LostPurchases().front().Price, 4.99f);
    Buyer buyer;
    EXPECT_TRUE(manager_->TryAcceptLostPurchases(buyer.OnClose()));
    EXPECT_EQ(tickets, 1);
    EXPECT_EQ(buyer.closed, 1);
    EXPECT_EQ(manager_->PurchasesMade(), 5);
    EXPECT_EQ(Count(peaks::purchase_links::Calls(), "TrackRealPayment golden_ticket golden_ticket"), 1);
    // coins_2 has no seller now and stays; the product the settings no longer list is dropped.
    EXPECT_FALSE(manager_->TryAcceptLostPurchases(buyer.OnClose()));
    ASSERT_EQ(manager_->LostPurchases().size(), 1u);
    EXPECT_EQ(manager_->LostPurchases().front().Name, "coins_2");
    EXPECT_EQ(manager_->LastPurchaseTimestamp(), 77);

    test::LogCapture log;
    peaks::Purchase unknown;
    unknown.Name = "retired_pack";
    manager_->TryAddLostPurchase(unknown);
    EXPECT_TRUE(log.Contains("Cant find settings for lost purchase retired_pack"));
    EXPECT_EQ(manager_->LostPurchases().size(), 1u);
}

} // namespace
