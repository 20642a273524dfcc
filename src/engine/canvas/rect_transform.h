#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {

// The layout of a canvas node: a rectangle placed by anchors (0..1 of the parent's rectangle),
// a pivot (0..1 of its own) and an anchored position and size delta, in canvas units. The
// canvas lays its tree out before drawing and writes the result into the node's local position.
class RectTransform final : public Component {
public:
    const glm::vec2& AnchorMin() const { return anchor_min_; }
    const glm::vec2& AnchorMax() const { return anchor_max_; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot);
    const glm::vec2& AnchoredPosition() const { return anchored_position_; }
    void SetAnchoredPosition(glm::vec2 position);
    const glm::vec2& SizeDelta() const { return size_delta_; }
    void SetSizeDelta(glm::vec2 size);

    // The laid-out rectangle in local units relative to the pivot: x, y of the lower-left
    // corner, then width and height.
    glm::vec4 Rect() const;
    glm::vec2 Size() const;
    // Sets the size along one axis, keeping the anchors (0 = horizontal, 1 = vertical).
    void SetSizeWithCurrentAnchors(int axis, float size);
    // World-space corners: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(glm::vec3 out[4]) const;
    // Whether a screen point falls inside, as seen by the given camera (null: screen space).
    bool ContainsScreenPoint(glm::vec2 screen, const class Camera* camera) const;

    // Recomputes this node's rectangle and local position from its parent's rectangle. A
    // rectangle without a parent rectangle takes its size delta as its size.
    void Layout();

private:
    friend class Canvas; // a screen-space canvas sizes its own rectangle to the screen

    glm::vec2 anchor_min_{0.5f, 0.5f};
    glm::vec2 anchor_max_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchored_position_{0, 0};
    glm::vec2 size_delta_{100, 100};
    glm::vec2 size_{100, 100};
};

} // namespace engine
