/*
 * Records the node's world positions in a ring and turns them into a strip of quads, one for each
 * pair of neighbouring ribbon points. Update drops expired points at the old end and adds one at
 * the new end once the node has moved far enough. The ribbon methods read the ring newest first
 * and, while emitting, put the node's present place in front. Collect reserves QuadCount quads and
 * WriteQuads fills them, so both must go by RibbonPointCount.
 */
#include "engine/particles/trail_renderer.h"

#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

void TrailRenderer::Clear() {
    count_ = 0;
    first_ = 0;
}

void TrailRenderer::OnEnable() {
    Clear();
}

const TrailRenderer::Point& TrailRenderer::Kept(size_t newest_first) const {
    // With first_ 126 and count_ 5 the newest point sits at (126 + 5 - 1) % 128 = 2. newest_first
    // must be below count_.
    return points_[(first_ + count_ - 1 - newest_first) % kMaxPoints];
}

void TrailRenderer::Update(float dt) {
    now_ += dt;
    // Points are added in time order, so the loop can stop at the first one still young enough.
    while (count_ > 0 && now_ - points_[first_].born >= settings_.time) {
        first_ = (first_ + 1) % kMaxPoints;
        --count_;
    }
    // With no points left the clock can start over, so it never grows coarse.
    if (count_ == 0) now_ = 0;
    if (!emitting_) return;
    glm::vec3 at = GetNode()->WorldPosition();
    if (count_ > 0 && glm::distance(Kept(0).position, at) < settings_.min_vertex_distance) return;
    // In a full ring the oldest point gives up its slot, which is the very one written next.
    if (count_ == kMaxPoints) {
        first_ = (first_ + 1) % kMaxPoints;
        --count_;
    }
    points_[(first_ + count_) % kMaxPoints] = {at, now_};
    ++count_;
}

size_t TrailRenderer::RibbonPointCount() const {
    // A head lying exactly on the newest point is left out, as it would only add a quad of no
    // length.
    bool head = emitting_ && GetNode() && count_ > 0 && GetNode()->WorldPosition() != Kept(0).position;
    return count_ + (head ? 1 : 0);
}

glm::vec3 TrailRenderer::RibbonPoint(size_t index) const {
    bool head = RibbonPointCount() > count_;
    if (head && index == 0) return GetNode()->WorldPosition();
    return Kept(index - (head ? 1 : 0)).position;
}

size_t TrailRenderer::QuadCount() const {
    size_t n = RibbonPointCount();
    return n < 2 ? 0 : n - 1;
}

void TrailRenderer::WriteQuads(Vertex* out) const {
    const size_t n = RibbonPointCount();
    if (n < 2) return;
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += glm::distance(RibbonPoint(i - 1), RibbonPoint(i));
    const glm::vec4 uv = settings_.sprite ? settings_.sprite->uv : glm::vec4(0, 0, 1, 1);
    // One edge of the ribbon at a point: its two sides, its texture column and its colour.
    struct Edge {
        glm::vec3 lower, upper;
        float u;
        uint32_t color;
    };
    auto edge = [&](size_t i, float along) {
        glm::vec3 p = RibbonPoint(i);
        // dir points towards the tail; the last point has no next one and reuses the segment
        // before it.
        glm::vec3 dir = i + 1 < n ? RibbonPoint(i + 1) - p : p - RibbonPoint(i - 1);
        glm::vec2 d(dir.x, dir.y);
        float len = glm::length(d);
        // The upper side is the left of the way the node travels (from tail to head).
        glm::vec2 normal = len > 0 ? glm::vec2(d.y, -d.x) / len : glm::vec2(0, 1);
        float t = total > 0 ? along / total : 0;
        float half = 0.5f * (settings_.width_over_length.keys.empty() ? 0.2f : settings_.width_over_length.Sample(t));
        glm::vec3 side(normal * half, 0);
        return Edge{p - side, p + side, uv.x + (uv.z - uv.x) * t, settings_.color_over_length.Evaluate(t).Pack()};
    };
    float along = 0;
    Edge a = edge(0, 0);
    for (size_t i = 1; i < n; ++i) {
        along += glm::distance(RibbonPoint(i - 1), RibbonPoint(i));
        Edge b = edge(i, along);
        // Corners in the draw list's order: lower left, upper left, upper right, lower right.
        out[0] = {a.lower, {a.u, uv.w}, a.color};
        out[1] = {a.upper, {a.u, uv.y}, a.color};
        out[2] = {b.upper, {b.u, uv.y}, b.color};
        out[3] = {b.lower, {b.u, uv.w}, b.color};
        out += 4;
        a = b;
    }
}

void TrailRenderer::Collect(DrawList& list, const Camera& camera) {
    size_t quads = QuadCount();
    if (quads == 0 || !settings_.sprite) return;
    DrawState state = MakeState(settings_.sprite->texture);
    // A material set on the component wins over the additive default.
    if (settings_.additive && !GetMaterial()) state.material = DefaultMaterial(ShaderKind::Additive);
    Vertex* out = list.AddQuads(std::move(state), static_cast<uint32_t>(quads));
    WriteQuads(out);
}

} // namespace engine
