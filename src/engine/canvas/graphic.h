#pragma once

#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace engine {

class RectTransform;

// The base of what a canvas draws (images, texts): a colour, and whether it catches pointer
// events. Its drawn alpha is its own times the alphas of the canvas groups above it.
class Graphic : public Renderable {
public:
    using FamilyRoot = Graphic;
    static constexpr Family kFamily = kGraphicFamily;
    Graphic() : Renderable(kFamily) {}
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycast_target_; }
    void SetRaycastTarget(bool target) { raycast_target_ = target; }
    RectTransform* Rect() const;
    // Alpha after the enclosing canvas groups.
    float InheritedAlpha() const;
    // Whether a pointer ray hits this graphic where it shows: inside its rectangle and every
    // mask above it, with no canvas group above turning hits off. Gives the distance along the ray.
    bool CatchesRay(const Camera::Ray& ray, float* distance) const;

protected:
    // The draw state of a canvas graphic: its canvas's place in the drawing order and the clip
    // rectangle of the masks above it, drawn with `fallback` when it has no material. False when
    // the masks leave nothing to draw.
    bool MakeGraphicState(TexturePtr texture, DrawState* state, ShaderKind fallback = ShaderKind::Sprite) const;

private:
    Color color_;
    bool raycast_target_ = true;
};

} // namespace engine
