/*
 * Shows what is collected on a level: a row of coins and, while Currency is set, a second row for
 * that currency. AddCoins and AddCurrency hand amounts to the rows without redrawing; Redraw then
 * lets each row run its counter from the number shown to its Amount. The currency row is made in
 * CreateGameObject or, if the currency is set later, in Appear, which also removes it when there
 * is none. Rows are null until made, so the methods check them.
 */
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"

#include <algorithm>
#include <cstdlib>

#include "core/game.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "tween/kiv_tween.h"
#include "ui/effects/code_effects.h"
#include "ui/labels.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
// A difference below this counts at once; below the second, in half the time.
constexpr int kJumpBelow = 2;
constexpr int kQuickBelow = 4;
} // namespace

// ---- rows ----

SolitaireVaultItem::~SolitaireVaultItem() = default;

void SolitaireVaultItem::Init() {
    Amount = 0;
    // Without a node the row still keeps its Amount; icon and label just stay unset.
    if (!Node) return;
    if (engine::Node* icon = Node->Find("Icon")) Icon = icon->GetComponent<engine::Image>();
    if (engine::Node* count = Node->Find("Count")) Count = FindLabel(count);
}

void SolitaireVaultItem::ShowIcon(const std::string& sprite) {
    if (!Icon) return;
    Icon->SetSprite(ui_res::FindSprite(sprite));
    const engine::SpritePtr& shown = Icon->GetSprite();
    // No sprite or a zero height ends here, before the division below. Otherwise the height is
    // kept and the width follows the picture: a sprite of 60 by 40 gives a ratio of 1.5.
    if (!shown || shown->size.y <= 0) return;
    engine::Node* node = Icon->GetNode();
    auto* fitter = node->GetComponent<engine::AspectFitter>();
    // The fitter is added once and found again later, since the currency row comes through here on
    // every Redraw.
    if (!fitter) fitter = node->AddComponent<engine::AspectFitter>();
    fitter->SetMode(engine::AspectFitter::Mode::HeightControlsWidth);
    fitter->SetAspectRatio(shown->size.x / shown->size.y);
}

void SolitaireVaultItem::SetCounterEffect() {
    CounterEffect = std::make_unique<TmpCounterEffect>();
    if (Count) CounterEffect->Init(Count);
    // Only the shown number starts at 0. Amount is left alone, so whatever it holds is counted up
    // at the next ChangeCount.
    CounterEffect->SetCount(0);
}

void SolitaireVaultItem::ChangeCount() {
    if (!CounterEffect) return;
    // The distance is measured from the number shown, in either direction. From 10, a change to 11
    // is set at once, one to 13 counts in half of CountDuration, and one to 14 takes all of it.
    const int diff = std::abs(Amount - CounterEffect->Count());
    if (diff < kJumpBelow) {
        CounterEffect->SetCount(Amount);
    } else {
        CounterEffect->ActivateSound();
        CounterEffect->ChangeCount(Amount, diff < kQuickBelow ? CountDuration / 2 : CountDuration);
    }
}

void SolitaireVaultItem::Reset() {
    Amount = 0;
    // Amount and the shown number go to 0 together, so the next ChangeCount has no difference to
    // animate.
    if (CounterEffect) CounterEffect->SetCount(0);
}

void SolitaireCoinsVaultItem::Init() {
    SolitaireVaultItem::Init();
    ShowIcon(IconTexture);
}

void SolitaireCurrencyVaultItem::Init() {
    SolitaireVaultItem::Init();
    UpdateIcon();
}

void SolitaireCurrencyVaultItem::UpdateIcon() {
    if (!Game::Built()) return;
    const CurrenciesManager& currencies = Game::Currencies();
    const auto* settings = currencies.Settings.Find(Type);
    // Find gives a pointer to an entry that may itself be empty, so both are tested before the
    // icon is read.
    ShowIcon(settings && *settings ? (*settings)->Icon : std::string());
}

// ---- panel ----

SolitaireCurrencyVaultPanel::SolitaireCurrencyVaultPanel() : Panel(PrefabName) {}

SolitaireCurrencyVaultPanel::~SolitaireCurrencyVaultPanel() {
    // The tween's callback uses this panel, so a pulse still running has to be killed before the
    // panel goes.
    if (pulse_) pulse_->Kill();
}

std::vector<std::string> SolitaireCurrencyVaultPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = Panel::GetIdsToLoad();
    // Without a built game the list is empty; decltype only names its type and does not call Game.
    // Icons shared by several currencies are listed once.
    const auto all = Game::Built() ? Game::Currencies().AllSettings() : decltype(Game::Currencies().AllSettings()){};
    for (const auto& settings : all) {
        if (settings && !settings->Icon.empty() && std::find(ids.begin(), ids.end(), settings->Icon) == ids.end())
            ids.push_back(settings->Icon);
    }
    ids.emplace_back(SolitaireVaultItem::PrefabName);
    return ids;
}

void SolitaireCurrencyVaultPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* node = GameObject();
    if (!node) return;
    Background = node->Find("Background");
    CurrencyBackground = node->Find("CurrencyBackground");
    CoinsTransform = node->Find("Background/Coins");
    IconTransform = node->Find("Icon");
    if (Currency != CurrencyType::None) MakeCurrencyRow();
    Coins = std::make_unique<SolitaireCoinsVaultItem>();
    Coins->Node = ui_res::Instantiate(SolitaireVaultItem::PrefabName, CoinsTransform ? CoinsTransform : node);
    Coins->Init();
    // Init sets Amount to 0, so the starting coins have to be added after it. The counter then
    // begins at 0 and the next Redraw counts up to them.
    Coins->Add(StartingCoins);
    Coins->SetCounterEffect();
}

void SolitaireCurrencyVaultPanel::MakeCurrencyRow() {
    AdventureCurrency = std::make_unique<SolitaireCurrencyVaultItem>();
    if (CurrencyBackground) CurrencyBackground->SetActive(true);
    AdventureCurrency->Node =
        ui_res::Instantiate(SolitaireVaultItem::PrefabName, CurrencyBackground ? CurrencyBackground : Background);
    if (AdventureCurrency->Node) AdventureCurrency->Node->SetSiblingIndex(0);
    AdventureCurrency->Type = Currency;
    AdventureCurrency->Init();
    AdventureCurrency->SetCounterEffect();
}

void SolitaireCurrencyVaultPanel::Appear(float duration) {
    if (Currency != CurrencyType::None) {
        if (!AdventureCurrency) MakeCurrencyRow();
        // Only the attempt's first slide-in starts the row over: the shop hides and shows the
        // vault during play, and what was collected by then must stay.
        if (!attempt_started_) {
            AdventureCurrency->Type = Currency;
            AdventureCurrency->Init();
            // A fresh counter at 0 together with the Amount cleared by Init makes the Redraw below
            // count up to the starting sum added next.
            AdventureCurrency->SetCounterEffect();
            // What the adventure gives the level (the chests' keys by attempt), which the
            // field's vault holds already.
            AdventureCurrency->Add(Game::Built() ? Game::Adventures().GetCurrencyCountAtStart(Currency) : 0);
        }
    } else if (AdventureCurrency) {
        // The node is destroyed explicitly before the row object is released, and the background
        // left empty is hidden.
        if (AdventureCurrency->Node) AdventureCurrency->Node->Destroy();
        AdventureCurrency.reset();
        if (CurrencyBackground) CurrencyBackground->SetActive(false);
    }
    attempt_started_ = true;
    Redraw();
    Panel::Appear(duration);
}

void SolitaireCurrencyVaultPanel::AddCoins(int32_t coins) {
    if (!Coins) {
        // Until CreateGameObject has made the row, the coins are kept for it to pick up. An early
        // call replaces the kept number and does not add to it.
        StartingCoins = coins;
        return;
    }
    Coins->Add(coins);
}

void SolitaireCurrencyVaultPanel::AddCurrency(CurrencyType type, int32_t count) {
    // Amounts of a currency other than the row's are ignored.
    if (AdventureCurrency && AdventureCurrency->Type == type) AdventureCurrency->Add(count);
}

void SolitaireCurrencyVaultPanel::Reset() {
    if (Coins) Coins->Reset();
    if (AdventureCurrency) AdventureCurrency->Reset();
}

void SolitaireCurrencyVaultPanel::Redraw() {
    if (!GameObject()) return;
    if (Coins) Coins->ChangeCount();
    if (AdventureCurrency) {
        AdventureCurrency->ChangeCount();
        // Currency may have changed since the last draw; copying it here lets AddCurrency match
        // the new type and the icon follow it.
        AdventureCurrency->Type = Currency;
        AdventureCurrency->UpdateIcon();
    }
}

void SolitaireCurrencyVaultPanel::PlayPulse() {
    if (!IconTransform) return;
    // The previous tween is passed in so that a new pulse takes its place and two do not scale the
    // icon at once. On completion pulse_ is cleared, which keeps the destructor from killing a
    // finished tween.
    pulse_ = KivTween::Reset(pulse_, {this, [this]() {
                                          pulse_->Kill();
                                          pulse_ = nullptr;
                                      }});
    pulse_->ScaleFromTo(IconTransform, PulseScale, 1.0f, PulseDuration)->SetEase(EaseType::SineOut);
}

glm::vec3 SolitaireCurrencyVaultPanel::GetIconPosition() const {
    return IconTransform ? IconTransform->WorldPosition() : glm::vec3(0);
}

glm::vec3 SolitaireCurrencyVaultPanel::GetCurrencyIconPosition(CurrencyType type) const {
    if (type == CurrencyType::None) return glm::vec3(0);
    // Tickets use the vault's own icon even when a currency row exists. Other types use the row's
    // icon, whatever type the row holds, and fall back to the vault's icon when there is none.
    if (type == CurrencyType::FortuneTickets) return GetIconPosition();
    if (AdventureCurrency && AdventureCurrency->Icon) return AdventureCurrency->Icon->GetNode()->WorldPosition();
    return GetIconPosition();
}

} // namespace peaks
