#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// A named rectangle of a texture, with the pivot and nine-slice borders it was drawn with.
// Sizes are in pixels; the world size is pixels / pixels_per_unit (100 by default).
struct Sprite {
    std::string name;
    TexturePtr texture;
    glm::vec4 uv{0, 0, 1, 1};     // u0, v0, u1, v1 in the texture, v from the top
    glm::vec2 size{0, 0};         // pixels
    glm::vec2 pivot{0.5f, 0.5f};  // 0..1 from the lower left
    glm::vec4 border{0, 0, 0, 0}; // nine-slice insets in pixels: left, bottom, right, top
    float pixels_per_unit = 100.0f;

    glm::vec2 WorldSize() const { return size / pixels_per_unit; }
    bool Sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Sprites packed into one or more pages, found by name. Every sprite of an atlas draws in the
// same batch as its page-mates.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void Add(SpritePtr sprite) { sprites_.push_back(std::move(sprite)); }
    SpritePtr Find(std::string_view name) const;
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }

private:
    std::string name_;
    std::vector<SpritePtr> sprites_;
};

} // namespace engine
