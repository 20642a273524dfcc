#pragma once

#include <glm/vec2.hpp>

#include "worldmap/views/loc_rect.h"

namespace peaks {

// The map's logical camera: a centre and two half-sizes in world units. From them it keeps the
// three rectangles the view render works with: what the screen shows, what is shown (2 units
// more each way) and what is loaded (4 units more). It moves without any engine camera, so the
// map can be placed before it is on screen.
class LocCamera {
public:
    static constexpr float VisibleBorder = 2;
    static constexpr float PreloadBorder = 4;

    // Sizes only; the rectangles follow at the next move or resize.
    void Init(float height, float width);
    void SetPosition(float x, float y);
    void SetSize(float height, float width);

    glm::vec2 Position() const { return {X, Y}; }
    glm::vec2 GetPosition() const { return Position(); }

    bool IntersectsViewport(const LocRect& rect) const { return ViewportArea.Intersects(rect); }
    bool ViewportContains(const LocRect& rect) const { return ViewportArea.Contains(rect); }
    bool IntersectsVisible(const LocRect& rect) const { return VisibleArea.Intersects(rect); }
    bool IntersectsPreload(const LocRect& rect) const { return PreloadArea.Intersects(rect); }

    // A rect of half-height size around the centre, with the screen's proportions.
    LocRect GetRect(float size) const;
    LocRect CreatePlusSizeRect(float plus_size) const { return GetRect(Height + plus_size); }
    LocRect GetFutureRect(float x, float y, float size) const;
    LocRect GetPreloadSizeRect(glm::vec2 position) const;

    LocRect ViewportArea;
    LocRect VisibleArea;
    LocRect PreloadArea;
    float X = 0;
    float Y = 0;
    float Height = 0;
    float Width = 0;

private:
    void UpdateRects();
};

// The rectangle the camera's view has to stay inside. Active is kept for whoever reads it; the
// clamp applies either way.
class LocCameraBounds {
public:
    void Init(const LocRect& bounds, bool is_active) {
        rect_ = bounds;
        active_ = is_active;
    }
    void SetBounds(const LocRect& bounds) { rect_ = bounds; }
    void SetActive(bool active) { active_ = active; }
    const LocRect& Rect() const { return rect_; }
    bool Active() const { return active_; }

private:
    LocRect rect_;
    bool active_ = false;
};

} // namespace peaks
