#pragma once

#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

// Cuts what is drawn below it to the shape of a sprite (its texels above the alpha cut-off).
// The mask sorts like a sorting group: its layer and order place the whole subtree, its shape
// goes into the stencil before the subtree draws and comes out after it. Renderables choose
// with SetMaskInteraction whether they show inside the shape, outside it, or ignore it. Masks
// nest, each cutting within the one above it.
class SpriteMask final : public Renderable {
public:
    static constexpr float kDefaultAlphaCutoff = 0.2f;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    float AlphaCutoff() const { return alpha_cutoff_; }
    void SetAlphaCutoff(float cutoff) { alpha_cutoff_ = cutoff; }

    void Collect(DrawList& list, const Camera& camera) override;

private:
    SpritePtr sprite_;
    float alpha_cutoff_ = kDefaultAlphaCutoff;
};

} // namespace engine
