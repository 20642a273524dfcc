#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/base/ordered_map.h"

namespace peaks {

// Random choices drawn from the game's random source.
struct RandomUtils {
    // An id picked with probability mass / total, walking the set in its order; -1 when the set
    // is empty or weighs nothing. An id of mass 0 is never picked.
    static int GetRandomItemInSetWithMasses(const engine::OrderedMap<int, int>& set);
};

struct RectExtensions {
    // A point in a rectangle given as (x, y, width, height), both ends included; x is drawn first.
    static glm::vec2 GetRandomVector(const glm::vec4& rect);
};

} // namespace peaks
