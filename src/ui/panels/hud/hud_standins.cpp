#include "core/game.h"
#include "economy/sale.h"
#include "economy/sales_manager.h"
#include "engine/scene/node.h"
#include "events/challenge_fortune_wheel.h"
#include "ui/effects/code_effects.h"
#include "ui/panels/hud/event_icons.h"
#include "ui/panels/hud/fortune_wheel_panel.h"
#include "ui/panels/hud/sale_icons.h"

namespace peaks {

namespace {
glm::vec3 WorldPositionOf(const SidebarIcon& icon) {
    engine::Node* node = icon.GameObject();
    return node ? node->WorldPosition() : glm::vec3(0.0f);
}

void Pulse(const SidebarIcon& icon, std::unique_ptr<PulseEffect>& pulse) {
    engine::Node* node = icon.GameObject();
    if (!node) return;
    pulse = std::make_unique<PulseEffect>(node);
    pulse->Play();
}
} // namespace

// UNBUILT: the sale's own countdown; until the sale icons are in, the icon counts down by itself
// and ends the sale when it runs out.
void SaleIcon::UpdateTimer() {
    const int32_t id = SaleId;
    SidebarIconWithTimer::UpdateTimer();
    if (Duration <= 0 && !TimerTween) Game::Sales().TryFinishByTime(id);
}

glm::vec3 SaleSafeIcon::GetWorldPosition() const {
    return WorldPositionOf(*this);
}
SaleSafeIcon::~SaleSafeIcon() = default;
void SaleSafeIcon::SetSale(peaks::Sale* sale) {
    Sale = sale;
}
void SaleSafeIcon::PlayPulse() {
    Pulse(*this, pulse_);
}

// UNBUILT: the challenge's own activity; until the challenges run, the wheel never shows.
bool FortuneWheelPanel::IsEnabled() const {
    return false;
}

void ChallengeFortuneWheel::SetPanel(FortuneWheelPanel* panel) {
    Panel = panel;
}

glm::vec3 FortuneWheelPanel::GetPosition() const {
    engine::Node* node = GameObject();
    return node ? node->WorldPosition() : glm::vec3(0.0f);
}

} // namespace peaks
