#include "engine/scene/node.h"
#include "events/challenge_fortune_wheel.h"
#include "ui/panels/hud/fortune_wheel_panel.h"

namespace peaks {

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
