#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace peaks::table_math {

// Rotations as the scene composes them: z first, then x, then y, in degrees.
glm::quat Euler(float x, float y, float z);
inline glm::quat Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}
// The angles of a rotation, each in [0, 360).
glm::vec3 ToEuler(const glm::quat& rotation);
// A turn by degrees about an axis.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

} // namespace peaks::table_math
