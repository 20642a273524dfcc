#pragma once

#include <glm/vec2.hpp>

#include "engine/render/sprite.h"

namespace engine {

// One quad of a sprite in its node's local plane, corners lower-left, upper-left, upper-right,
// lower-right, with the texture coordinates that go with them.
struct SpriteQuad {
    glm::vec2 position[4];
    glm::vec2 uv[4];
};

// Lays a sprite out around its pivot at `size` world units: one quad, or nine when sliced (the
// borders keep their size and the middle stretches; borders wider than the size shrink to fit).
// Flipping mirrors the quads about the pivot. Returns the number of quads written to `out`.
int BuildSpriteQuads(const Sprite& sprite, glm::vec2 size, bool sliced, bool flip_x, bool flip_y, SpriteQuad out[9]);

} // namespace engine
