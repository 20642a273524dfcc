#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

// Writes one quad of a sprite (its size and pivot, in world units) placed by a matrix, in the
// draw list's corner order: lower left, upper left, upper right, lower right. uv is (u0, v0, u1,
// v1) with v from the top, so the lower corners take v1.
inline void WriteSpriteQuad(Vertex* out, const Sprite& sprite, const glm::mat4& place, const glm::vec4& uv,
                            uint32_t color) {
    glm::vec2 size = sprite.WorldSize();
    float x0 = -sprite.pivot.x * size.x;
    float y0 = -sprite.pivot.y * size.y;
    float x1 = x0 + size.x;
    float y1 = y0 + size.y;
    const glm::vec2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}};
    for (int i = 0; i < 4; ++i) {
        out[i].position = glm::vec3(place * glm::vec4(corners[i], 0, 1));
        out[i].uv = uvs[i];
        out[i].color = color;
    }
}

} // namespace engine
