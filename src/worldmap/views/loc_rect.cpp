/*
 * Keeps a rectangle's corners in step with its stored width and height: each setter changes one
 * value and recomputes the corner that depends on it, so the tests can compare corners directly.
 */
#include "worldmap/views/loc_rect.h"

namespace peaks {

// With y upward, the bottom is the top less the height: (10, 50, 20, 30) gives Min (10, 20) and
// Max (30, 50).
LocRect::LocRect(float x, float y, float width, float height)
    : Min(x, y - height), Max(x + width, y), WidthValue(width), HeightValue(height) {}

const LocRect& LocRect::Zero() {
    static const LocRect zero;
    return zero;
}

void LocRect::SetX(float x) {
    Min.x = x;
    UpdateMaxX();
}

void LocRect::SetY(float y) {
    Max.y = y;
    UpdateMinY();
}

void LocRect::SetWidth(float width) {
    WidthValue = width;
    UpdateMaxX();
}

void LocRect::SetHeight(float height) {
    HeightValue = height;
    UpdateMinY();
}

bool LocRect::Intersects(const LocRect& rect) const {
    return !(Min.x > rect.Max.x || Min.y > rect.Max.y || Max.x < rect.Min.x || Max.y < rect.Min.y);
}

// A border of 5 makes rectangles up to 5 units apart on an axis still meet there.
bool LocRect::Intersects(const LocRect& rect, float border) const {
    return !(Min.x - border > rect.Max.x || Min.y - border > rect.Max.y || Max.x + border < rect.Min.x ||
             Max.y + border < rect.Min.y);
}

bool LocRect::Contains(float x, float y) const {
    return Min.x < x && x < Max.x && Min.y < y && y < Max.y;
}

bool LocRect::Contains(const LocRect& rect) const {
    return Min.x < rect.Min.x && rect.Max.x < Max.x && Min.y < rect.Min.y && rect.Max.y < Max.y;
}

} // namespace peaks
