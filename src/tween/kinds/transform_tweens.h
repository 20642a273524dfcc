/*
 * Moves, scales and rotates nodes. The structs in access tell TweenValue how to read and write one
 * property of a node, and the aliases turn them into tween kinds; they hold no target, which
 * TweenValue passes in after checking that it is still there. The Bezier and per-axis kinds are
 * tweens of their own, with a given start in place of one read from the node. Updates set absolute
 * values, so two tracks on the same property overwrite each other rather than add up.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

#include "engine/base/numbers.h"
#include "engine/scene/node.h"
#include "tween/kinds/value_tween.h"

namespace peaks {

// Normalised linear interpolation along the short arc, with p clamped to 0..1: an overshooting
// ease must not spin a rotation past its ends.
inline glm::quat NlerpClamped(const glm::quat& from, const glm::quat& to, float p) {
    float t = engine::Clamp01(p);
    // A quaternion and its negative are the same rotation, so the end is negated when the dot
    // product is below 0; otherwise the mix would take the long way round.
    glm::quat end = glm::dot(from, to) < 0.0f ? -to : to;
    glm::quat q(from.w + (end.w - from.w) * t, from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t,
                from.z + (end.z - from.z) * t);
    // Mixing shortens the quaternion: unit ends with a dot product of 0 give a length of about
    // 0.71 at t = 0.5. After the sign choice above, unit ends never mix to anything shorter, so
    // the length divided by here is not zero.
    return glm::normalize(q);
}

namespace access {

// Local x and y; z stays what it was when the track was made.
struct LocalPositionXY : ValueAccess<engine::Node, glm::vec2> {
    // Stays 0 when the tween is created without a node, since Capture is then not called.
    float z = 0.0f;
    void Capture(const engine::Node& node) { z = node.LocalPosition().z; }
    glm::vec2 Read(const engine::Node& node) const { return glm::vec2(node.LocalPosition()); }
    // z is written back on each update, so a change made to local z while the track runs is lost.
    void Write(engine::Node& node, const glm::vec2& v) const { node.SetLocalPosition({v.x, v.y, z}); }
};

struct LocalPosition3 : ValueAccess<engine::Node, glm::vec3> {
    glm::vec3 Read(const engine::Node& node) const { return node.LocalPosition(); }
    void Write(engine::Node& node, const glm::vec3& v) const { node.SetLocalPosition(v); }
};

// Read and Write must use the same space, or a start read from the node would make it jump.
struct WorldPosition3 : ValueAccess<engine::Node, glm::vec3> {
    glm::vec3 Read(const engine::Node& node) const { return node.WorldPosition(); }
    void Write(engine::Node& node, const glm::vec3& v) const { node.SetWorldPosition(v); }
};

// World x and y on the z = 0 plane.
struct WorldPositionXY : ValueAccess<engine::Node, glm::vec2> {
    glm::vec2 Read(const engine::Node& node) const { return glm::vec2(node.WorldPosition()); }
    // A node at z = 5 lands on z = 0 at the first update, even at progress 0; TweenPositionEase is
    // the kind that keeps z.
    void Write(engine::Node& node, const glm::vec2& v) const { node.SetWorldPosition({v.x, v.y, 0.0f}); }
};

// Local x and y scale; z becomes 1.
struct LocalScaleXY : ValueAccess<engine::Node, glm::vec2> {
    glm::vec2 Read(const engine::Node& node) const { return glm::vec2(node.LocalScale()); }
    void Write(engine::Node& node, const glm::vec2& v) const { node.SetLocalScale({v.x, v.y, 1.0f}); }
};

struct LocalScale3 : ValueAccess<engine::Node, glm::vec3> {
    glm::vec3 Read(const engine::Node& node) const { return node.LocalScale(); }
    void Write(engine::Node& node, const glm::vec3& v) const { node.SetLocalScale(v); }
};

struct LocalRotation : ValueAccess<engine::Node, glm::quat> {
    // Hides the linear Mix of ValueAccess; TweenValue calls Access::Mix by name, so nothing needs
    // to be virtual. The inherited one would skip the short arc, the clamp and the normalising.
    static glm::quat Mix(const glm::quat& from, const glm::quat& to, float p) { return NlerpClamped(from, to, p); }
    glm::quat Read(const engine::Node& node) const { return node.LocalRotation(); }
    void Write(engine::Node& node, const glm::quat& q) const { node.SetLocalRotation(q); }
};

struct WorldRotation : ValueAccess<engine::Node, glm::quat> {
    static glm::quat Mix(const glm::quat& from, const glm::quat& to, float p) { return NlerpClamped(from, to, p); }
    glm::quat Read(const engine::Node& node) const { return node.WorldRotation(); }
    void Write(engine::Node& node, const glm::quat& q) const { node.SetWorldRotation(q); }
};

// Degrees, each component on its own, with no wrap-around.
struct LocalEuler : ValueAccess<engine::Node, glm::vec3> {
    // The inherited Mix runs on the raw angles, so a z from 0 to 720 makes two full turns, which
    // the quaternion kinds cannot do.
    glm::vec3 Read(const engine::Node& node) const { return node.LocalEuler(); }
    void Write(engine::Node& node, const glm::vec3& v) const { node.SetLocalEuler(v); }
};

} // namespace access

using TweenTransformLocalPosition = TweenValue<access::LocalPositionXY>;
using TweenTransformLocalPosition3 = TweenValue<access::LocalPosition3>;
using TweenTransformWorldPosition3 = TweenValue<access::WorldPosition3>;
using TweenTransformPosition = TweenValue<access::WorldPositionXY>;
using TweenTransformScale = TweenValue<access::LocalScaleXY>;
using TweenTransformScale3 = TweenValue<access::LocalScale3>;
using TweenTransformRotate = TweenValue<access::LocalRotation>;
using TweenTransformRotateWorld = TweenValue<access::WorldRotation>;
using TweenTransformEulerAngles = TweenValue<access::LocalEuler>;

// A quadratic Bezier flight, in local or world space.
template <bool World>
class TweenBezier final : public Tween {
public:
    // The start is given, not read from the node, so the first update puts the node on the curve
    // wherever it stood before.
    static TweenBezier* Create(engine::Node* node, const glm::vec3& start, const glm::vec3& mid, const glm::vec3& end) {
        TweenBezier* kind = KindPool<TweenBezier>::Take();
        kind->target_.Reset(node);
        kind->start_ = start;
        kind->mid_ = mid;
        kind->end_ = end;
        return kind;
    }
    void Kill() override {
        // Dropped before the push, for once in the pool the kind can be taken for another track.
        target_.Reset();
        KindPool<TweenBezier>::Push(this);
    }
    void Update(float p) override {
        engine::Node* node = target_.Peek();
        if (!node) return;
        float q = 1.0f - p;
        // The weights add up to 1: at p = 0.5 they are 0.25, 0.5 and 0.25. p is not clamped, so an
        // overshooting ease carries the node past the end: at p = 1.1 the weights are 0.01, -0.22
        // and 1.21.
        glm::vec3 at = start_ * (q * q) + mid_ * (2.0f * p * q) + end_ * (p * p);
        // World is a template argument, so the space is settled at compile time and the two
        // versions have separate pools.
        if constexpr (World) {
            node->SetWorldPosition(at);
        } else {
            node->SetLocalPosition(at);
        }
    }

private:
    friend class KindPool<TweenBezier>;
    TweenBezier() = default;
    engine::Ref<engine::Node> target_;
    glm::vec3 start_{0.0f}, mid_{0.0f}, end_{0.0f};
};

using TweenTransformLocalPositionBezier = TweenBezier<false>;
using TweenTransformWorldPositionBezier = TweenBezier<true>;

// A cubic Bezier flight in world space through four points.
class TweenTransformWorldPositionBezierCubic final : public Tween {
public:
    static TweenTransformWorldPositionBezierCubic* Create(engine::Node* node, const glm::vec3& p0, const glm::vec3& p1,
                                                          const glm::vec3& p2, const glm::vec3& p3);
    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenTransformWorldPositionBezierCubic>;
    TweenTransformWorldPositionBezierCubic() = default;
    engine::Ref<engine::Node> target_;
    // In path order: the first and last are the ends, the middle two are control points.
    std::array<glm::vec3, 4> points_{};
};

// World or local x and y, each with its own ease on top of the track's; z as it was.
class TweenPositionEase final : public Tween {
public:
    static TweenPositionEase* Create(engine::Node* node, bool local, const glm::vec2& from, const glm::vec2& to,
                                     EaseType ease_x, EaseType ease_y);
    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenPositionEase>;
    TweenPositionEase() = default;
    engine::Ref<engine::Node> target_;
    bool local_ = false;
    glm::vec2 from_{0.0f}, to_{0.0f};
    EaseType ease_x_ = EaseType::None;
    EaseType ease_y_ = EaseType::None;
    // Noted by Create in the space that local_ selects; 0 when there was no node.
    float z_ = 0.0f;
};

} // namespace peaks
