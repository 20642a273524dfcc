/*
 * Keeps the coin, gem and life counters of the HUD, and a plain countdown, in step with the
 * managers behind them. A panel finds its labels and nodes once in CreateGameObject, writes the
 * current value in Appear and from then on redraws when an event it has subscribed to fires. The
 * subscriptions to coins, gems and lives end in Disappear, while the two ticking timers run on
 * until OnDisappearComplete. The lives panel joins both kinds: a change of lives and a change of
 * the server time both end in its UpdateTimerView.
 */
#include "ui/panels/hud/counter_panels.h"

#include <stdexcept>

#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/lives_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "popups/shop/buy_lives_popup.h"
#include "popups/shop/infographic_popup.h"
#include "popups/shop/shop_popup.h"
#include "ui/buttons/interactive_object.h"
#include "ui/effects/code_effects.h"

namespace peaks {

namespace {
// Null passes through: a null root, a missing node or a node without a Text component all give
// null, so TimerPanel can hand over GameObject() unchecked.
engine::Text* LabelAt(engine::Node* root, const char* name) {
    engine::Node* node = root ? root->FindDeep(name) : nullptr;
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

// Gives the world origin when there is no node, which a caller cannot tell from an icon that
// really stands there.
glm::vec3 WorldPositionOf(const engine::Ref<engine::Node>& node) {
    engine::Node* n = node.Peek();
    return n ? n->WorldPosition() : glm::vec3(0.0f);
}

} // namespace

// ---- coins ----

CoinsPanel::CoinsPanel(std::string prefab_name, bool interactive_enabled, bool auto_updating)
    : Panel(std::move(prefab_name)),
      CounterEffect(std::make_unique<TmpCounterEffect>()),
      InteractiveEnabled(interactive_enabled),
      AutoUpdating(auto_updating) {}

// Defined here because the header only declares TmpCounterEffect, and destroying the unique_ptr
// needs the complete type. The destructors of the gems and lives panels are here for the same
// reason.
CoinsPanel::~CoinsPanel() = default;

void CoinsPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    Icon = root->FindDeep("IconPositionTransform");
    Plus = root->FindDeep("Plus");
    TmpCount = LabelAt(root, "TmpCount");
    Interactive = root->GetComponent<InteractiveObject>();
    // The plus follows the same flag that SetMouseListening tests before it registers the tap.
    if (engine::Node* plus = Plus.Peek()) plus->SetActive(InteractiveEnabled);
    CounterEffect->Init(TmpCount.Peek());
}

void CoinsPanel::Appear(float duration) {
    // Written at once and before listening. Changes made while the panel was away were not heard,
    // so the number must be right before OnChangeCoins starts running it from one value to the
    // next.
    CounterEffect->SetCount(Game::Coins().CountVisible());
    Game::Coins().OnChangeListeners.Add(this, &CoinsPanel::OnChangeCoins);
    Panel::Appear(duration);
}

void CoinsPanel::Disappear(float duration) {
    Game::Coins().OnChangeListeners.Remove(this, &CoinsPanel::OnChangeCoins);
    Panel::Disappear(duration);
}

void CoinsPanel::OnChangeCoins() {
    CounterEffect->ChangeCount(Game::Coins().CountVisible(), TmpCounterEffect::Duration);
}

void CoinsPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    InteractiveObject* interactive = Interactive.Peek();
    // The flag is const, so the on and off calls of one panel take the same path, and a listener
    // that was added is also removed.
    if (!InteractiveEnabled || !interactive) return;
    if (on) {
        interactive->OnClickListeners.Add(this, &CoinsPanel::OnPanelClick);
    } else {
        interactive->OnClickListeners.Remove(this, &CoinsPanel::OnPanelClick);
    }
}

void CoinsPanel::OnPanelClick() {
    ShopPopup::Open();
}

glm::vec3 CoinsPanel::GetIconPosition() const {
    return WorldPositionOf(Icon);
}

// ---- gems ----

GemsPanel::GemsPanel(std::string prefab_name, bool interactive_enabled, bool auto_updating)
    : Panel(std::move(prefab_name)),
      CounterEffect(std::make_unique<TmpCounterEffect>()),
      InteractiveEnabled(interactive_enabled) {
    (void)auto_updating;
}

GemsPanel::~GemsPanel() = default;

void GemsPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    Icon = root->FindDeep("IconPosition");
    TmpCount = LabelAt(root, "TmpCount");
    Interactive = root->GetComponent<InteractiveObject>();
    CounterEffect->Init(TmpCount.Peek());
}

void GemsPanel::Appear(float duration) {
    CounterEffect->SetCount(Game::Gems().CountVisible());
    Game::Gems().OnChangeListeners.Add(this, &GemsPanel::OnChangeGems);
    Panel::Appear(duration);
}

void GemsPanel::Disappear(float duration) {
    Game::Gems().OnChangeListeners.Remove(this, &GemsPanel::OnChangeGems);
    Panel::Disappear(duration);
}

void GemsPanel::OnChangeGems() {
    CounterEffect->ChangeCount(Game::Gems().CountVisible(), TmpCounterEffect::Duration);
}

void GemsPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    InteractiveObject* interactive = Interactive.Peek();
    if (!InteractiveEnabled || !interactive) return;
    if (on) {
        interactive->OnClickListeners.Add(this, &GemsPanel::OnPanelClick);
    } else {
        interactive->OnClickListeners.Remove(this, &GemsPanel::OnPanelClick);
    }
}

void GemsPanel::OnPanelClick() {
    InfographicPopup::Open();
}

glm::vec3 GemsPanel::GetIconPosition() const {
    return WorldPositionOf(Icon);
}

// ---- lives ----

LivesPanel::LivesPanel() : Panel(PrefabName), CounterEffect(std::make_unique<TmpCounterEffect>()) {
    SetTextsFile(TextsFile);
}

LivesPanel::~LivesPanel() = default;

void LivesPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    Interactive = root->GetComponent<InteractiveObject>();
    TmpCount = LabelAt(root, "TmpCount");
    TmpTimer = LabelAt(root, "TmpTimer");
    Plus = root->FindDeep("Plus");
    Icon = root->FindDeep("Icon");
    // UpdatingTimer is false in a new panel, so the plus starts hidden until UpdateTimerView
    // decides.
    SetPlusVisible(UpdatingTimer);
    // Remembers where the prefab put the label; UpdateTimerView moves it back there when it writes
    // the "full" text.
    if (engine::Text* timer = TmpTimer.Peek()) TmpTimerLocalPosition = timer->GetNode()->LocalPosition();
    CounterEffect->Init(TmpCount.Peek());
}

void LivesPanel::SetPlusVisible(bool visible) {
    if (engine::Node* plus = Plus.Peek()) plus->SetActive(visible);
}

void LivesPanel::Appear(float duration) {
    UpdateCountView(true);
    Game::Lives().OnChangeListeners.Add(this, &LivesPanel::OnChangeLives);
    // Infinite lives have an event of their own. Both events lead to OnChangeLives, since either
    // one can change the count, the timer and the plus.
    Game::Lives().Infin.OnChangeListeners.Add(this, &LivesPanel::OnChangeLives);
    UpdateTimerView();
    Panel::Appear(duration);
}

void LivesPanel::Disappear(float duration) {
    Game::Lives().OnChangeListeners.Remove(this, &LivesPanel::OnChangeLives);
    Game::Lives().Infin.OnChangeListeners.Remove(this, &LivesPanel::OnChangeLives);
    Panel::Disappear(duration);
}

void LivesPanel::OnDisappearComplete() {
    // Disappear leaves the server-time listener in place, so the countdown keeps moving while the
    // panel goes away. It must be dropped here, and only if it was added.
    if (UpdatingTimer) StopUpdatingTimer();
    Panel::OnDisappearComplete();
}

void LivesPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    InteractiveObject* interactive = Interactive.Peek();
    if (!interactive) return;
    if (on) {
        interactive->OnClickListeners.Add(this, &LivesPanel::OnPanelClick);
    } else {
        interactive->OnClickListeners.Remove(this, &LivesPanel::OnPanelClick);
    }
}

void LivesPanel::OnPanelClick() {
    // Compares the real count, not the visible one. With a maximum of 5, a tap at 4 opens the
    // popup and a tap at 5 does nothing.
    if (Game::Lives().Count() < Game::Lives().Settings.MaxCount) BuyLivesPopup::Open();
}

void LivesPanel::OnChangeLives() {
    UpdateCountView(false);
    UpdateTimerView();
}

// Infinite lives win over the number: the sign replaces it and the plus goes. Otherwise fast sets
// the number at once, and without it the counter runs there over TmpCounterEffect::Duration.
void LivesPanel::UpdateCountView(bool fast) {
    LivesManager& lives = Game::Lives();
    if (lives.Infin.IsActiveVisible()) {
        CounterEffect->SetText(InfinText);
        SetPlusVisible(false);
    } else if (fast) {
        CounterEffect->SetCount(lives.CountVisible());
    } else {
        CounterEffect->ChangeCount(lives.CountVisible(), TmpCounterEffect::Duration);
    }
    // Checked on each call, even while the infinity sign covers the number. The message carries
    // the real and the visible count, so one can see which of them went wrong.
    if (lives.CountVisible() < 0) {
        throw std::logic_error("Отрицательное количество жизней. Lives " + std::to_string(lives.Count()) +
                               ". LivesVisible " + std::to_string(lives.CountVisible()) +
                               ". Амулет активен: " + (lives.IsInfin() ? "True" : "False"));
    }
}

// Picks one of three states, and their order matters: infinite lives are tested first, so their
// countdown shows even below the maximum. With 3 lives of 5 and nothing infinite, the label shows
// the time to the next life; with 5 of 5 it shows the "full" text and the ticking stops.
void LivesPanel::UpdateTimerView() {
    LivesManager& lives = Game::Lives();
    if (lives.Infin.IsActiveVisible()) {
        SetPlusVisible(!UpdatingTimer);
        SetTimer(lives.Infin.CalcLeftVisible());
    } else if (lives.Count() < lives.Settings.MaxCount) {
        SetPlusVisible(UpdatingTimer);
        SetTimer(lives.GetRecoverSecsLeft());
    } else {
        if (engine::Text* timer = TmpTimer.Peek()) {
            timer->SetText(Game::Texts().Get(TextFull));
            // Centred on its box both ways, whatever the running timer used.
            timer->Style().align = engine::TextAlign::Center;
            timer->Style().vertical_align = engine::TextVerticalAlign::Middle;
            timer->GetNode()->SetLocalPosition(TmpTimerLocalPosition);
        }
        // Stopping comes first because it clears the flag that the next line reads, so at the
        // maximum the plus ends up hidden.
        if (UpdatingTimer) StopUpdatingTimer();
        SetPlusVisible(UpdatingTimer);
    }
    // Runs last in all three states, so with infinite lives active its hiding of the plus
    // overrides what was set above.
    UpdateCountView(true);
}

// The first call also starts the ticking: from then on each change of the server time calls
// UpdateTimerView, which comes back here with a fresh value. The flag keeps later calls from
// subscribing again.
void LivesPanel::SetTimer(int64_t secs_left) {
    if (engine::Text* timer = TmpTimer.Peek()) timer->SetText(ServerTime::SecsToText(secs_left));
    if (!UpdatingTimer) StartUpdatingTimer();
}

// The flag and the subscription must change together. Neither this method nor StopUpdatingTimer
// tests the flag, so callers do it first.
void LivesPanel::StartUpdatingTimer() {
    UpdatingTimer = true;
    Game::ServerTime().OnChangeListeners.Add(this, &LivesPanel::UpdateTimerView);
}

// Can run inside the server-time event itself, when UpdateTimerView is called by a tick and finds
// the lives full.
void LivesPanel::StopUpdatingTimer() {
    UpdatingTimer = false;
    Game::ServerTime().OnChangeListeners.Remove(this, &LivesPanel::UpdateTimerView);
}

// ---- timer ----

TimerPanel::TimerPanel() : Panel(PrefabName) {}

TimerPanel::~TimerPanel() = default;

void TimerPanel::CreateGameObject() {
    Panel::CreateGameObject();
    TmpTimer = LabelAt(GameObject(), "TmpTimer");
    if (engine::Text* timer = TmpTimer.Peek()) TmpTimerLocalPosition = timer->GetNode()->LocalPosition();
}

void TimerPanel::Appear(float duration) {
    UpdateTimerView();
    Panel::Appear(duration);
}

void TimerPanel::UpdateTimerView() {
    // The listeners come first so that they can call SetTimeLeft before the value is read. The
    // panel itself does not count down: without a listener that refreshes TimeLeft, the same time
    // is drawn at each tick.
    OnChangeListeners.Invoke();
    SetTimer(TimeLeft);
}

void TimerPanel::SetTimer(int64_t secs_left) {
    // Zero is still drawn; the first negative value ends the ticking and leaves the last text
    // standing. For 1, 0, -1 the label shows the texts for 1 and 0, and the third call only
    // unsubscribes.
    if (secs_left < 0 && UpdatingTimer) {
        StopUpdatingTimer();
        return;
    }
    if (engine::Text* timer = TmpTimer.Peek()) timer->SetText(ServerTime::SecsToText(secs_left));
    if (!UpdatingTimer) StartUpdatingTimer();
}

void TimerPanel::StartUpdatingTimer() {
    UpdatingTimer = true;
    Game::ServerTime().OnChangeListeners.Add(this, &TimerPanel::UpdateTimerView);
}

void TimerPanel::StopUpdatingTimer() {
    UpdatingTimer = false;
    Game::ServerTime().OnChangeListeners.Remove(this, &TimerPanel::UpdateTimerView);
}

void TimerPanel::OnDisappearComplete() {
    // SetTimer may have stopped the ticking already when the time ran out, hence the test.
    if (UpdatingTimer) StopUpdatingTimer();
    Panel::OnDisappearComplete();
}

} // namespace peaks
