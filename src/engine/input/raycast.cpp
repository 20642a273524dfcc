/*
 * Intersects a ray with the plane through a node's origin along its world x and y axes, then takes
 * the hit point back into the node's local units.
 */
#include "engine/input/raycast.h"

#include <glm/geometric.hpp>

#include "engine/scene/node.h"

namespace engine {

namespace {
constexpr float kParallel = 1e-8f;
}

bool RayOnNodePlane(const Node& node, const Camera::Ray& ray, glm::vec2* local, float* distance) {
    const glm::mat4& m = node.WorldMatrix();
    glm::vec3 origin(m[3]);
    glm::vec3 normal = glm::cross(glm::vec3(m[0]), glm::vec3(m[1]));
    float along = glm::dot(normal, ray.direction);
    // Negated so that NaN fails too. The normal keeps the axes' scale, so an axis scaled to zero
    // gives 0 here.
    if (!(std::abs(along) > kParallel)) return false;
    float t = glm::dot(normal, origin - ray.origin) / along;
    if (!(t >= 0.0f)) return false;
    glm::vec3 hit = ray.origin + ray.direction * t;
    glm::vec3 p = node.InverseTransformPoint(hit);
    if (local) *local = {p.x, p.y};
    if (distance) *distance = t;
    return true;
}

} // namespace engine
