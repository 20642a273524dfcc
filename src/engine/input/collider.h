#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

// A flat shape in its node's local x-y plane for hit tests. It follows the node's full
// transform, so rotated and perspective-viewed shapes pick correctly.
class Collider2D : public Component {
public:
    const glm::vec2& Offset() const { return offset_; }
    void SetOffset(glm::vec2 offset) { offset_ = offset; }
    // Whether a point of the node's local plane lies inside.
    virtual bool ContainsLocal(glm::vec2 local) const = 0;
    // The world-space outline, for overlap tests between rotated shapes.
    virtual std::vector<glm::vec2> WorldOutline() const = 0;
    // Whether the two shapes overlap or touch, seen from the front.
    bool Touches(const Collider2D& other) const;

private:
    glm::vec2 offset_{0, 0};
};

class BoxCollider2D : public Collider2D {
public:
    const glm::vec2& Size() const { return size_; }
    void SetSize(glm::vec2 size) { size_ = size; }
    bool ContainsLocal(glm::vec2 local) const override;
    std::vector<glm::vec2> WorldOutline() const override;

private:
    glm::vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    bool ContainsLocal(glm::vec2 local) const override;
    std::vector<glm::vec2> WorldOutline() const override;

private:
    float radius_ = 0.5f;
};

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& Points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points) { points_ = std::move(points); }
    bool ContainsLocal(glm::vec2 local) const override;
    std::vector<glm::vec2> WorldOutline() const override;

private:
    std::vector<glm::vec2> points_;
};

// Whether two convex world outlines overlap (separating axes). Outlines that only touch count.
bool OutlinesOverlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b);

struct ColliderHit {
    Collider2D* collider = nullptr;
    glm::vec3 point{0, 0, 0};
    float distance = 0.0f;
};

// The running colliders below a node that a ray hits, on the layers of a mask, nearest first;
// of equally near ones, the later in tree order (the one drawn on top) first.
std::vector<ColliderHit> RaycastColliders(const Node& root, const Camera::Ray& ray, uint32_t layer_mask);

} // namespace engine
