#pragma once

#include <glm/vec2.hpp>

#include "engine/render/camera.h"

namespace engine {

class Node;

// Where a pointer ray meets the x-y plane of a node: the point in the node's local units and the
// distance along the ray. False when the ray runs along the plane, points away from it, or the
// node is flattened to nothing. Canvas graphics and 2D colliders are both hit this way, so
// rotated and perspective-viewed shapes pick where they are drawn.
bool RayOnNodePlane(const Node& node, const Camera::Ray& ray, glm::vec2* local, float* distance);

} // namespace engine
