/*
 * Moves a node along keyed curves, either y alone over a straight run in x or both axes together.
 * Create copies the keys, builds the spline from those copies and notes z; Update samples the
 * spline and places the node in the chosen space; Kill empties the spline and returns the kind to
 * its pool.
 */
#include "tween/kinds/spline_tweens.h"

#include "engine/scene/node.h"

namespace peaks {

namespace {
float ZOf(const engine::Node* node, bool local) {
    if (!node) return 0.0f;
    return local ? node->LocalPosition().z : node->WorldPosition().z;
}

void Place(engine::Node& node, bool local, const glm::vec3& at) {
    if (local) {
        node.SetLocalPosition(at);
    } else {
        node.SetWorldPosition(at);
    }
}
} // namespace

TweenSplineY* TweenSplineY::Create(engine::Node* node, bool local, float from_x, float to_x,
                                   std::span<const float> y_times, std::span<const float> y_points, EaseType ease_y) {
    TweenSplineY* kind = KindPool<TweenSplineY>::Take();
    kind->target_.Reset(node);
    kind->local_ = local;
    kind->from_x_ = from_x;
    kind->to_x_ = to_x;
    kind->ease_y_ = ease_y;
    kind->z_ = ZOf(node, local);
    kind->times_.assign(y_times.begin(), y_times.end());
    kind->points_.assign(y_points.begin(), y_points.end());
    try {
        kind->spline_y_.Init(kind->times_, kind->points_);
    } catch (...) {
        // If Init throws, the kind has already left the pool; Kill returns it with its target
        // dropped before the error goes on to the caller.
        kind->Kill();
        throw;
    }
    return kind;
}

void TweenSplineY::Kill() {
    target_.Reset();
    spline_y_.Clear();
    KindPool<TweenSplineY>::Push(this);
}

void TweenSplineY::Update(float p) {
    engine::Node* node = target_.Peek();
    if (!node) return;
    // x follows p itself, while ease_y_ acts on the spline's input: from 0 to 100 at p = 0.25, x
    // is 25 whatever the ease.
    float x = from_x_ + (to_x_ - from_x_) * p;
    float y = spline_y_.CalcPoint(EaseFunctions::Calculate(ease_y_, p));
    Place(*node, local_, {x, y, z_});
}

TweenSpline* TweenSpline::Create(engine::Node* node, bool local, std::span<const float> times,
                                 std::span<const glm::vec2> points) {
    TweenSpline* kind = KindPool<TweenSpline>::Take();
    kind->target_.Reset(node);
    kind->local_ = local;
    kind->z_ = ZOf(node, local);
    // assign replaces the keys of an earlier use, which Kill leaves in the vectors.
    kind->times_.assign(times.begin(), times.end());
    kind->points_.assign(points.begin(), points.end());
    try {
        kind->spline_.Init(kind->times_, kind->points_);
    } catch (...) {
        kind->Kill();
        throw;
    }
    return kind;
}

void TweenSpline::Kill() {
    target_.Reset();
    spline_.Clear();
    KindPool<TweenSpline>::Push(this);
}

void TweenSpline::Update(float p) {
    engine::Node* node = target_.Peek();
    if (!node) return;
    // Here p goes to the spline as it comes, with no second ease.
    glm::vec2 at = spline_.CalcPoint(p);
    Place(*node, local_, {at.x, at.y, z_});
}

} // namespace peaks
