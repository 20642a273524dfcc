#pragma once

#include <glm/vec2.hpp>

namespace peaks {

// Reads a two-finger pinch as a zoom step. The pointer owns one and asks it every frame that two
// fingers are down; the map's zoom turns the step into a camera size.
class MobileZoom {
public:
    // 100 / (d - previous d) for the fingers' distance d, and d becomes the previous distance; 0
    // on the first reading of a pinch and while the fingers keep their distance.
    float GetScrollDelta(glm::vec2 first, glm::vec2 second);
    static glm::vec2 GetMiddleValue(glm::vec2 first, glm::vec2 second) { return (first + second) * 0.5f; }
    // Forgets the previous distance, so the next pinch starts afresh.
    void Clear() { PrevDistance = 0; }

    // The fingers' distance at the previous reading; 0 = no reading.
    float PrevDistance = 0;
};

} // namespace peaks
