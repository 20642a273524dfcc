#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

#include <vector>

namespace engine {

// A sprite on a canvas, fitted to its rectangle: stretched, nine-sliced, tiled or filled
// (a bar or a clock wipe), optionally keeping the sprite's aspect.
class Image : public Graphic {
public:
    enum class Type : uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fill_method_; }
    void SetFillMethod(FillMethod method) { fill_method_ = method; }
    float FillAmount() const { return fill_amount_; }
    void SetFillAmount(float amount);
    // Filling starts from the left or bottom (origin 0) or the other end (1); radial from the top.
    int FillOrigin() const { return fill_origin_; }
    void SetFillOrigin(int origin) { fill_origin_ = origin; }
    bool PreserveAspect() const { return preserve_aspect_; }
    void SetPreserveAspect(bool keep) { preserve_aspect_ = keep; }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Collect(DrawList& list, const Camera& camera) override;
    // Appends the quads that Collect draws, in world space, four vertices each in the order
    // lower-left, upper-left, upper-right, lower-right.
    void BuildQuads(std::vector<Vertex>& out) const;

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fill_method_ = FillMethod::Horizontal;
    float fill_amount_ = 1.0f;
    int fill_origin_ = 0;
    bool preserve_aspect_ = false;
    std::vector<Vertex> scratch_; // reused each frame
};

} // namespace engine
