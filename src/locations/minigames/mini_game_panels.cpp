#include "locations/minigames/mini_game_panels.h"

#include <cstdlib>

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/mini_game_location.h"
#include "ui/buttons/kiv_button.h"
#include "ui/effects/code_effects.h"
#include "ui/labels.h"

namespace peaks {

namespace {
// From the card table's place above the options gear down to the bottom corner, in canvas pixels.
constexpr float kCornerDrop = -225.0f;
// A difference below this shows at once, with no counting sound.
constexpr int kJumpBelow = 2;
// The cards' plane lies ten times as far from the camera as the HUD's canvas.
constexpr float kFieldPerHudUnit = 10.0f;
} // namespace

MiniGameVaultPanel::MiniGameVaultPanel() : Panel(PrefabName), CounterEffect(std::make_unique<TmpCounterEffect>()) {
    SetHidingAlign(PanelHidingAlign::Top);
}

MiniGameVaultPanel::~MiniGameVaultPanel() = default;

void MiniGameVaultPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    if (engine::Node* text = view->FindDeep("Text")) Text = FindLabel(text);
    if (Text) CounterEffect->Init(Text);
    CounterEffect->SetCount(Amount);
    IconTransform = view->FindDeep("Icon");
}

void MiniGameVaultPanel::Appear(float duration) {
    Redraw();
    Panel::Appear(duration);
}

void MiniGameVaultPanel::Redraw() {
    if (!GameObject()) return;
    const int diff = std::abs(Amount - CounterEffect->Count());
    if (diff < kJumpBelow) {
        CounterEffect->SetCount(Amount);
    } else {
        // The counter itself shortens the count of a small difference.
        CounterEffect->ActivateSound();
        CounterEffect->ChangeCount(Amount, CountDuration);
    }
}

void MiniGameVaultPanel::Reset() {
    Amount = 0;
    CounterEffect->SetCount(0);
}

glm::vec3 MiniGameVaultPanel::GetIconPosition() const {
    return IconTransform ? IconTransform->WorldPosition() : glm::vec3(0);
}

glm::vec3 MiniGameVaultPanel::GetIconPositionForSolitaire() const {
    const glm::vec3 icon = GetIconPosition();
    return {icon.x * kFieldPerHudUnit, icon.y * kFieldPerHudUnit, 0};
}

MiniGameExitPanel::MiniGameExitPanel(MiniGameLocation* location) : Panel(PrefabId), location_(location) {
    SetHidingAlign(PanelHidingAlign::Right);
    // No options gear sits under it here: the button takes the corner, below the games' cards.
    SetShowedPositionOffset({0.0f, kCornerDrop, 0.0f});
}

MiniGameExitPanel::~MiniGameExitPanel() = default;

void MiniGameExitPanel::CreateGameObject() {
    Panel::CreateGameObject();
    engine::Node* node = GameObject() ? GameObject()->FindDeep("BtnExit") : nullptr;
    BtnExit = node ? node->GetComponent<KivButton>() : nullptr;
    if (BtnExit && !BtnExit->Inited()) BtnExit->Init();
    // The table's give-up button, worded for leaving a mini-game.
    if (GameObject() && Game::Built())
        SetLabel(FindLabel(GameObject()->Find("BtnExit/Image/Text")), Game::Texts().Get("ExitPanel_Leave"));
}

void MiniGameExitPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    if (!BtnExit) return;
    if (on) {
        BtnExit->OnClickListeners.Add(this, &MiniGameExitPanel::OnExitClick);
    } else {
        Clear();
    }
}

void MiniGameExitPanel::Disappear(float duration) {
    Panel::Disappear(duration);
    Clear();
}

void MiniGameExitPanel::Clear() {
    if (BtnExit) BtnExit->OnClickListeners.Remove(this, &MiniGameExitPanel::OnExitClick);
}

void MiniGameExitPanel::OnExitClick() {
    if (location_) location_->AskToExit(true);
}

MiniGamePanels::MiniGamePanels(MiniGameLocation* location) : PanelsList("MiniGamePanels", true) {
    Vault = Add(std::make_unique<MiniGameVaultPanel>());
    ExitPanel = Add(std::make_unique<MiniGameExitPanel>(location));
}

MiniGamePanels::~MiniGamePanels() = default;

} // namespace peaks
