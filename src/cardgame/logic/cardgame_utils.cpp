/*
 * Draws integers and angles from the engine's generator, so the results do not follow the field's
 * seeded sequence.
 */
#include "cardgame/logic/cardgame_utils.h"

#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {

int32_t Array::EngineRange(int32_t min, int32_t max) {
    return engine::Services::Random().Range(min, max);
}

glm::vec2 RandomVector2::GetRandomVector2(float from_angle, float to_angle) {
    float degrees = engine::Services::Random().Range(from_angle, to_angle);
    // std::cos and std::sin take radians; 90 degrees gives about (0, 1).
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace peaks
