#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "economy/currency_type.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "ui/panels/level/btn_prestart_booster.h"
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "ui/ui_resources.h"

namespace peaks::testing {
namespace {

// Infinite use granted while a level popup is open (bought in the shop over it) must select the
// booster for the deal and follow the clock, as a button that starts with infinite use does.
TEST(PrestartBoosterButton, InfiniteUseGrantedWhileShownSelectsAndFollowsTheClock) {
    Game::Build();
    {
        auto node = std::make_unique<engine::Node>("BtnPrestartBooster");
        node->AddComponent<engine::RectTransform>();
        engine::Node* image = node->CreateChild("Image");
        image->AddComponent<engine::RectTransform>();
        image->AddComponent<engine::Image>();
        auto* button = node->AddComponent<BtnPrestartBooster>();
        button->PrestartBooster = PrestartBoosterId::Plane;
        button->Init();
        button->StartListeningBooster(5, true);
        ASSERT_FALSE(button->Infin);
        EXPECT_FALSE(button->Selected);
        EXPECT_FALSE(button->ListeningServerTime);

        Game::PrestartBoosters().AddInfin(PrestartBoosterId::Plane, 600);
        EXPECT_TRUE(button->Infin);
        EXPECT_TRUE(button->Selected);
        EXPECT_TRUE(button->ListeningServerTime);

        // When it runs out the selection falls back to the free flag and the clock is let go.
        Game::PrestartBoosters().RemoveInfin(PrestartBoosterId::Plane);
        EXPECT_FALSE(button->Infin);
        EXPECT_FALSE(button->Selected);
        EXPECT_FALSE(button->ListeningServerTime);

        // Off the main road infinite use does not count.
        button->StopListeningBooster();
        button->StartListeningBooster(5, false);
        Game::PrestartBoosters().AddInfin(PrestartBoosterId::Plane, 600);
        EXPECT_FALSE(button->Infin);
        EXPECT_FALSE(button->Selected);
        button->Clear();
    }
    Game::Teardown();
}

engine::Node* Rect(engine::Node* parent, const char* name) {
    engine::Node* node = parent->CreateChild(name);
    node->AddComponent<engine::RectTransform>();
    return node;
}

// The shop hides and shows the vault during a level: what was collected must stay on it; only a
// new attempt starts the currency row again from the level's start.
TEST(VaultPanel, SlidingInAgainKeepsTheCurrencyCollectedInTheAttempt) {
    Game::Build();
    auto root = std::make_unique<engine::Node>("Panels");
    ui_res::SetBuilder(SolitaireCurrencyVaultPanel::PrefabName, [](engine::Node* parent) {
        engine::Node* panel = Rect(parent, "SolitaireCurrencyVaultPanel");
        Rect(panel, "CurrencyBackground")->SetActive(false);
        Rect(Rect(panel, "Background"), "Coins");
        Rect(panel, "Icon")->AddComponent<engine::Image>();
        return panel;
    });
    ui_res::SetBuilder(SolitaireVaultItem::PrefabName, [](engine::Node* parent) {
        engine::Node* row = Rect(parent, "SolitaireVaultItem");
        Rect(row, "Icon")->AddComponent<engine::Image>();
        Rect(row, "Count")->AddComponent<engine::Text>();
        return row;
    });
    {
        SolitaireCurrencyVaultPanel vault;
        vault.SetParent(root.get());
        vault.SetCurrencyType(CurrencyType::Keys);
        Game::Adventures().CurrenciesAtStart.Set(CurrencyType::Keys, 2);
        vault.AddCoins(7); // before the view exists
        vault.BeginAttempt();
        vault.Show(0);
        ASSERT_TRUE(vault.Coins && vault.AdventureCurrency);
        EXPECT_EQ(vault.Coins->Amount, 7);
        EXPECT_EQ(vault.AdventureCurrency->Amount, 2);
        // The currency has a pill of its own beside the chest, apart from the coins.
        ASSERT_TRUE(vault.CurrencyBackground && vault.AdventureCurrency->Node);
        EXPECT_EQ(vault.AdventureCurrency->Node->Parent(), vault.CurrencyBackground);
        EXPECT_TRUE(vault.CurrencyBackground->ActiveSelf());

        vault.AddCurrency(CurrencyType::Keys, 3);
        vault.AddCurrency(CurrencyType::GoldCards, 5); // not the row's currency
        vault.Hide(0);
        vault.Show(0);
        EXPECT_EQ(vault.AdventureCurrency->Amount, 5);

        vault.BeginAttempt();
        vault.Hide(0);
        vault.Show(0);
        EXPECT_EQ(vault.AdventureCurrency->Amount, 2);

        // A level without a currency has no row.
        vault.SetCurrencyType(CurrencyType::None);
        vault.Hide(0);
        vault.Show(0);
        EXPECT_EQ(vault.AdventureCurrency, nullptr);
        EXPECT_FALSE(vault.CurrencyBackground->ActiveSelf());
    }
    ui_res::ClearBuilders();
    Game::Teardown();
}

} // namespace
} // namespace peaks::testing
