/*
 * Keeps the label in step with the tickets held and the price of a spin, and passes the
 * challenges' change event on to the panel's own listeners. There are two subscriptions with a
 * flag each: the change event is held from StartListening to StopListening, the button's click
 * from Appear to Disappear. The label and the button are looked up in CreateGameObject, so the
 * code that uses them tests for null first.
 */
#include "ui/panels/hud/fortune_wheel_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenges_manager.h"
#include "popups/events/event_info_popups.h"
#include "popups/level/level_exit_popups_common.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/loot_effects_manager.h"

namespace peaks {

FortuneWheelPanel::FortuneWheelPanel() : Panel(PrefabName) {
    SetTextsFile(TextsFile);
    SetHidingAlign(PanelHidingAlign::Left);
}

// The challenges' event skips this panel once it is gone.
FortuneWheelPanel::~FortuneWheelPanel() {
    // Game::Built is tested before the challenges are touched, as the panel may be destroyed when
    // no game is built.
    if (listening_ && Game::Built()) Game::Challenges().OnChangeListeners.Remove(this, &FortuneWheelPanel::OnChange);
}

int32_t FortuneWheelPanel::Count() const {
    return Game::Currencies().GetCount(CurrencyType::FortuneTickets);
}

ChallengeFortuneWheel* FortuneWheelPanel::FortuneWheel() const {
    return Game::Challenges().Find<ChallengeFortuneWheel>(ChallengeType::FortuneWheel);
}

// Gives 0 when the wheel's challenge is not found; the label then ends in "/0".
int32_t FortuneWheelPanel::TicketsToSpin() const {
    const ChallengeFortuneWheel* wheel = FortuneWheel();
    return wheel ? wheel->GetCurrentTicketsToSpin() : 0;
}

bool FortuneWheelPanel::IsEnabled() const {
    return Game::Challenges().IsActive(ChallengesIds::FortuneWheel);
}

void FortuneWheelPanel::Init() {
    if (Inited) return;
    ChallengeFortuneWheel* wheel = FortuneWheel();
    // Inited stays false here, so a later call can still register the panel.
    if (!wheel) return;
    wheel->SetPanel(this);
    Inited = true;
}

void FortuneWheelPanel::StartListening() {
    if (listening_) return;
    listening_ = true;
    Game::Challenges().OnChangeListeners.Add(this, &FortuneWheelPanel::OnChange);
}

void FortuneWheelPanel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    Game::Challenges().OnChangeListeners.Remove(this, &FortuneWheelPanel::OnChange);
}

void FortuneWheelPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    ProgressBarText = level_popups::ComponentAt<engine::Text>(view, "Image/ProgressBar/Text");
    Button = view->GetComponent<KivButton>();
}

// Tickets of a won level are owned before they fly in; the panel counts them when they hit it.
void FortuneWheelPanel::UpdateView() {
    // With 7 tickets owned, 3 still to land and 5 needed the label reads "4/5". The clamp keeps it
    // from going below zero if more are flying than are owned.
    const int32_t shown = std::max(0, Count() - Game::LootEffects().TicketsToLand());
    if (engine::Text* text = ProgressBarText.Peek()) text->SetText(fmt::format("{0}/{1}", shown, TicketsToSpin()));
}

void FortuneWheelPanel::Appear(float duration) {
    UpdateView();
    // The flag keeps a second Appear without a Disappear from adding the listener twice, which
    // would open the popup twice on a tap.
    if (KivButton* button = Button.Peek(); button && !button_listening_) {
        button->OnClickListeners.Add(this, &FortuneWheelPanel::ShowTooltip);
        button_listening_ = true;
    }
    Panel::Appear(duration);
}

void FortuneWheelPanel::OnAppearComplete() {
    Panel::OnAppearComplete();
    TutorialsManager& tutorials = Game::Tutorial();
    if (!tutorials.IsShowed(TutorialId::FortuneWheelPanel)) tutorials.Show(TutorialId::FortuneWheelPanel);
}

void FortuneWheelPanel::Disappear(float duration) {
    if (KivButton* button = Button.Peek(); button && button_listening_)
        button->OnClickListeners.Remove(this, &FortuneWheelPanel::ShowTooltip);
    // Cleared even when the button is gone, so that the next Appear subscribes to whatever button
    // exists then.
    button_listening_ = false;
    Panel::Disappear(duration);
}

void FortuneWheelPanel::ShowTooltip() {
    FortuneWheelInfographicPopup::Open(nullptr);
}

glm::vec3 FortuneWheelPanel::GetPosition() const {
    engine::Node* node = GameObject();
    if (!node) return glm::vec3(0.0f);
    glm::vec3 position = node->WorldPosition();
    // Rect().z is in canvas pixels and the position in world units: a value of 200 moves x by 200
    // / 100 * 0.5 = 1.
    if (const engine::RectTransform* rect = Transform()) position.x += rect->Rect().z / kPixelsPerUnit * 0.5f;
    return position;
}

} // namespace peaks
