#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"

#include <cstdlib>

#include "economy/currency_type.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "ui/effects/code_effects.h"
#include "ui/labels.h"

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
    if (!Node) return;
    if (engine::Node* icon = Node->Find("Icon")) Icon = icon->GetComponent<engine::Image>();
    if (engine::Node* count = Node->Find("Count")) Count = FindLabel(count);
}

void SolitaireVaultItem::ShowIcon(const std::string& sprite) {
    if (Icon) Icon->SetSprite(Res::Sprites().Find(sprite));
}

void SolitaireVaultItem::SetCounterEffect() {
    CounterEffect = std::make_unique<TmpCounterEffect>();
    if (Count) CounterEffect->Init(Count);
    CounterEffect->SetCount(0);
}

void SolitaireVaultItem::ChangeCount() {
    if (!CounterEffect) return;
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
    ShowIcon(IconSprite);
}

// ---- panel ----

SolitaireCurrencyVaultPanel::SolitaireCurrencyVaultPanel() : Panel(PrefabName) {}

SolitaireCurrencyVaultPanel::~SolitaireCurrencyVaultPanel() {
    if (pulse_) pulse_->Kill();
}

std::vector<std::string> SolitaireCurrencyVaultPanel::GetIdsToLoad() const {
    std::vector<std::string> ids = Panel::GetIdsToLoad();
    if (!CurrencyIcon.empty()) ids.push_back(CurrencyIcon);
    ids.emplace_back(SolitaireVaultItem::PrefabName);
    return ids;
}

void SolitaireCurrencyVaultPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* node = GameObject();
    if (!node) return;
    Background = node->Find("Background");
    CoinsTransform = node->Find("Background/Coins");
    IconTransform = node->Find("Icon");
    if (Currency != CurrencyType::None) MakeCurrencyRow();
    Coins = std::make_unique<SolitaireCoinsVaultItem>();
    Coins->Node = Res::Prefabs().Instantiate(SolitaireVaultItem::PrefabName, CoinsTransform ? CoinsTransform : node);
    Coins->Init();
    Coins->Add(StartingCoins);
    Coins->SetCounterEffect();
}

void SolitaireCurrencyVaultPanel::MakeCurrencyRow() {
    AdventureCurrency = std::make_unique<SolitaireCurrencyVaultItem>();
    AdventureCurrency->Node = Res::Prefabs().Instantiate(SolitaireVaultItem::PrefabName, Background);
    if (AdventureCurrency->Node) AdventureCurrency->Node->SetSiblingIndex(0);
    AdventureCurrency->Type = Currency;
    AdventureCurrency->IconSprite = CurrencyIcon;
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
            AdventureCurrency->IconSprite = CurrencyIcon;
            AdventureCurrency->Init();
            AdventureCurrency->SetCounterEffect();
            AdventureCurrency->Add(CurrencyAtStart);
        }
    } else if (AdventureCurrency) {
        if (AdventureCurrency->Node) AdventureCurrency->Node->Destroy();
        AdventureCurrency.reset();
    }
    attempt_started_ = true;
    Redraw();
    Panel::Appear(duration);
}

void SolitaireCurrencyVaultPanel::AddCoins(int32_t coins) {
    if (!Coins) {
        StartingCoins = coins;
        return;
    }
    Coins->Add(coins);
}

void SolitaireCurrencyVaultPanel::AddCurrency(CurrencyType type, int32_t count) {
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
        AdventureCurrency->IconSprite = CurrencyIcon;
        AdventureCurrency->UpdateIcon();
    }
}

void SolitaireCurrencyVaultPanel::PlayPulse() {
    if (!IconTransform) return;
    pulse_ = KivTween::Reset(pulse_, {this, [this]() { pulse_ = nullptr; }});
    pulse_->ScaleFromTo(IconTransform, PulseScale, 1.0f, PulseDuration)->SetEase(EaseType::SineOut);
}

glm::vec3 SolitaireCurrencyVaultPanel::GetIconPosition() const {
    return IconTransform ? IconTransform->WorldPosition() : glm::vec3(0);
}

glm::vec3 SolitaireCurrencyVaultPanel::GetCurrencyIconPosition(CurrencyType type) const {
    if (type == CurrencyType::None) return glm::vec3(0);
    if (type == CurrencyType::FortuneTickets) return GetIconPosition();
    if (AdventureCurrency && AdventureCurrency->Icon) return AdventureCurrency->Icon->GetNode()->WorldPosition();
    return GetIconPosition();
}

} // namespace peaks
