/*
 * Two kinds of hit test on flat shapes share this code. RaycastColliders brings a world ray down
 * to a point on each collider's own plane and asks ContainsLocal, which works in local units and
 * so is untouched by rotation or perspective. Touches instead takes both shapes to WorldOutline
 * and lets OutlinesOverlap look for a line that parts them. The list of colliders to cast against
 * is kept in function statics with no lock, so casts must not run at the same time.
 */
#include "engine/input/collider.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/input/raycast.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Circles are tested against other shapes as polygons of this many sides.
constexpr int kCircleSides = 24;
// Shapes closer than this count as touching, so that cards laid edge to edge cover each other.
constexpr float kTouchSlack = 1e-4f;

// World z is dropped after the transform, so shapes at different depths can still overlap. Without
// a node the local points pass as they are.
std::vector<glm::vec2> ToWorld(const Node* node, const std::vector<glm::vec2>& local) {
    std::vector<glm::vec2> out;
    out.reserve(local.size());
    for (const auto& p : local) out.push_back(node ? glm::vec2(node->TransformPoint({p, 0})) : p);
    return out;
}

// Projects an outline on an axis; false when the outline is empty.
void Project(const std::vector<glm::vec2>& outline, glm::vec2 axis, float* lo, float* hi) {
    *lo = std::numeric_limits<float>::max();
    *hi = std::numeric_limits<float>::lowest();
    // With no points the range stays inverted (lo at the maximum, hi at the lowest);
    // OutlinesOverlap returns before that can matter.
    for (const auto& p : outline) {
        float d = glm::dot(p, axis);
        *lo = std::min(*lo, d);
        *hi = std::max(*hi, d);
    }
}

// Tries the normals of one outline's edges as axes; a gap along one proves convex shapes apart.
// False says only that these edges gave no gap.
bool Separated(const std::vector<glm::vec2>& edges_of, const std::vector<glm::vec2>& a,
               const std::vector<glm::vec2>& b) {
    for (size_t i = 0; i < edges_of.size(); ++i) {
        glm::vec2 edge = edges_of[(i + 1) % edges_of.size()] - edges_of[i];
        glm::vec2 axis{-edge.y, edge.x};
        float length = glm::length(axis);
        // Repeated points make an edge without a normal; the negated test skips NaN lengths too.
        if (!(length > 0.0f)) continue;
        // At unit length the projections are in world units, so the slack means the same for long
        // and short edges.
        axis /= length;
        float a_lo, a_hi, b_lo, b_hi;
        Project(a, axis, &a_lo, &a_hi);
        Project(b, axis, &b_lo, &b_hi);
        // If a ends at 1.0 and b starts at 1.00005, 1.0 < 0.99995 fails and they touch; with b at
        // 1.001 they are apart.
        if (a_hi < b_lo - kTouchSlack || b_hi < a_lo - kTouchSlack) return true;
    }
    return false;
}
} // namespace

bool Collider2D::Touches(const Collider2D& other) const {
    return OutlinesOverlap(WorldOutline(), other.WorldOutline());
}

bool BoxCollider2D::ContainsLocal(glm::vec2 local) const {
    glm::vec2 d = glm::abs(local - Offset());
    return d.x <= size_.x * 0.5f && d.y <= size_.y * 0.5f;
}

std::vector<glm::vec2> BoxCollider2D::WorldOutline() const {
    glm::vec2 h = size_ * 0.5f;
    glm::vec2 o = Offset();
    // The corners go round the box, because Separated takes neighbours in the list, and last to
    // first, as edges.
    return ToWorld(GetNode(), {o + glm::vec2(-h.x, -h.y), o + glm::vec2(-h.x, h.y), o + h, o + glm::vec2(h.x, -h.y)});
}

bool CircleCollider2D::ContainsLocal(glm::vec2 local) const {
    return glm::length(local - Offset()) <= radius_;
}

std::vector<glm::vec2> CircleCollider2D::WorldOutline() const {
    std::vector<glm::vec2> local;
    local.reserve(kCircleSides);
    // The corners lie on the circle, so the sides cut inside it by up to about 0.9% of the radius;
    // ContainsLocal uses the exact circle.
    for (int i = 0; i < kCircleSides; ++i) {
        float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kCircleSides);
        local.push_back(Offset() + radius_ * glm::vec2(std::cos(a), std::sin(a)));
    }
    return ToWorld(GetNode(), local);
}

bool PolygonCollider2D::ContainsLocal(glm::vec2 local) const {
    glm::vec2 p = local - Offset();
    bool inside = false;
    // Without points the start of j wraps round, but the loop never runs and the answer is false.
    for (size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        const glm::vec2& a = points_[i];
        const glm::vec2& b = points_[j];
        // Each edge crossed to the right of the point flips the answer. Counting one end of the
        // edge but not the other takes a shared corner once and skips level edges, which would
        // divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::vector<glm::vec2> PolygonCollider2D::WorldOutline() const {
    std::vector<glm::vec2> local;
    local.reserve(points_.size());
    for (const auto& p : points_) local.push_back(p + Offset());
    return ToWorld(GetNode(), local);
}

bool OutlinesOverlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    // Two empty outlines would offer no axis at all and pass for overlapping.
    if (a.empty() || b.empty()) return false;
    // Both sets of normals are needed: a square from 0 to 1 and a diamond of half-width 1 around
    // (1.8, 1.8) overlap along x and y, and only the diamond's slanted edges show the gap.
    return !Separated(a, a, b) && !Separated(b, a, b);
}

std::vector<ColliderHit> RaycastColliders(const Node& root, const Camera::Ray& ray, uint32_t layer_mask) {
    // The running colliders below the root in walk order, kept while the tree keeps its shape
    // (Node::TreeVersion); layers are read at each cast.
    static const Node* walked_root = nullptr;
    static uint64_t walked_version = 0;
    static std::vector<Collider2D*> colliders;
    // Casts that alternate between roots rebuild the list each time. Otherwise the raw pointers
    // and the earlier Running answers are reused, which relies on the version moving whenever
    // either changes.
    if (&root != walked_root || Node::TreeVersion() != walked_version) {
        walked_root = &root;
        walked_version = Node::TreeVersion();
        colliders.clear();
        root.Walk(false, [&](const Node& node) {
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                auto* collider = dynamic_cast<Collider2D*>(node.ComponentAt(i));
                if (collider && collider->Running()) colliders.push_back(collider);
            }
            return true;
        });
    }
    struct Found {
        ColliderHit hit;
        size_t order;
    };
    std::vector<Found> found;
    for (Collider2D* collider : colliders) {
        const Node& node = *collider->GetNode();
        // The range check comes first because shifting a 32-bit mask by a negative count or by 32
        // and more is undefined.
        if (node.Layer() < 0 || node.Layer() > 31 || !((layer_mask >> node.Layer()) & 1u)) continue;
        glm::vec2 local;
        float distance;
        if (!RayOnNodePlane(node, ray, &local, &distance) || !collider->ContainsLocal(local)) continue;
        found.push_back({{collider, ray.origin + ray.direction * distance, distance}, found.size()});
    }
    // Hits at distances 5, 3, 3 found in that order come out as third, second, first.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.order > b.order;
    });
    std::vector<ColliderHit> hits;
    hits.reserve(found.size());
    for (const auto& f : found) hits.push_back(f.hit);
    return hits;
}

} // namespace engine
