/*
 * Checks the offers that sell boosters, the purchase made without a popup, and the popup that
 * explains a booster. Each test sets the coin balance or settings it needs, opens a popup through
 * its static Open, acts as the player would, and then compares coins, owned counts and callback
 * calls. Balances are set outright, while owned counts are compared with the number read just
 * before buying. Too few coins leads to the shop, and the callback then stays silent.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/server_time.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/price.h"
#include "economy/timestamps_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/shop/about_booster_popup.h"
#include "popups/shop/buy_booster_popup.h"
#include "popups/shop/shop_popup.h"
#include "support/shop_on_top.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::BoosterId;
using peaks::Game;
using peaks::PrestartBoosterId;
using Stage = peaks::Popup::Stage;

// A pack of three undos, so that the count label shows.
constexpr const char* kBoosters = R"({"List": [
  {"Id": 1, "Title": "Booster_Undo", "Desc": "Booster_Undo_Info",
   "Buying": {"Price": {"Type": "Coins", "Count": 900}, "Reward": {"Items": [{"Type": "Booster", "Count": 3, "Id": "Undo"}]}},
   "AboutPopup": {"Type": "NotHasTimestamp", "Id": "BoosterUndo"}}]})";

// Gives the tests a booster with known numbers, three undos for 900 coins. A skip raised in the
// base SetUp only leaves that function, so it is checked again here before the settings are
// touched.
class BoosterPopups : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        if (IsSkipped()) return;
        Game::Boosters().Settings.Read(kBoosters);
    }
};

// Counts the calls of either kind of callback; `last` keeps the flag of the latest purchase, so a
// call that reports failure can be told from a successful one.
struct Calls : engine::Object {
    int count = 0;
    bool last = false;
    void On() { ++count; }
    void OnBought(bool bought) {
        ++count;
        last = bought;
    }
};

TEST(BuyItemCount, APackOfOneShowsNoCount) {
    EXPECT_EQ(peaks::BuyItemPopup::CountCaption(1), "");
    EXPECT_EQ(peaks::BuyItemPopup::CountCaption(3), "x<size=110>3</size>");
}

// Follows one offer through both outcomes. With no coins the buy button brings up the shop and
// leaves the offer open beneath it; once the shop is hidden and the coins are there, the same
// button buys.
TEST_F(BoosterPopups, PrestartOfferOpensTheShopWhenShortThenBuysOnceAndSelects) {
    Calls calls;
    Game::Coins().SetCount(0);
    auto* popup = peaks::BuyPrestartBoosterPopup::Open(PrestartBoosterId::Fan, {&calls, &Calls::OnBought});
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_EQ(popup->PrefabName, "BuyItemPopup");
    ASSERT_NE(popup->CountText(), nullptr);
    EXPECT_FALSE(popup->CountText()->GetNode()->ActiveSelf()) << "a pack of one";
    ASSERT_NE(popup->Icon(), nullptr);
    EXPECT_NE(popup->Icon()->GetSprite(), nullptr) << "popup_icon_prestart_booster_1";
    popup->OnBtnBuyClick();
    EXPECT_TRUE(test::ShopOnTop());
    EXPECT_EQ(popup->GetStage(), Stage::Open) << "the offer waits under the shop";
    EXPECT_EQ(calls.count, 0);

    // Coins bought in the shop, which closes: the second tap buys.
    Game::Popups().Top()->Hide();
    // More than five times the price, so a second purchase by the double tap would go through and
    // show up in the balance, the owned count and the calls.
    Game::Coins().SetCount(5000);
    const int owned = Game::PrestartBoosters().GetCount(PrestartBoosterId::Fan);
    popup->OnBtnBuyClick();
    popup->OnBtnBuyClick(); // a double tap buys once
    // This 900 is the prestart booster's own price; kBoosters is read only into Game::Boosters().
    EXPECT_EQ(Game::Coins().Count(), 5000 - 900);
    EXPECT_EQ(Game::PrestartBoosters().GetCount(PrestartBoosterId::Fan), owned + 1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_TRUE(calls.last);
    ASSERT_TRUE(RunUntilClosed());
}

TEST_F(BoosterPopups, ClosingThePrestartOfferBuysNothingAndCallsNothing) {
    Calls calls;
    // Enough coins to buy, so the unchanged balance comes from closing the offer and not from
    // being short.
    Game::Coins().SetCount(5000);
    auto* popup = peaks::BuyPrestartBoosterPopup::Open(PrestartBoosterId::Peek, {&calls, &Calls::OnBought});
    ASSERT_TRUE(RunUntilOpen(popup));
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(calls.count, 0);
    EXPECT_EQ(Game::Coins().Count(), 5000);
}

TEST_F(BoosterPopups, BoosterOfferShowsThePackAndBuysIt) {
    Game::Coins().SetCount(1000);
    auto* popup = peaks::BuyBoosterPopup::Open(BoosterId::Undo);
    ASSERT_TRUE(RunUntilOpen(popup));
    ASSERT_NE(popup->CountText(), nullptr);
    EXPECT_TRUE(popup->CountText()->GetNode()->ActiveSelf());
    EXPECT_EQ(popup->CountText()->GetText(), "x<size=110>3</size>");
    // Read before the tap, as the purchase is made within OnBtnBuyClick: the next lines check it
    // without running a frame.
    const int owned = Game::Boosters().GetCount(BoosterId::Undo);
    popup->OnBtnBuyClick();
    EXPECT_EQ(Game::Boosters().GetCount(BoosterId::Undo), owned + 3);
    // 1000 - 900, one pack paid for, though it holds three boosters.
    EXPECT_EQ(Game::Coins().Count(), 100);
    ASSERT_TRUE(RunUntilClosed());
    // The popup object outlives its closing, so a pack size left in it could show up in the next
    // offer.
    EXPECT_EQ(popup->Count, 0) << "reset as it closed";
}

// The in-level buttons buy without a popup, at the button's own price when it has one.
TEST_F(BoosterPopups, BuyingWithoutAPopupPaysTheGivenPriceOrOpensTheShop) {
    Calls calls;
    Game::Coins().SetCount(500);
    // A price of 0 stands for no price of the button's own, so the 900 from the settings applies.
    peaks::BuyBoosterPopup::BuyWithoutPopup(Game::Boosters(), BoosterId::Undo, 0, {&calls, &Calls::On});
    EXPECT_TRUE(test::ShopOnTop()) << "900 coins are more than 500";
    EXPECT_EQ(calls.count, 0);

    const int owned = Game::Boosters().GetCount(BoosterId::Undo);
    // 300 replaces the 900 for this purchase only: 500 - 300 leaves 200, and the pack still gives
    // three.
    peaks::BuyBoosterPopup::BuyWithoutPopup(Game::Boosters(), BoosterId::Undo, 300, {&calls, &Calls::On});
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(Game::Coins().Count(), 200);
    EXPECT_EQ(Game::Boosters().GetCount(BoosterId::Undo), owned + 3);
    EXPECT_EQ(Game::Boosters().Settings.Find(BoosterId::Undo)->Buying.Price->Count, 900) << "its own price is kept";
}

TEST_F(BoosterPopups, AboutPopupClosedByTheBackKeyStillMarksItAndCallsBack) {
    Calls calls;
    // -1 is what Get returns for a moment that has not been recorded yet.
    EXPECT_EQ(Game::Timestamps().Get(peaks::TimestampId::BoosterUndo), -1);
    auto* popup = peaks::AboutBoosterPopup::Open(BoosterId::Undo, {&calls, &Calls::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_EQ(popup->PrefabName, "AboutItemPopup");
    ASSERT_NE(popup->Icon(), nullptr);
    EXPECT_NE(popup->Icon()->GetSprite(), nullptr) << "popup_icon_booster_1";
    // Leaves without touching a button of the popup, so the timestamp and the callback have to
    // come from the closing itself.
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(Game::Timestamps().Get(peaks::TimestampId::BoosterUndo), Game::ServerTime().Now());
}

} // namespace
