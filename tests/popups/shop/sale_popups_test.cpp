/*
 * Checks the old-price arithmetic of sale packs, then runs sale popups and sale icons against
 * sales built from JSON written in the tests. The fixture puts those records into the resource
 * table, has the sales manager read them and starts them with the map-enter trigger. Each fixture
 * test then changes the live sale's fields or clicks through its views. Frames are pumped by hand,
 * so appearing, closing and count-ups move on only when a test runs them. Callbacks are counted,
 * because many of the checks are about the opener hearing of a close once, even when another popup
 * came in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/sale_kinds.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/purchase_popups.h"
#include "popups/shop/sale_popup_packs.h"
#include "popups/shop/sale_popups.h"
#include "ui/buttons/kiv_button.h"
#include "ui/panels/hud/sale_icons.h"
#include "ui/panels/hud/sidebar_panel.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Game;
using Stage = peaks::Popup::Stage;

std::string TextOf(const engine::Text* text) {
    return text ? text->GetText() : std::string("<none>");
}

// A pack priced in coins, so that buying it needs no store sheet.
std::string CoinsPack(int id, int price, int coins, const std::string& more = "") {
    // The extra text is pasted right after the first item's closing brace, so it has to bring its
    // own leading comma, as in `, {"Type": "Booster", ...}`. Left empty, it gives a pack holding
    // coins alone.
    return R"({"Id": )" + std::to_string(id) + R"(, "Discount": 50, "Buying": {"Price": {"Type": "Coins", "Count": )" +
           std::to_string(price) + R"(}, "Reward": {"Items": [{"Type": "Coins", "Count": )" + std::to_string(coins) +
           "}" + more + "]}}}";
}

// The options text goes inside the square brackets of the Options array, so the caller passes one
// or more complete option objects without the brackets. The start trigger has to stay the one that
// UseSales fires, or the sale would never begin.
std::string Sale(const std::string& type, int id, const std::string& prefab, const std::string& options) {
    return R"({"Type": ")" + type + R"(", "Name": "S)" + std::to_string(id) + R"(", "Id": )" + std::to_string(id) +
           R"(, "Duration": 1000, "UseLimit": -1, "Cooldown": 10, "StartTriggers": ["OnMapEnter"],
              "UI": {"Popup": {"PrefabName": ")" +
           prefab + R"(", "HeadText": "Sale_Novice_Head"}, "Pack": {"DiscountBadgePosition": {"x": 10, "y": 20}}},
              "Options": [)" +
           options + "]}";
}

// Counts its calls rather than setting a flag, so that a callback which ran twice is told from one
// which ran once.
struct Closed : engine::Object {
    int count = 0;
    void On() { ++count; }
};

class SalePopups : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        // A skip raised in the base set-up returns only from that function, so it must be checked
        // here before the game is touched.
        if (IsSkipped()) return;
        // Sales are not offered in the first session, so the tests play the second one.
        Game::Player().SessionNum = 2;
        engine::Services::Network().SetOverride(true);
        Game::Purchases().InitComplete(true);
        // A known balance, large enough for the packs priced at 5 or 10 coins.
        Game::Coins().SetCount(1000);
    }
    void TearDown() override {
        // The records live in a table outside the fixture, so they are taken out again before the
        // base class tears the rest down.
        for (const char* id : {"SalesListsContainer", "SalesT"}) peaks::Res::ScriptableObjects().Remove(id);
        LevelPopupsTest::TearDown();
    }
    // Builds two assets: a container naming the list "SalesT", and that list with the given
    // records. The order matters: the assets must be in the table before Init reads them, and Init
    // must have made the sales before the trigger can start them.
    void UseSales(const std::string& records) {
        for (const auto& [id, json] :
             {std::pair<std::string, std::string>{"SalesListsContainer", R"({"List": [{"List": "SalesT"}]})"},
              {"SalesT", R"({"List": [)" + records + "]}"}}) {
            // Removing the id first lets a record set replace an earlier one under the same id.
            peaks::Res::ScriptableObjects().Remove(id);
            peaks::Res::ScriptableObjects().Add(
                id, std::make_shared<const peaks::ResSettingsAsset>(peaks::ResSettingsAsset{id, json}));
        }
        Game::Sales().Init();
        Game::Sales().StartByTrigger(peaks::SaleTriggerType::OnMapEnter);
    }
    // The result of Find is dereferenced unchecked, so the id must belong to a record given to
    // UseSales.
    static peaks::Sale& SaleOf(int id) { return *Game::Sales().Find(id); }
    // Moves the sale's start back so that it has run out.
    static void RunOut(int id) { SaleOf(id).StartedTime -= SaleOf(id).Settings->Duration + 1; }
};

// The old price is the price divided by the share left after the discount, rounded up to whole
// units: 4.99 / 0.5 = 9.98 gives 10, and 1.99 / 0.7 = 2.84 gives 3. Quotients that are already
// whole, such as 2.0 / 0.5 = 4 and 0.99 / 0.99 = 1, must stay put, so a floating-point error may
// not lift them to the next unit.
TEST(SaleOldPrice, IsTheCeilingOfTheExactQuotient) {
    struct Case {
        double price;
        int discount;
        int64_t units;
    };
    for (const Case& c : {Case{4.99, 50, 10}, Case{1.99, 30, 3}, Case{2.0, 50, 4}, Case{0.99, 1, 1}, Case{3.0, 0, 3}}) {
        EXPECT_EQ(peaks::SalePopupPack::OldPriceUnits(c.price, c.discount), c.units) << c.price << " " << c.discount;
    }
    EXPECT_EQ(peaks::SalePopupPack::GetOldPriceText("USD", 4.99, 50), "$10.00");
    // Looks for the digits alone, so the test does not depend on how the currency sign is placed.
    EXPECT_NE(peaks::SalePopupPack::GetOldPriceText("RUB", 100, 50).find("200"), std::string::npos);
    EXPECT_EQ(peaks::SalePopupPack::GetOldPriceText("USD", 4.99, 100), "") << "nothing was dearer than free";
}

// A pooled popup opened for another sale or option must not sell the goods it showed before.
TEST_F(SalePopups, APooledPopupBuildsThePacksOfItsNewSale) {
    // Both sales name the same prefab, which is what makes them share a pooled popup. They differ
    // in coins, 700 against 900, and in the booster, so anything left over from the first would
    // show.
    UseSales(Sale("OneDaySale", 1, "SaleOneDayPopup", R"({"Id": 1, "Packs": [)" + CoinsPack(1, 10, 700) + "]}") + "," +
             Sale("OneDaySale", 2, "SaleOneDayPopup",
                  R"({"Id": 1, "Packs": [)" +
                      CoinsPack(1, 10, 900, R"(, {"Type": "Booster", "Id": "Joker", "Count": 2})") + "]}"));
    auto* first = peaks::SaleOneDayPopup::Open(*SaleOf(1).Settings, nullptr);
    ASSERT_TRUE(RunUntilOpen(first));
    auto* huge = dynamic_cast<peaks::SalePopupPackHuge*>(first->GetPack());
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(TextOf(huge->CoinsText()), "<sprite=1> 700");
    EXPECT_TRUE(huge->Items().empty()) << "coins are written apart";
    ASSERT_NE(huge->Discount(), nullptr);
    EXPECT_EQ(TextOf(huge->DiscountText()), "-50%");
    first->CloseByButton();
    ASSERT_TRUE(RunUntilClosed());

    auto* second = peaks::SaleOneDayPopup::Open(*SaleOf(2).Settings, nullptr);
    ASSERT_EQ(second, first) << "the same pooled popup";
    ASSERT_TRUE(RunUntilOpen(second));
    auto* rebuilt = dynamic_cast<peaks::SalePopupPackHuge*>(second->GetPack());
    ASSERT_NE(rebuilt, nullptr);
    // Compares addresses, not contents: the view must point at the second sale's own pack
    // settings.
    EXPECT_EQ(rebuilt->Settings, &SaleOf(2).GetActiveOption()->Packs.front());
    EXPECT_EQ(rebuilt->SaleId, 2);
    EXPECT_EQ(TextOf(rebuilt->CoinsText()), "<sprite=1> 900");
    EXPECT_EQ(rebuilt->Items().size(), 1u);

    // Buying sells what is shown, once, and the reward popup takes over.
    const int32_t coins = Game::Coins().Count();
    // Starting from 1000 coins, one purchase leaves 1000 - 10 + 900 = 1890. If the second click
    // also bought, the count would be 2780 and two rewards would have opened.
    const int rewards = peaks::RewardPopup::OpenCount();
    rebuilt->GetBtnBuy()->Click();
    rebuilt->GetBtnBuy()->Click();
    EXPECT_EQ(Game::Coins().Count(), coins - 10 + 900);
    EXPECT_EQ(peaks::RewardPopup::OpenCount(), rewards + 1);
}

// Running out closes the popup with the opener's callback, before or after its pop-in, and
// never while a store purchase is still on its way.
TEST_F(SalePopups, RunningOutClosesOnceAndNeverUnderAPendingPurchase) {
    UseSales(
        Sale("SpecialOffer", 5, "SaleSpecialOfferPopup", R"({"Id": 1, "Packs": [)" + CoinsPack(1, 10, 700) + "]}"));
    Closed closed;
    auto* popup = peaks::SaleSpecialOfferPopup::Open(*SaleOf(5).Settings, {&closed, &Closed::On});
    // A single frame leaves the popup in the middle of its pop-in, so the sale runs out before the
    // popup has reached its open stage.
    Frame();
    RunOut(5);
    ASSERT_TRUE(RunUntilClosed()) << "gone while it was still appearing";
    EXPECT_EQ(closed.count, 1);
    EXPECT_FALSE(Game::Mouse().Locked()) << "its input lock went with it";

    // Puts the start back to the present, so the whole duration lies ahead again for the second
    // half of the test.
    SaleOf(5).StartedTime = Game::ServerTime().Now();
    popup = peaks::SaleSpecialOfferPopup::Open(*SaleOf(5).Settings, {&closed, &Closed::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    Run(1.5f);
    EXPECT_NE(TextOf(popup->Timer()), "") << "the countdown runs";
    // The mark has to come before the sale runs out, otherwise the popup would be free to close
    // before the purchase is answered.
    popup->MarkPurchasePending();
    RunOut(5);
    Run(1.0f);
    EXPECT_EQ(popup->GetStage(), Stage::Open) << "the store has not answered yet";
    // Plays the store's answer by hand: false reports a purchase that did not go through.
    popup->OnBuyPackComplete(false, nullptr);
    peaks::PurchaseSaleCancelledPopup* notice = nullptr;
    // Waits at most 300 frames, so a notice that never comes ends in the failed assertion below
    // and not in an endless loop. The cast gives null while some other popup is on top.
    for (int i = 0; i < 300 && !notice; ++i) {
        Frame();
        notice = dynamic_cast<peaks::PurchaseSaleCancelledPopup*>(Game::Popups().Top());
    }
    ASSERT_NE(notice, nullptr) << "the cancelled notice takes the popup's place";
    ASSERT_TRUE(RunUntilOpen(notice));
    EXPECT_EQ(closed.count, 1) << "the opener waits for the notice";
    notice->TryBackClick();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(closed.count, 2) << "the cancelled notice carried the callback";
    EXPECT_EQ(Game::Popups().CountOpened(), 0);
}

// Without a network the notice takes the sale popup's place, and the opener hears of the close
// once, when the notice closes.
TEST_F(SalePopups, WithoutANetworkTheNoticeTakesThePopupsPlaceAndItsCallback) {
    UseSales(
        Sale("SpecialOffer", 5, "SaleSpecialOfferPopup", R"({"Id": 1, "Packs": [)" + CoinsPack(1, 10, 700) + "]}"));
    engine::Services::Network().SetOverride(false);
    Closed closed;
    // No frame is run between this call and the next check, so the notice has to be on top as soon
    // as Open returns.
    peaks::SaleSpecialOfferPopup::Open(*SaleOf(5).Settings, {&closed, &Closed::On});
    auto* notice = dynamic_cast<peaks::LostConnectionPopup*>(Game::Popups().Top());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Game::Popups().CountOpened(), 1) << "the sale popup left the count";
    EXPECT_NE(notice->GetBlackScreen(), nullptr);
    ASSERT_TRUE(RunUntilOpen(notice));
    EXPECT_EQ(closed.count, 0);
    notice->Close();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(closed.count, 1);
    EXPECT_FALSE(Game::Mouse().Locked());
}

TEST_F(SalePopups, TheTriplePopupSellsOnlyTheCurrentPackAndLocksTheRest) {
    // The first pack is free and the next two cost 10 coins each, so the test can go through a
    // free pack and a paid, still locked one.
    UseSales(Sale("Triple", 4, "SaleTriplePopup",
                  R"({"Id": 1, "Packs": [{"Id": 1, "Discount": 100, "Buying": {"Price": {"Type": "Free"},
                      "Reward": {"Items": [{"Type": "Coins", "Count": 5}]}}}, )" +
                      CoinsPack(2, 10, 50) + ", " + CoinsPack(3, 10, 70) + "]}"));
    // An unchecked cast: it holds only because the record's type is "Triple".
    auto& triple = static_cast<peaks::SaleTriple&>(SaleOf(4));
    Closed closed;
    auto* popup = peaks::SaleTriplePopup::Open(triple, triple.CurrentPackId, {&closed, &Closed::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    auto& packs = popup->Packs();
    // Packs are looked up by ids starting at 1, so at(3) is the last of the three.
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_FALSE(packs.at(1)->Lock()->ActiveSelf());
    EXPECT_TRUE(packs.at(2)->Lock()->ActiveSelf());
    EXPECT_FALSE(packs.at(1)->Discount()->ActiveSelf()) << "a free pack has no badge";
    EXPECT_TRUE(packs.at(2)->GetBtnBuy()->Disabled());

    const int32_t coins = Game::Coins().Count();
    packs.at(3)->GetBtnBuy()->Click();
    EXPECT_EQ(Game::Coins().Count(), coins) << "a later pack cannot be taken early";
    EXPECT_EQ(triple.CurrentPackId, 1);

    const int rewards = peaks::RewardPopup::OpenCount();
    // The sale moves on to pack 2 within the click itself, before the reward popup has been shown
    // or closed.
    packs.at(1)->GetBtnBuy()->Click();
    EXPECT_EQ(triple.CurrentPackId, 2);
    EXPECT_EQ(peaks::RewardPopup::OpenCount(), rewards + 1);
    Run(1.0f);
    auto* reward = dynamic_cast<peaks::RewardPopup*>(Game::Popups().Top());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->TitleTextId, peaks::RewardPopup::TitleId) << "a free pack's reward has the plain title";
    ASSERT_TRUE(RunUntilOpen(reward));
    reward->TryBackClick();
    for (int i = 0; i < 300 && Game::Popups().Top() != popup; ++i) Frame();
    ASSERT_TRUE(RunUntilOpen(popup)) << "the triple popup comes back for the next pack";
    EXPECT_EQ(popup->CurrentPackId, 2);
    // The shadows count from 0 while the packs count from 1, so child 1 belongs with pack 2, now
    // the current one.
    EXPECT_FALSE(popup->Shadows()->Child(0)->ActiveSelf());
    EXPECT_TRUE(popup->Shadows()->Child(1)->ActiveSelf());
    EXPECT_EQ(TextOf(packs.at(1)->GetBtnBuy()->GetNode()->Find("Image/Text")->GetComponent<engine::Text>()),
              Game::Texts().Get("Sale_pack_bought_text"));
    EXPECT_TRUE(packs.at(1)->GetBtnBuy()->Disabled());
    EXPECT_FALSE(packs.at(2)->Lock()->ActiveSelf());
    EXPECT_TRUE(packs.at(3)->Lock()->ActiveSelf());
    EXPECT_EQ(closed.count, 0) << "the opener's callback waits for the last close";

    // A restart gives the bought packs their locks back.
    triple.Start(Game::ServerTime().Now());
    popup->CloseByButton();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(closed.count, 1);
    // Opened anew after the restart, the popup has to take its locks from the sale: pack 1 can be
    // bought again and pack 2 is shut.
    popup = peaks::SaleTriplePopup::Open(triple, triple.CurrentPackId, nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_TRUE(popup->Packs().at(2)->Lock()->ActiveSelf());
    EXPECT_FALSE(popup->Packs().at(1)->GetBtnBuy()->Disabled());
}

TEST_F(SalePopups, TheFillingPiggyBankShowsItsWayToTheTargetAndComesBackFromHelp) {
    UseSales(
        R"({"Type": "Safe", "Name": "Pig", "Id": 2, "Duration": 100, "UseLimit": -1, "StartTriggers": ["OnMapEnter"],
                 "Options": [{"Id": 1, "Packs": [{"Id": 1, "Discount": 60, "Buying": {"Price": {"Type": "Coins", "Count": 5},
                 "Reward": {"Items": [{"Type": "Coins", "Count": 400}]}}}]}]})");
    auto& safe = static_cast<peaks::SaleSafe&>(SaleOf(2));
    // The pack's reward of 400 coins is the target, so 150 held coins fill 150 / 400 = 0.375 of
    // the bar, the half mark reads 200, and buying stays disabled until the bank is full.
    safe.CoinsCount = 150;
    Closed closed;
    auto* popup = peaks::SaleSafePopup::Open(safe, {&closed, &Closed::On});
    ASSERT_TRUE(RunUntilOpen(popup));
    EXPECT_FLOAT_EQ(popup->ProgressBar()->FillAmount(), 0.375f);
    EXPECT_EQ(TextOf(popup->HalfTargetText()), "200");
    EXPECT_EQ(TextOf(popup->FullTargetText()), "400");
    EXPECT_EQ(TextOf(popup->CoinsText()), "<sprite=1> 150");
    EXPECT_TRUE(popup->BtnBuy()->Disabled());

    ASSERT_TRUE(Tap("BtnHelp"));
    for (int i = 0; i < 300 && !dynamic_cast<peaks::SaleSafeInfographicPopup*>(Game::Popups().Top()); ++i) Frame();
    auto* info = dynamic_cast<peaks::SaleSafeInfographicPopup*>(Game::Popups().Top());
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntilOpen(info));
    info->TryBackClick();
    // The help popup must give way to the very same popup object, not to a new one.
    for (int i = 0; i < 300 && Game::Popups().Top() != popup; ++i) Frame();
    ASSERT_TRUE(RunUntilOpen(popup)) << "the same piggy bank again";
    EXPECT_EQ(closed.count, 0);
    ASSERT_TRUE(Tap("BtnClose"));
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(closed.count, 1) << "the opener's callback survived the detour";
}

// The filling bank's icon shows what it holds, no more than its target, and counts up to the
// coins of a won level when they land.
TEST_F(SalePopups, ThePiggyBankIconCountsTheLandedCoinsUpToWhatTheBankHolds) {
    UseSales(
        R"({"Type": "Safe", "Name": "Pig", "Id": 2, "Duration": 100, "UseLimit": -1, "StartTriggers": ["OnMapEnter"],
                 "Options": [{"Id": 1, "Packs": [{"Id": 1, "Discount": 60, "Buying": {"Price": {"Type": "Coins", "Count": 5},
                 "Reward": {"Items": [{"Type": "Coins", "Count": 100}]}}}]}]})");
    auto& safe = static_cast<peaks::SaleSafe&>(SaleOf(2));
    safe.TargetCoins = 100;
    safe.CoinsCount = 40;
    struct Right : peaks::SidebarPanel {
        Right() : peaks::SidebarPanel("SidebarRightPanel") {}
        void Open() { Show(0.25f); }
    } sidebar;
    // The prefabs are loaded before the panel opens and before icons are added to it, the sale's
    // own icon prefab among them.
    ASSERT_TRUE(Load({"SidebarRightPanel", "SidebarIcon", safe.GetIconPrefab()}));
    sidebar.Open();
    // Adds an icon and pumps frames until it has appeared, for 300 at most. The caller checks
    // HasAppeared, since a fatal assertion cannot be used in a function that returns a value.
    const auto add = [&](const std::string& id) {
        auto* icon = sidebar.AddIcon<peaks::SaleSafeIcon>(id, safe.GetIconTexture(), nullptr);
        icon->SetSale(&safe);
        icon->SetPrefab(safe.GetIconPrefab());
        sidebar.UpdateIcons();
        for (int i = 0; i < 300 && !icon->HasAppeared; ++i) {
            Frame();
            sidebar.UpdateIcons();
        }
        return icon;
    };
    peaks::SaleSafeIcon* icon = add("Filling");
    ASSERT_TRUE(icon->HasAppeared);
    EXPECT_EQ(TextOf(icon->CoinsText()), "40");

    // Ten of the 50 coins have just been received, so the count-up starts from the 40 already
    // shown. After 0.15 s it must be strictly between the two numbers, and after 0.4 s in all it
    // must have arrived.
    safe.CoinsCount = 50;
    safe.CoinsReceived = 10;
    icon->UpdateView();
    Run(0.15f);
    const int halfway = std::stoi(TextOf(icon->CoinsText()));
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 50);
    Run(0.25f);
    EXPECT_EQ(TextOf(icon->CoinsText()), "50");

    // Now the bank holds more than its target of 100, so the capped first number and the full one
    // differ.
    safe.CoinsCount = 120;
    peaks::SaleSafeIcon* late = add("Overfull");
    ASSERT_TRUE(late->HasAppeared);
    EXPECT_EQ(TextOf(late->CoinsText()), "100") << "no more than the target on appearing";
    late->UpdateView();
    Run(0.4f);
    EXPECT_EQ(TextOf(late->CoinsText()), "120") << "then all it holds";
}

TEST_F(SalePopups, ASaleIconCountsTheSaleDownAndEndsIt) {
    UseSales(Sale("NovicePack", 1, "SaleNovicePopup", R"({"Id": 1, "Packs": [)" + CoinsPack(1, 10, 700) + "]}"));
    Closed ended;
    // The icon stands alone, outside any panel, and its timer is updated by direct calls, so no
    // frames are needed.
    peaks::SaleIcon icon;
    icon.SaleId = 1;
    icon.OnTimerCompleteCallback = {&ended, &Closed::On};
    // Starting at now - 1000 + 3 puts the end three seconds ahead.
    SaleOf(1).StartedTime = Game::ServerTime().Now() - SaleOf(1).Settings->Duration + 3;
    icon.UpdateTimer();
    EXPECT_EQ(icon.Duration, 3);
    EXPECT_EQ(ended.count, 0);
    RunOut(1);
    icon.UpdateTimer();
    EXPECT_EQ(ended.count, 1);
    EXPECT_TRUE(SaleOf(1).Finished()) << "ended at its end time";
    // The recorded finish is the sale's end, not the moment it was noticed: the start is by now at
    // t - 1998, so the finish is t - 998.
    EXPECT_EQ(SaleOf(1).FinishedTime, SaleOf(1).GetEndTime());
}

} // namespace
