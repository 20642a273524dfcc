#pragma once

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws one sprite in the world at its node's place, tinted and optionally flipped (about the
// pivot) or nine-sliced to a size. A card that shows a face or a back by facing uses two
// renderers with FaceMode set: each draws only while its side points at the camera, and the
// back one is mirrored so that it reads the right way round from behind.
class SpriteRenderer : public Renderable {
public:
    enum class DrawMode : uint8_t { Simple, Sliced };
    enum class Facing : uint8_t { Both, FrontOnly, BackOnly };

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool FlipX() const { return flip_x_; }
    bool FlipY() const { return flip_y_; }
    void SetFlip(bool x, bool y) {
        flip_x_ = x;
        flip_y_ = y;
    }
    DrawMode Mode() const { return mode_; }
    void SetMode(DrawMode mode) { mode_ = mode; }
    // World size when sliced; the sprite's own size otherwise.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size) { size_ = size; }
    Facing FaceMode() const { return facing_; }
    void SetFaceMode(Facing facing) { facing_ = facing; }
    // The world-space bounds' corners, for hit tests and culling.
    void WorldCorners(glm::vec3 out[4]) const;

    // Whether the facing rule lets this renderer draw for the camera.
    bool FacingAllows(const Camera& camera) const;

    void Collect(DrawList& list, const Camera& camera) override;

private:
    SpritePtr sprite_;
    Color color_;
    bool flip_x_ = false;
    bool flip_y_ = false;
    DrawMode mode_ = DrawMode::Simple;
    glm::vec2 size_{0, 0};
    Facing facing_ = Facing::Both;
};

} // namespace engine
