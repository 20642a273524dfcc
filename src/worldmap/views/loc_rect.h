#pragma once

#include <glm/vec2.hpp>

namespace peaks {

// An axis-aligned rectangle on the map's plane, in world units with y upward. It is built from
// its left and top edges, as the map's files write rectangles, and keeps both corners so that
// the many overlap tests of the render, the camera and the clouds are four comparisons each.
// Touching edges overlap; containment is strict.
class LocRect {
public:
    LocRect() = default;
    // x is the left edge, y the top edge.
    LocRect(float x, float y, float width, float height);

    static const LocRect& Zero();

    glm::vec2 Min{0, 0}; // left, bottom
    glm::vec2 Max{0, 0}; // right, top
    float WidthValue = 0;
    float HeightValue = 0;

    float X() const { return Min.x; }
    float Y() const { return Max.y; }
    float Width() const { return WidthValue; }
    float Height() const { return HeightValue; }
    // Moves the rect sideways; the width stays.
    void SetX(float x);
    // Moves the rect up or down; the height stays.
    void SetY(float y);
    // Resize keeping the left and top edges.
    void SetWidth(float width);
    void SetHeight(float height);

    bool Intersects(const LocRect& rect) const;
    bool Intersects(const LocRect& rect, float border) const;
    bool Contains(float x, float y) const;
    bool Contains(const LocRect& rect) const;
    bool Higher(const LocRect& rect) const { return Max.y > rect.Max.y; }
    bool Lower(const LocRect& rect) const { return Min.y < rect.Min.y; }
    void UpdateMaxX() { Max.x = Min.x + WidthValue; }
    void UpdateMinY() { Min.y = Max.y - HeightValue; }

    friend bool operator==(const LocRect&, const LocRect&) = default;
};

} // namespace peaks
