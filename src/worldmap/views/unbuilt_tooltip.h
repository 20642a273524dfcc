#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Node;
}

namespace peaks {

class Reward;

namespace unbuilt {

// UNBUILT: TooltipManager's reward tooltip, shown for a reward anchored at a scene object with an
// offset. Until the tooltips exist this hook is where the chests hand their rewards; the default
// shows nothing.
using ShowRewardTooltip = void (*)(const Reward& reward, engine::Node* anchor, glm::vec2 offset);
ShowRewardTooltip& RewardTooltip();

} // namespace unbuilt
} // namespace peaks
