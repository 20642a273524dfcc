#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/player/player_manager.h"
#include "core/rating/app_rating_manager.h"
#include "core/settings/game_settings.h"
#include "core/state/game_state.h"
#include "economy/buying_settings.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "economy/sales_manager.h"
#include "economy/shop_manager.h"
#include "engine/canvas/text_input.h"
#include "engine/scene/node.h"
#include "engine/services/desktop.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "locations/location_id.h"
#include "popups/level/level_popups_fixture.h"
#include "popups/shop/app_rating_popup.h"
#include "popups/shop/choose_saving_popup.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/profile_popup.h"
#include "popups/shop/purchase_popups.h"
#include "popups/shop/shop_popup.h"
#include "popups/shop/shop_slot.h"
#include "ui/buttons/kiv_button.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popups_manager.h"

namespace {

using peaks::Game;
using peaks::PurchaseCoinsSuccessfulPopup;
using peaks::PurchaseShopCancelledPopup;
using peaks::PurchaseShopItemSuccessfulPopup;
using Stage = peaks::Popup::Stage;

// Slots of three blocks: "Packs" is named first by the slots but ordered after "Coins", and
// "Extra" shares the order of "Coins" and so keeps its place after it.
constexpr const char* kSlots = R"({"List": [
  {"Id": 1, "ShopIcon": "shop_pack_slight", "Type": "PackSlight", "Block": "Packs",
   "Buying": {"Price": {"Type": "Cash", "Name": "pack_slight"},
              "Reward": {"Items": [{"Type": "Booster", "Count": 2, "Id": "Undo"}, {"Type": "Coins", "Count": 300}]}}},
  {"Id": 2, "ShopIcon": "shop_coins_pack_1", "Type": "Coins", "Block": "Coins",
   "Buying": {"Price": {"Type": "Cash", "Name": "coins_pack_1"},
              "Reward": {"Items": [{"Type": "Coins", "Count": 300}, {"Type": "Coins", "Count": 200}]}}},
  {"Id": 3, "ShopIcon": "shop_coins_pack_2", "Type": "CoinsBest", "Block": "Extra",
   "Buying": {"Price": {"Type": "Cash", "Name": "coins_pack_2"},
              "Reward": {"Items": [{"Type": "Coins", "Count": 700}]}}},
  {"Id": 4, "ShopIcon": "shop_pack_huge", "Type": "PackHuge", "Block": "Coins",
   "Buying": {"Price": {"Type": "Cash", "Name": "pack_huge"},
              "Reward": {"Items": [{"Type": "Coins", "Count": 900}, {"Type": "Booster", "Count": 1, "Id": "Undo"}]}}}]})";

class StorePopups : public test::LevelPopupsTest {
protected:
    void SetUp() override {
        LevelPopupsTest::SetUp();
        if (IsSkipped()) return;
        Game::Shop().ReadSettings(kSlots);
    }
    static const peaks::ShopSlotSettings& Slot(int32_t id) { return *Game::Shop().FindSettings(id); }
    static const peaks::Reward& RewardOf(int32_t id) { return *Slot(id).Buying.Reward; }
    template <class T>
    static T* Top() {
        auto* popup = dynamic_cast<T*>(Game::Popups().Top());
        return popup && popup->GetStage() == Stage::Open ? popup : nullptr;
    }
    template <class T>
    bool RunUntilTop() {
        for (int i = 0; i < 300 && !Top<T>(); ++i) Frame();
        return Top<T>() != nullptr;
    }
};

struct Calls : engine::Object {
    int count = 0;
    void On() { ++count; }
};

TEST_F(StorePopups, CountTextsOfTheNotices) {
    EXPECT_EQ(PurchaseShopItemSuccessfulPopup::GetItemText(RewardOf(2)), "+500") << "coins only: their sum";
    EXPECT_EQ(PurchaseShopItemSuccessfulPopup::GetItemText(RewardOf(4)), "") << "a pack with a booster";
    EXPECT_EQ(PurchaseShopCancelledPopup::GetItemText(RewardOf(2)), "+300") << "the first coins item";
    EXPECT_EQ(PurchaseShopCancelledPopup::GetItemText(RewardOf(1)), "") << "the first counted item is a booster";
    EXPECT_EQ(PurchaseCoinsSuccessfulPopup::GetItemText(RewardOf(4)), "+900");
    EXPECT_THROW(PurchaseShopCancelledPopup::GetItemText(peaks::Reward()), std::runtime_error);
    EXPECT_THROW(PurchaseCoinsSuccessfulPopup::GetItemText(peaks::Reward()), std::runtime_error);
}

// The shop's success notice and the coins offer's share a pool name; each kind gets back its
// own pooled popup, never the other's.
TEST_F(StorePopups, TheTwoSuccessNoticesSharingAPoolNameStayApart) {
    Game::Coins().ReadSettings(R"({"List": [{"Id": 1, "ShopIcon": "shop_coins_pack_3",
        "Buying": {"Price": {"Type": "Cash", "Name": "coins_pack_3"}, "Reward": {"Items": [{"Type": "Coins", "Count": 14000}]}}}]})");
    const peaks::CoinsSettings& offer = *Game::Coins().FindSettings(1);
    peaks::Popup* coins_notice = PurchaseCoinsSuccessfulPopup::Open(offer);
    ASSERT_TRUE(RunUntilOpen(coins_notice));
    Game::Keys().OnBackListeners();
    ASSERT_TRUE(RunUntilClosed());

    Calls calls;
    peaks::Popup* shop_notice = PurchaseShopItemSuccessfulPopup::Open(Slot(2), {&calls, &Calls::On});
    EXPECT_NE(shop_notice, coins_notice);
    EXPECT_NE(dynamic_cast<PurchaseShopItemSuccessfulPopup*>(shop_notice), nullptr);
    ASSERT_TRUE(RunUntilOpen(shop_notice));
    EXPECT_EQ(static_cast<PurchaseShopItemSuccessfulPopup*>(shop_notice)->ItemCountText, "+500");
    static_cast<PurchaseShopItemSuccessfulPopup*>(shop_notice)->OnBtnOkClick();
    static_cast<PurchaseShopItemSuccessfulPopup*>(shop_notice)->OnBtnOkClick();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(calls.count, 1);

    EXPECT_EQ(PurchaseCoinsSuccessfulPopup::Open(offer), coins_notice) << "its own pooled popup again";
    EXPECT_EQ(PurchaseShopItemSuccessfulPopup::Open(Slot(2), nullptr), shop_notice);
    ASSERT_TRUE(RunUntilOpen(shop_notice));
}

// Close, OK, the dimmed screen and the back key each close the notice and call back once.
TEST_F(StorePopups, EveryWayOutOfTheLostConnectionNoticeCallsBackOnce) {
    using Popup = peaks::LostConnectionPopup;
    const std::pair<const char*, std::function<void(Popup&)>> ways[] = {
        {"close button", [this](Popup& p) { ASSERT_TRUE(Tap(p.GameObject()->Find("BtnClose"))); }},
        {"OK button", [this](Popup& p) { ASSERT_TRUE(Tap(p.GameObject()->Find("BtnOk"))); }},
        {"Close", [](Popup& p) { p.Close(); }},
        {"back key", [](Popup&) { Game::Keys().OnBackListeners(); }},
        {"dimmed screen", [](Popup& p) { p.GetBlackScreen()->OnClickListeners(); }},
        {"twice",
         [](Popup& p) {
             p.Close();
             p.Close();
         }},
    };
    for (const auto& [name, way] : ways) {
        Calls calls;
        Popup* popup = Popup::Open({&calls, &Calls::On});
        ASSERT_TRUE(RunUntilOpen(popup)) << name;
        way(*popup);
        ASSERT_TRUE(RunUntilClosed()) << name;
        EXPECT_EQ(calls.count, 1) << name;
        EXPECT_FALSE(Game::Mouse().Locked()) << name;
    }
}

// A notice in the place of a popup that failed keeps that popup's dark screen as it stands, with
// no second fade-in, and lets it go when it closes.
TEST_F(StorePopups, TheNoticeKeepsAHandedOverDarkScreenAndLetsItGoOnClosing) {
    peaks::BlackScreen* shade = peaks::BlackScreen::Create();
    shade->Show(peaks::PopupsSettings::BlackScreenDuration, peaks::PopupsSettings::BlackScreenAlpha);
    Run(1.0f);
    auto* popup = peaks::LostConnectionPopup::Open(shade, nullptr, nullptr);
    EXPECT_EQ(popup->GetBlackScreen(), shade);
    float lightest = shade->Alpha();
    for (int frame = 0; frame < 120 && popup->GetStage() != Stage::Open; ++frame) {
        Run(1.0f / 60.0f);
        lightest = std::min(lightest, shade->Alpha());
    }
    ASSERT_EQ(popup->GetStage(), Stage::Open);
    EXPECT_NEAR(lightest, peaks::PopupsSettings::BlackScreenAlpha, 1e-4) << "the screen never lightened";
    popup->Close();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_TRUE(shade->Idle()) << "back in the pool once the notice has gone";
}

// Without a network the shop never shows: the notice takes its place, and once it is closed
// nothing is left open or locked.
TEST_F(StorePopups, WithoutANetworkTheNoticeReplacesTheShopAndTheInputIsFreeAfter) {
    engine::Services::Network().SetOverride(false);
    int changes = 0;
    struct Counter : engine::Object {
        int* changes;
        void On() { ++*changes; }
    } counter;
    counter.changes = &changes;
    peaks::ShopPopup::OnChangeListeners().Add(&counter, &Counter::On);
    peaks::ShopPopup::Open();
    ASSERT_TRUE(RunUntilTop<peaks::LostConnectionPopup>());
    EXPECT_FALSE(peaks::ShopPopup::Opened());
    EXPECT_EQ(changes, 0) << "a shop that gave way never counts as opened";
    EXPECT_EQ(Game::Popups().CountOpened(), 1) << "the shop left the count";
    Top<peaks::LostConnectionPopup>()->Close();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_FALSE(Game::Mouse().Locked());
    peaks::ShopPopup::OnChangeListeners().Remove(&counter, &Counter::On);
}

// Leaving the shop on the map without buying starts the shop-exit offers only after more than five
// seconds in it.
TEST_F(StorePopups, LeavingTheShopAfterMoreThanFiveSecondsStartsTheShopExitOffer) {
    const auto add = [](const std::string& id, const std::string& json) {
        peaks::Res::ScriptableObjects().Remove(id);
        peaks::Res::ScriptableObjects().Add(
            id, std::make_shared<const peaks::ResSettingsAsset>(peaks::ResSettingsAsset{id, json}));
    };
    add("SalesListsContainer", R"({"List": [{"List": "SalesShopExit"}]})");
    add("SalesShopExit", R"({"List": [{"Type": "SpecialOffer", "Name": "S5", "Id": 5,
        "UI": {"Popup": {"PrefabName": "SaleSpecialOfferPopup"}}, "StartTriggers": ["OnShopExit"],
        "Duration": 100, "UseLimit": -1, "Options": [{"Id": 1, "Packs": [{"Id": 1, "Buying": {
        "Price": {"Type": "Free"}, "Reward": {"Items": [{"Type": "Coins", "Count": 100}]}}}]}]}]})");
    Game::Player().SessionNum = 2; // no offers in the first session
    Game::Sales().Init();
    engine::Services::Network().SetOverride(true);
    Game::Purchases().InitComplete(true);
    Enter(peaks::LocationId::Au18);
    Run(0.5f);
    // The clock counts whole seconds: four and a half seconds in the shop stay within the five,
    // six and a half go past them.
    for (float stay : {4.5f, 6.5f}) {
        peaks::ShopPopup::Open();
        ASSERT_TRUE(RunUntilTop<peaks::ShopPopup>()) << stay;
        Run(stay);
        Top<peaks::ShopPopup>()->TryBackClick();
        ASSERT_TRUE(RunUntilClosed()) << stay;
        EXPECT_FALSE(peaks::ShopPopup::Opened());
        EXPECT_EQ(Game::Sales().IsActive(5), stay > 6) << "after " << stay << " s";
    }
    for (const char* id : {"SalesListsContainer", "SalesShopExit"}) peaks::Res::ScriptableObjects().Remove(id);
}

// A pack lays its coins out apart from its other items, the big pack with the special item view;
// no discount leaves the badge hidden.
TEST_F(StorePopups, APackLaysItsCoinsApartAndTheBigPackUsesTheSpecialItemView) {
    ASSERT_TRUE(Load({"ShopSlotPackSlight", "ShopSlotPackHuge", "ShopItem", "ShopItemSpecial", "ShopItemCoins"}));
    auto root = std::make_unique<engine::Node>("Block");
    auto* block = root->AddComponent<peaks::ShopPopupBlock>();
    block->Init({&Slot(1), &Slot(4)});
    ASSERT_EQ(block->SlotViews.size(), 2u);
    for (size_t at = 0; at < 2; ++at) {
        engine::Node* slot = block->SlotViews[at]->GetNode();
        engine::Node* items = slot->Find("Items");
        engine::Node* coins = slot->Find("CoinsPanel");
        ASSERT_TRUE(items && coins) << at;
        ASSERT_EQ(items->ChildCount(), 1u) << at;
        ASSERT_EQ(coins->ChildCount(), 1u) << at;
        EXPECT_EQ(items->Child(0)->Name(), at == 0 ? "ShopItem" : "ShopItemSpecial");
        EXPECT_EQ(coins->Child(0)->Name(), "ShopItemCoins") << at;
        engine::Node* badge = slot->Find("ShopSlotIcon/Discount");
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(badge->ActiveSelf()) << at;
    }
}

TEST_F(StorePopups, BlocksComeByOrderAndEqualOrdersByTheirFirstSlot) {
    const std::vector<peaks::ShopPopupBlockSettings> blocks = {
        {"Packs", 2, "ShopBlockPacks"}, {"Extra", 1, "ShopBlockCoins"}, {"Coins", 1, "ShopBlockCoins"}};
    peaks::ShopPopupBlocks list;
    list.Init(nullptr, Game::Shop().GetAllSettings(), &blocks);
    ASSERT_EQ(list.Blocks.Count(), 3);
    std::vector<std::string> names;
    for (const auto& [name, slots] : list.Blocks.Blocks) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Coins", "Extra", "Packs"}));
    ASSERT_EQ(list.Blocks.GetValue(0).size(), 2u);
    EXPECT_EQ(list.Blocks.GetValue(0)[0]->Id, 2) << "slots keep their order in the settings";
    EXPECT_EQ(list.Blocks.GetValue(0)[1]->Id, 4);
    EXPECT_EQ(list.Blocks.GetOrder("Unnamed"), 0);
}

// A name is the player's own words: markup shows as typed on one line, and it survives the
// saving unchanged whatever its script, cut to the field's length. An avatar id the popup cannot read frames
// none and is replaced by the one chosen.
TEST_F(StorePopups, AnyProfileNameShowsAsTypedAndSurvivesTheSaving) {
    Game::Player().Profile.Avatar = "avatar?"; // as a damaged saving might hold it
    const std::string names[] = {"<color=red>Boss</color><sprite=1><br>", std::string(3000, 'W'),
                                 "Алиса 李 🌴 \"quoted\" \\ back", " "};
    for (const std::string& name : names) {
        auto* popup = peaks::ProfilePopup::Open();
        ASSERT_TRUE(RunUntilOpen(popup));
        ASSERT_NE(popup->NewName(), nullptr);
        popup->NewName()->SetText(name);
        // The field keeps whole characters up to its limit.
        const std::string typed = popup->NewName()->GetText();
        EXPECT_FALSE(typed.empty());
        EXPECT_TRUE(name.starts_with(typed)) << typed;
        popup->UpdateAvatars(7);
        popup->UpdateAvatars(3);
        popup->OnBtnOkClick();
        ASSERT_TRUE(RunUntilClosed());
        EXPECT_EQ(Game::Player().Profile.Name, typed);
        EXPECT_EQ(Game::Player().Profile.Avatar, "icon_avatar_3");

        const std::string saved = boost::json::serialize(Game::Player().GetStates());
        Game::Player().Profile.Name.clear();
        const boost::json::object read = boost::json::parse(saved).as_object();
        Game::Player().ReadStates(&read);
        EXPECT_EQ(Game::Player().Profile.Name, typed);

        popup = peaks::ProfilePopup::Open();
        ASSERT_TRUE(RunUntilOpen(popup)) << name.size();
        ASSERT_NE(popup->Desc(), nullptr);
        EXPECT_EQ(popup->Desc()->GetText(), typed);
        EXPECT_FALSE(popup->Desc()->Style().rich_text);
        EXPECT_FALSE(popup->Desc()->Style().wrap);
        EXPECT_EQ(popup->Avatars.size(), 10u);
        for (const auto& avatar : popup->Avatars) EXPECT_EQ(avatar->Selected(), avatar->Index == 3);
        popup->OnBtnCloseClick();
        ASSERT_TRUE(RunUntilClosed());
    }
}

// Both savings start unchosen, at most one is chosen, OK follows the last tap, and only a
// confirmed choice closes the popup, running that saving's callback once it has gone.
TEST_F(StorePopups, TheSaveChoiceTakesOneSavingAndCannotBeDismissed) {
    peaks::GameState local;
    local.States = boost::json::parse(R"({"levels": {"num_completed": 0}, "coins": {"count": 12}})").as_object();
    peaks::GameState server;
    server.States = boost::json::parse(R"({"levels": {"num_completed": 100000}})").as_object();
    Calls chose_local;
    Calls chose_server;
    auto* popup =
        peaks::ChooseSavingPopup::Open({peaks::ChooseSavingType::Local, &local, {&chose_local, &Calls::On}},
                                       {peaks::ChooseSavingType::Server, &server, {&chose_server, &Calls::On}});
    ASSERT_TRUE(RunUntilOpen(popup));
    peaks::ChooseSavingPopupItem* first = popup->Item(0);
    peaks::ChooseSavingPopupItem* second = popup->Item(1);
    EXPECT_EQ(first->DescLevel()->GetText(), "Level 1");
    EXPECT_EQ(first->DescCoins()->GetText(), "<sprite=1> 12");
    EXPECT_EQ(second->DescLevel()->GetText(), "Level " + std::to_string(Game::Levels().Settings.NumTotal));
    EXPECT_FALSE(second->Time()->GetNode()->ActiveSelf()) << "a saving without a time";
    EXPECT_TRUE(popup->BtnOk()->Disabled());

    first->OnClick();
    second->OnClick();
    EXPECT_FALSE(first->Selected());
    EXPECT_TRUE(second->Selected());
    EXPECT_FALSE(popup->BtnOk()->Disabled());
    second->OnClick();
    EXPECT_TRUE(popup->BtnOk()->Disabled());
    popup->OnBtnOkClick();
    Game::Keys().OnBackListeners();
    Run(1.0f);
    EXPECT_EQ(popup->GetStage(), Stage::Open) << "nothing chosen, and the back key does not close it";

    second->OnClick();
    popup->OnBtnOkClick();
    EXPECT_EQ(chose_server.count, 0) << "after the disappearing";
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(chose_server.count, 1);
    EXPECT_EQ(chose_local.count, 0);
}

// Records the addresses the game asks the system to open.
class RecordingDesktop : public engine::Desktop {
public:
    explicit RecordingDesktop(std::vector<std::string>* opened) : opened_(opened) {}

protected:
    bool Launch(const std::string& address) override {
        opened_->push_back(address);
        return true;
    }

private:
    std::vector<std::string>* opened_;
};

// Whether to ask again, by how the request closed and the check box; accepting opens the store
// page of the settings, and an empty address there opens nothing.
TEST_F(StorePopups, TheRatingRequestAsksAgainOnlyWhenPostponedUnchecked) {
    std::vector<std::string> opened;
    auto previous = engine::Services::SetDesktop(std::make_unique<RecordingDesktop>(&opened));
    Game::Settings().Read(R"({"AppUrlAndroid": "https://store.example/peaks"})");
    const struct {
        bool accept;
        bool checked;
        bool ask_again;
    } cases[] = {// An acceptance right after a postponement on the same pooled popup still never asks again.
                 {false, false, true},
                 {true, false, false},
                 {false, true, false},
                 {true, true, false}};
    for (const auto& c : cases) {
        Calls calls;
        Game::AppRating().SetNeedShowAgain(true);
        auto* popup = peaks::AppRatingPopup::Open({&calls, &Calls::On});
        ASSERT_TRUE(RunUntilOpen(popup));
        if (c.checked) {
            ASSERT_TRUE(Tap("BtnCheck"));
        }
        if (c.accept) {
            popup->OnBtnOkClick();
        } else {
            Game::Keys().OnBackListeners();
        }
        EXPECT_EQ(calls.count, 0) << "the callback waits for the disappearing";
        ASSERT_TRUE(RunUntilClosed());
        EXPECT_EQ(calls.count, 1);
        EXPECT_EQ(Game::AppRating().NeedShowAgain, c.ask_again) << c.accept << c.checked;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/peaks", "https://store.example/peaks"}));

    Game::Settings().Read(R"({"AppUrlAndroid": ""})");
    auto* popup = peaks::AppRatingPopup::Open(nullptr);
    ASSERT_TRUE(RunUntilOpen(popup));
    popup->OnBtnOkClick();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(opened.size(), 2u) << "no address, nothing opened";
    engine::Services::SetDesktop(std::move(previous));
}

} // namespace
