/*
 * Draws from the shared random source: an id by its weight, or a point in a rectangle.
 */
#include "core/random_utils.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {

int RandomUtils::GetRandomItemInSetWithMasses(const engine::OrderedMap<int, int>& set) {
    int64_t total = 0;
    for (const auto& [id, mass] : set) total += mass;
    if (total <= 0) return -1;
    // The draw is [1, total], so total + 1 must still be a 32-bit number.
    if (total >= std::numeric_limits<int32_t>::max()) throw std::overflow_error("masses add up past 32 bits");
    const int64_t r = engine::Services::Random().Range(1, static_cast<int32_t>(total) + 1);
    int64_t running = 0;
    // With masses 2, 0 and 3 the draw is 1 to 5: 1 and 2 pick the first id, 3 to 5 the third. The
    // second leaves the sum at 2, already claimed by the first. A draw starting at 0 would let a
    // leading id of mass 0 win.
    for (const auto& [id, mass] : set) {
        running += mass;
        if (running >= r) return id;
    }
    return -1;
}

glm::vec2 RectExtensions::GetRandomVector(const glm::vec4& rect) {
    auto& random = engine::Services::Random();
    const float x = random.Range(rect.x, rect.x + rect.z);
    const float y = random.Range(rect.y, rect.y + rect.w);
    return {x, y};
}

} // namespace peaks
