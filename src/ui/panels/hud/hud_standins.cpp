#include "core/game.h"
#include "engine/scene/node.h"
#include "events/challenge_fortune_wheel.h"
#include "ui/effects/code_effects.h"
#include "ui/panels/hud/event_icons.h"
#include "ui/panels/hud/fortune_wheel_panel.h"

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

// UNBUILT: the adventures' own icon kinds; every adventure gets the plain timed icon.
AdventureIcon* AdventureIconsFactory::Create(const std::string& adventure_id, const std::string& id, int64_t duration,
                                             SidebarIcon::Action on_appear, SidebarIcon::Action on_timer_complete) {
    (void)adventure_id;
    return new AdventureIcon(id, duration, std::move(on_appear), std::move(on_timer_complete));
}

glm::vec3 AdventureIcon::GetWorldPosition() const {
    return WorldPositionOf(*this);
}
AdventureIcon::~AdventureIcon() = default;
void AdventureIcon::PlayPulse() {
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
