/*
 * Turns the change in finger distance between two readings into a reciprocal step: growing by 10
 * gives 10, by 20 gives 5.
 */
#include "worldmap/camera/mobile_zoom.h"

#include <glm/geometric.hpp>

namespace peaks {

float MobileZoom::GetScrollDelta(glm::vec2 first, glm::vec2 second) {
    const float distance = glm::distance(first, second);
    const float previous = PrevDistance;
    PrevDistance = distance;
    if (previous == 0.0f || distance == previous) return 0.0f;
    return 100.0f / (distance - previous);
}

} // namespace peaks
