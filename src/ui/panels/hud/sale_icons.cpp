/*
 * Draws the two kinds of sale icon for the right sidebar. Both get their sale after construction,
 * and before Appear: SaleIcon by SaleId, which it looks up again at each use, and SaleSafeIcon
 * through SetSale, which keeps a reference. SaleIcon replaces the base countdown with the time
 * read from SalesManager, while SaleSafeIcon has no timer and remembers the last coin count so
 * that UpdateView can animate the difference.
 */
#include "ui/panels/hud/sale_icons.h"

#include <algorithm>

#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/sale.h"
#include "economy/sale_kinds.h"
#include "economy/sales_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "ui/effects/code_effects.h"
#include "ui/placement.h"

namespace peaks {

namespace {

// Gives null when the root, the node or its text is missing; callers keep that as an empty
// reference and skip the label.
engine::Text* LabelAt(engine::Node* root, std::string_view path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

} // namespace

// ---- a sale with a countdown ----

SaleIcon::SaleIcon() : SidebarIconWithTimer({}, 0, nullptr, nullptr) {}

SaleIcon::~SaleIcon() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
}

// The base looks for the timer at "TimerBg/Timer", so its results are replaced after it has run.
void SaleIcon::CreateComponents() {
    SidebarIconWithTimer::CreateComponents();
    engine::Node* node = game_object_.Peek();
    if (!node) return;
    // The sale's timer sits on its picture.
    title_ = LabelAt(node, "Image/Title");
    timer_ = LabelAt(node, "Image/TimerBg/Timer");
    timer_bg_ = node->Find("Image/TimerBg");
}

// Used by the sidebar's own id list as well as by Load. A sale that is gone or has no texture just
// leaves the picture out.
std::vector<std::string> SaleIcon::GetIdsToLoad() const {
    std::vector<std::string> ids{SidebarIcon::PrefabName};
    if (const peaks::Sale* sale = Game::Sales().Find(SaleId)) {
        if (std::string texture = sale->GetIconTexture(); !texture.empty()) ids.push_back(std::move(texture));
    }
    ids.push_back(TextFile);
    return ids;
}

void SaleIcon::Load(Action on_complete) {
    if (loader_) loader_->Kill();
    on_loaded_ = std::move(on_complete);
    loader_ = ResLoader::Create();
    loader_->Add(GetIdsToLoad());
    loader_->Load({this, &SaleIcon::OnLoaded}, nullptr);
}

void SaleIcon::OnLoaded() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    // The callback is moved out and the member cleared before the call, so a Load started from
    // inside it keeps its own callback.
    Action done = std::move(on_loaded_);
    on_loaded_ = nullptr;
    done();
}

// The base call creates the view and finds the timer and title, so placing and filling them must
// come after it. A position of exactly zero counts as not set.
void SaleIcon::Appear(const glm::vec2& position) {
    // The sale's settings say where its timer goes, unless the sidebar set it already.
    if (const peaks::Sale* sale = Game::Sales().Find(SaleId); sale && TimerPosition == glm::vec2(0.0f)) {
        const SaleUIVector& at = sale->Settings->UI.Icon.TimerPosition;
        TimerPosition = {at.x, at.y};
    }
    SidebarIconWithTimer::Appear(position);
    if (TimerPosition != glm::vec2(0.0f)) {
        if (engine::Node* bg = timer_bg_.Peek()) SetPlace(bg, {TimerPosition.x, TimerPosition.y, 0.0f});
    }
    if (engine::Text* title = title_.Peek()) {
        if (const peaks::Sale* sale = Game::Sales().Find(SaleId)) title->SetText(sale->GetIconTitleText());
    }
}

// Duration is overwritten from the sale here, not counted down, so it cannot drift. The timer is
// stopped before the sale is finished and the callback runs, so the tick does not repeat them.
void SaleIcon::UpdateTimer() {
    SalesManager& sales = Game::Sales();
    Duration = sales.GetRemainingTime(SaleId);
    if (Duration > 0 && sales.IsActive(SaleId)) {
        if (engine::Text* label = timer_.Peek()) label->SetText(ServerTime::SecsToText(Duration));
        return;
    }
    StopTimer();
    sales.TryFinishByTime(SaleId);
    if (OnTimerCompleteCallback) OnTimerCompleteCallback();
}

// ---- the piggy bank while it fills ----

SaleSafeIcon::SaleSafeIcon() : effect_(std::make_unique<TmpCounterEffect>()) {}

// Defined here because the header only forward-declares the two effect types, and unique_ptr needs
// them complete to delete them.
SaleSafeIcon::~SaleSafeIcon() = default;

void SaleSafeIcon::CreateComponents() {
    SidebarIcon::CreateComponents();
    coins_text_ = LabelAt(game_object_.Peek(), "Image/Coins");
}

// Runs before the view exists, which is why the constructor already makes the effect. A sale of
// another kind leaves Sale empty, and Appear and UpdateView then show no count. With 120 coins of
// which 20 were just received, the effect starts at 100.
void SaleSafeIcon::SetSale(peaks::Sale* sale) {
    Sale = dynamic_cast<SaleSafe*>(sale);
    // The coins still to fly in are not on the icon yet.
    if (SaleSafe* safe = Sale.Peek()) effect_->SetCount(safe->CoinsCount - safe->CoinsReceived);
}

void SaleSafeIcon::Appear(const glm::vec2& position) {
    SidebarIcon::Appear(position);
    SaleSafe* safe = Sale.Peek();
    if (!safe) return;
    CoinsCount = std::min(safe->CoinsCount, safe->TargetCoins);
    if (engine::Text* label = coins_text_.Peek()) label->SetText(std::to_string(CoinsCount));
}

// If 100 was shown last and the sale holds 120, the label counts up to 120. That number is then
// remembered, so a repeated call does not play the count again.
void SaleSafeIcon::UpdateView() {
    SaleSafe* safe = Sale.Peek();
    if (!safe) return;
    effect_->Init(coins_text_.Peek());
    if (CoinsCount < safe->CoinsCount) {
        effect_->ChangeCount(safe->CoinsCount, CountDuration);
    } else {
        effect_->SetCount(CoinsCount);
    }
    CoinsCount = safe->CoinsCount;
}

glm::vec3 SaleSafeIcon::GetWorldPosition() const {
    engine::Node* node = GameObject();
    return node ? node->WorldPosition() : glm::vec3(0.0f);
}

void SaleSafeIcon::PlayPulse() {
    engine::Node* node = GameObject();
    if (!node) return;
    pulse_ = std::make_unique<PulseEffect>(node);
    pulse_->Play();
}

} // namespace peaks
