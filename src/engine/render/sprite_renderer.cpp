#include "engine/render/sprite_renderer.h"

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "engine/render/sprite_geometry.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Which side of a flat object in its node's x-y plane the camera sees. The side is read from the
// node's x and y axes, so a node turned half round or mirrored by a negative scale shows its
// back, and a zero z scale (sprites stretched flat) changes nothing.
bool ShowsFront(const Node& node, const Camera& camera) {
    const glm::mat4& m = node.WorldMatrix();
    const glm::vec3 away = glm::cross(glm::vec3(m[0]), glm::vec3(m[1])); // the back's normal
    const glm::vec3 toward =
        camera.Orthographic() ? camera.Forward() : glm::vec3(m[3]) - camera.GetNode()->WorldPosition();
    return glm::dot(away, toward) > 0.0f;
}

} // namespace

bool SpriteRenderer::FacingAllows(const Camera& camera) const {
    if (facing_ == Facing::Both) return true;
    const bool front = ShowsFront(*GetNode(), camera);
    return facing_ == Facing::FrontOnly ? front : !front;
}

glm::vec2 SpriteRenderer::Size() const {
    if (mode_ == DrawMode::Sliced && (size_.x != 0 || size_.y != 0)) return size_;
    return sprite_ ? sprite_->WorldSize() : glm::vec2(0, 0);
}

void SpriteRenderer::WorldCorners(glm::vec3 out[4]) const {
    const glm::vec2 size = Size();
    const glm::vec2 pivot = sprite_ ? sprite_->pivot : glm::vec2(0.5f, 0.5f);
    const glm::vec2 lo = -pivot * size;
    const glm::vec2 hi = lo + size;
    const float fx = flip_x_ ? -1.0f : 1.0f;
    const float fy = flip_y_ ? -1.0f : 1.0f;
    const glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    const glm::mat4& m = GetNode()->WorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(local[i].x * fx, local[i].y * fy, 0.0f, 1.0f));
}

void SpriteRenderer::Collect(DrawList& list, const Camera& camera) {
    if (!sprite_ || color_.a <= 0.0f || !FacingAllows(camera)) return;
    // A back seen from behind would read mirrored; drawing it mirrored once more puts it right.
    const bool mirror = facing_ == Facing::BackOnly;
    SpriteQuad quads[9];
    const int count = BuildSpriteQuads(*sprite_, Size(), mode_ == DrawMode::Sliced, flip_x_ != mirror, flip_y_, quads);
    const glm::mat4& m = GetNode()->WorldMatrix();
    glm::vec3 world[36];
    for (int q = 0; q < count; ++q) {
        for (int c = 0; c < 4; ++c) world[q * 4 + c] = glm::vec3(m * glm::vec4(quads[q].position[c], 0.0f, 1.0f));
    }
    if (camera.Culls(world, static_cast<size_t>(count) * 4)) return;

    const uint32_t color = color_.Pack();
    Vertex* v = list.AddQuads(MakeState(sprite_->texture), static_cast<uint32_t>(count));
    for (int q = 0; q < count; ++q) {
        for (int c = 0; c < 4; ++c) *v++ = {world[q * 4 + c], quads[q].uv[c], color};
    }
}

} // namespace engine
