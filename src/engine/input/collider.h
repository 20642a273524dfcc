#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

#include "engine/scene/component.h"

namespace engine {

// A flat shape in its node's local x-y plane for hit tests. It follows the node's full
// transform, so rotated and perspective-viewed shapes pick correctly.
class Collider2D : public Component {
public:
    const glm::vec2& Offset() const { return offset_; }
    void SetOffset(glm::vec2 offset) { offset_ = offset; }
    // Whether a point of the node's local plane lies inside.
    virtual bool ContainsLocal(glm::vec2 local) const = 0;
    // Whether a world point, projected onto the node's plane, lies inside.
    bool OverlapPoint(const glm::vec3& world) const;
    // The world-space outline, for overlap tests between rotated shapes.
    virtual std::vector<glm::vec2> WorldOutline() const = 0;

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

// Whether two convex world outlines overlap (separating axes).
bool OutlinesOverlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b);

} // namespace engine
