/*
 * Converts between angles in degrees and glm quaternions; ToEuler undoes Euler, though it may
 * return a different triple for the same rotation.
 */
#include "cardgame/display/table_math.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace peaks::table_math {

namespace {
float Normalize(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (a < 0.0f) a += 360.0f;
    // Values a hair from a quarter turn read back as the quarter turn.
    for (float exact : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f}) {
        if (std::fabs(a - exact) < 1e-4f) a = exact;
    }
    // 359.99995 snaps to 360 above and folds to 0 here, which keeps the result below 360.
    return a >= 360.0f ? 0.0f : a;
}
} // namespace

glm::quat Euler(float x, float y, float z) {
    glm::quat qx = glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 ToEuler(const glm::quat& rotation) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin would give NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at a quarter turn, y and z turn about the same line, so z stays 0 and y takes the
        // combined turn.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Normalize(glm::degrees(x)), Normalize(glm::degrees(y)), Normalize(glm::degrees(z))};
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

} // namespace peaks::table_math
