#pragma once

#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace engine {

class RectTransform;

// The base of what a canvas draws (images, texts): a colour, and whether it catches pointer
// events. Its drawn alpha is its own times the alphas of the canvas groups above it.
class Graphic : public Renderable {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycast_target_; }
    void SetRaycastTarget(bool target) { raycast_target_ = target; }
    RectTransform* Rect() const;
    // Alpha after the enclosing canvas groups.
    float InheritedAlpha() const;

private:
    Color color_;
    bool raycast_target_ = true;
};

} // namespace engine
