/*
 * Derives the map's view, visible and preload rectangles from one centre and two half-sizes,
 * recomputing all three whenever either changes.
 */
#include "worldmap/camera/loc_camera.h"

namespace peaks {

void LocCamera::Init(float height, float width) {
    Height = height;
    Width = width;
}

void LocCamera::SetPosition(float x, float y) {
    X = x;
    Y = y;
    UpdateRects();
}

void LocCamera::SetSize(float height, float width) {
    Height = height;
    Width = width;
    UpdateRects();
}

LocRect LocCamera::GetRect(float size) const {
    return GetFutureRect(X, Y, size);
}

LocRect LocCamera::GetFutureRect(float x, float y, float size) const {
    // Only the half-height is given; the half-width follows the proportions, so borders grow
    // sideways too: Height 5, Width 10 and size 7 give a rectangle 28 by 14.
    const float ratio = Width / Height;
    return LocRect(x - ratio * size, y + size, 2 * ratio * size, 2 * size);
}

LocRect LocCamera::GetPreloadSizeRect(glm::vec2 position) const {
    return GetFutureRect(position.x, position.y, Height + PreloadBorder);
}

void LocCamera::UpdateRects() {
    ViewportArea = GetRect(Height);
    VisibleArea = GetRect(Height + VisibleBorder);
    PreloadArea = GetRect(Height + PreloadBorder);
}

} // namespace peaks
