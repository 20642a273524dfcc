#include <filesystem>
#include <memory>
#include <vector>

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "engine/services/store.h"
#include "engine/text/text.h"
#include "packaged_fixture.h"
#include "ui/popups/test_purchase_sheet.h"

namespace {

using engine::SandboxStore;
using engine::StoreProcessing;

// What the game would do with the store's calls: count deliveries and failures, and answer a
// delivery as told.
struct Shop : engine::Object {
    StoreProcessing answer = StoreProcessing::Complete;
    std::vector<std::string> delivered;
    std::vector<engine::StorePurchaseFailure> failed;
    StoreProcessing Process(const engine::StoreProduct& product) {
        delivered.push_back(product.id);
        return answer;
    }
    void Failed(const engine::StoreProduct&, engine::StorePurchaseFailure failure) { failed.push_back(failure); }
    void Ready() {}
    void InitFailed(engine::StoreInitFailure) {}
    engine::StoreListener Listener() {
        return {{this, &Shop::Ready}, {this, &Shop::InitFailed}, {this, &Shop::Process}, {this, &Shop::Failed}};
    }
};

class TestPurchaseSheetTest : public test::PackagedUiTest {
protected:
    void SetUp() override {
        PackagedUiTest::SetUp();
        if (IsSkipped()) return;
        // Every popup dims the screen behind it; the game loads the shade at start-up.
        ASSERT_TRUE(Load({"BlackScreen"}));
        store_dir_ = root_ + "/store";
        std::filesystem::create_directories(store_dir_);
        peaks::TestPurchaseSheet::Install();
    }
    void TearDown() override {
        peaks::TestPurchaseSheet::Uninstall();
        PackagedUiTest::TearDown();
    }
    // A new run of the store on the same folder.
    std::unique_ptr<SandboxStore> OpenStore(Shop& shop) {
        auto store = std::make_unique<SandboxStore>(store_dir_);
        store->Initialize({{"coins_1", "peaks.coins_1"}}, shop.Listener());
        return store;
    }
    // Buys through the sheet, which must be up and saying that nothing is charged.
    static peaks::TestPurchaseSheet* OpenSheet(SandboxStore& store) {
        store.InitiatePurchase("coins_1");
        auto* sheet = dynamic_cast<peaks::TestPurchaseSheet*>(Popups().Top());
        Pump([sheet] { return sheet && sheet->GetStage() == peaks::Popup::Stage::Open; });
        EXPECT_TRUE(sheet && sheet->GetStage() == peaks::Popup::Stage::Open) << "the sheet never opened";
        return sheet;
    }
    static void Settle() {
        Pump([] { return Popups().CountOpened() == 0; });
    }
    std::string store_dir_;
};

TEST_F(TestPurchaseSheetTest, BuyDeliversAfterTheSheetAndCancelOrBackCancels) {
    Shop shop;
    auto store = OpenStore(shop);
    peaks::TestPurchaseSheet* sheet = OpenSheet(*store);
    ASSERT_TRUE(sheet);
    engine::Node* message = sheet->GameObject()->Find("Body/Message");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->GetComponent<engine::Text>()->GetText(), "This is a test purchase: no money is charged.");
    EXPECT_TRUE(shop.delivered.empty()) << "nothing before the player answers";
    sheet->Buy();
    Settle();
    EXPECT_EQ(shop.delivered, (std::vector<std::string>{"coins_1"}));
    EXPECT_EQ(store->Undelivered(), 0u);
    EXPECT_EQ(Locks(), 0);

    // Cancel and the back key both cancel, and nothing is delivered.
    OpenSheet(*store)->Cancel();
    Settle();
    ASSERT_TRUE(OpenSheet(*store));
    peaks::Game::Keys().OnBackListeners();
    Settle();
    EXPECT_EQ(shop.delivered.size(), 1u);
    EXPECT_EQ(shop.failed, (std::vector<engine::StorePurchaseFailure>{engine::StorePurchaseFailure::UserCancelled,
                                                                      engine::StorePurchaseFailure::UserCancelled}));
    EXPECT_EQ(Locks(), 0);
}

TEST_F(TestPurchaseSheetTest, AnUndeliveredPurchaseArrivesAfterARestartOnce) {
    {
        Shop shop;
        shop.answer = StoreProcessing::Pending; // the game was killed before it granted the coins
        auto store = OpenStore(shop);
        OpenSheet(*store)->Buy();
        Settle();
        EXPECT_EQ(shop.delivered.size(), 1u);
        EXPECT_EQ(store->Undelivered(), 1u);
    }
    {
        Shop shop;
        auto store = OpenStore(shop); // the next start
        EXPECT_EQ(shop.delivered, (std::vector<std::string>{"coins_1"}));
        EXPECT_EQ(store->Undelivered(), 0u);
    }
    Shop shop;
    auto store = OpenStore(shop);
    EXPECT_TRUE(shop.delivered.empty()) << "granted once only";
}

class TestPurchaseSheetRussian : public TestPurchaseSheetTest {
protected:
    peaks::Language Language() const override { return peaks::Language::Ru; }
};

TEST_F(TestPurchaseSheetRussian, SaysSoInRussian) {
    Shop shop;
    auto store = OpenStore(shop);
    peaks::TestPurchaseSheet* sheet = OpenSheet(*store);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GameObject()->Find("Body/Message")->GetComponent<engine::Text>()->GetText(),
              "Это тестовая покупка: деньги не списываются.");
    sheet->Cancel();
    Settle();
}

// A sheet answered after its store has gone changes nothing.
TEST_F(TestPurchaseSheetTest, AnAnswerForAStoreThatHasGoneIsDropped) {
    Shop shop;
    auto store = OpenStore(shop);
    peaks::TestPurchaseSheet* sheet = OpenSheet(*store);
    ASSERT_TRUE(sheet);
    store.reset();
    sheet->Buy();
    Settle();
    EXPECT_TRUE(shop.delivered.empty());
    EXPECT_TRUE(shop.failed.empty());
}

} // namespace

// The sheet names the product and its price, or as much of them as is known.
TEST_F(TestPurchaseSheetTest, NamesTheProductAndItsPrice) {
    using peaks::TestPurchaseSheet;
    Shop shop;
    auto store = OpenStore(shop);
    TestPurchaseSheet* sheet = OpenSheet(*store);
    ASSERT_TRUE(sheet);
    // This store's product has no name of its own, so the sheet names it by the shop's price.
    engine::Node* product = sheet->GameObject()->Find("Body/Product");
    const std::string price = peaks::Game::Purchases().GetPriceText("coins_1");
    EXPECT_EQ(product->ActiveSelf(), !price.empty());
    EXPECT_EQ(product->GetComponent<engine::Text>()->GetText(), price);
    EXPECT_EQ(TestPurchaseSheet::ProductLine("coins_pack_1", "$1.99"), "Pouch of coins for $1.99");
    EXPECT_EQ(TestPurchaseSheet::ProductLine("coins_pack_1", ""), "Pouch of coins");
    EXPECT_EQ(TestPurchaseSheet::ProductLine("no_such_product", "$1.99"), "$1.99");
    EXPECT_EQ(TestPurchaseSheet::ProductLine("no_such_product", ""), "");
    sheet->Cancel();
    Settle();
}

TEST_F(TestPurchaseSheetRussian, NamesTheProductInRussian) {
    Shop shop;
    auto store = OpenStore(shop);
    peaks::TestPurchaseSheet* sheet = OpenSheet(*store);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(peaks::TestPurchaseSheet::ProductLine("sale_piggy_bank", "99 ₽"),
              "Копилка енота за 99 ₽");
    sheet->Cancel();
    Settle();
}
