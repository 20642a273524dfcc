/*
 * Turns a sprite into quads around its pivot, which lies at the origin: one for a simple sprite,
 * nine for a sliced one. Four cut positions per axis are paired with four texture cuts, then a
 * grid walk joins neighbouring cuts into cells, row by row from the bottom.
 */
#include "engine/render/sprite_geometry.h"

#include <algorithm>

namespace engine {

namespace {

// Scales two insets down together when they would overlap within `length`.
void FitInsets(float length, float& first, float& second) {
    const float sum = first + second;
    // Insets of 1.5 and 0.5 in a length of 1 become 0.75 and 0.25: they meet, keep their ratio and
    // leave the middle no width.
    if (sum > length && sum > 0) {
        const float scale = std::max(length, 0.0f) / sum;
        first *= scale;
        second *= scale;
    }
}

} // namespace

int BuildSpriteQuads(const Sprite& sprite, glm::vec2 size, bool sliced, bool flip_x, bool flip_y, SpriteQuad out[9]) {
    const glm::vec2 origin = -sprite.pivot * size;
    const glm::vec4& uv = sprite.uv; // v0 is the top edge, v1 the bottom
    float xs[4] = {origin.x, origin.x, origin.x + size.x, origin.x + size.x};
    float ys[4] = {origin.y, origin.y, origin.y + size.y, origin.y + size.y};
    float us[4] = {uv.x, uv.x, uv.z, uv.z};
    // Positions run upwards but v runs downwards, so the first cut takes the bottom edge, uv.w.
    float vs[4] = {uv.w, uv.w, uv.y, uv.y};
    int columns = 1;
    if (sliced && sprite.Sliced() && sprite.size.x > 0 && sprite.size.y > 0) {
        columns = 3;
        const float ppu = sprite.pixels_per_unit > 0 ? sprite.pixels_per_unit : 100.0f;
        float left = sprite.border.x / ppu, right = sprite.border.z / ppu;
        float bottom = sprite.border.y / ppu, top = sprite.border.w / ppu;
        FitInsets(std::abs(size.x), left, right);
        FitInsets(std::abs(size.y), bottom, top);
        xs[1] = origin.x + left;
        xs[2] = origin.x + size.x - right;
        ys[1] = origin.y + bottom;
        ys[2] = origin.y + size.y - top;
        const float du = (uv.z - uv.x) / sprite.size.x;
        const float dv = (uv.w - uv.y) / sprite.size.y;
        // Texture cuts use the unscaled borders, so insets shrunk to fit squeeze the corner art
        // instead of cropping it.
        us[1] = uv.x + sprite.border.x * du;
        us[2] = uv.z - sprite.border.z * du;
        vs[1] = uv.w - sprite.border.y * dv;
        vs[2] = uv.y + sprite.border.w * dv;
    } else {
        xs[1] = xs[2] = xs[3];
        ys[1] = ys[2] = ys[3];
        us[1] = us[2] = us[3];
        vs[1] = vs[2] = vs[3];
    }
    // Negating positions while the uvs stay put mirrors the picture about the pivot; a single flip
    // also reverses the corners' winding.
    const float fx = flip_x ? -1.0f : 1.0f;
    const float fy = flip_y ? -1.0f : 1.0f;
    int count = 0;
    for (int row = 0; row < columns; ++row) {
        for (int col = 0; col < columns; ++col) {
            // Simple sprites use the outer edges only: indices 0 and 3.
            const int x0 = columns == 1 ? 0 : col, x1 = columns == 1 ? 3 : col + 1;
            const int y0 = columns == 1 ? 0 : row, y1 = columns == 1 ? 3 : row + 1;
            SpriteQuad& q = out[count++];
            q.position[0] = {xs[x0] * fx, ys[y0] * fy};
            q.position[1] = {xs[x0] * fx, ys[y1] * fy};
            q.position[2] = {xs[x1] * fx, ys[y1] * fy};
            q.position[3] = {xs[x1] * fx, ys[y0] * fy};
            q.uv[0] = {us[x0], vs[y0]};
            q.uv[1] = {us[x0], vs[y1]};
            q.uv[2] = {us[x1], vs[y1]};
            q.uv[3] = {us[x1], vs[y0]};
        }
    }
    return count;
}

} // namespace engine
