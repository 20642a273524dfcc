/*
 * Keeps one process-wide function pointer, returned by reference so assigning replaces it.
 */
#include "worldmap/views/unbuilt_tooltip.h"

namespace peaks::unbuilt {

ShowRewardTooltip& RewardTooltip() {
    static ShowRewardTooltip show = [](const Reward&, engine::Node*, glm::vec2) {};
    return show;
}

} // namespace peaks::unbuilt
