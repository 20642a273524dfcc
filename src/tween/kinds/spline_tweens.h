#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

#include "engine/base/object.h"
#include "tween/ease.h"
#include "tween/spline.h"
#include "tween/tween.h"

namespace engine {
class Node;
}

namespace peaks {

// Flies a node with x linear in progress and y along a keyed curve (its own ease on top of the
// track's): a gift rising to a peak and dropping onto its target, in one track. The keys are
// copied into the kind, so the caller's arrays may go as soon as the factory returns.
class TweenSplineY final : public Tween {
public:
    static TweenSplineY* Create(engine::Node* node, bool local, float from_x, float to_x,
                                std::span<const float> y_times, std::span<const float> y_points, EaseType ease_y);
    const Spline1D& SplineY() const { return spline_y_; }
    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenSplineY>;
    TweenSplineY() = default;
    engine::Ref<engine::Node> target_;
    bool local_ = false;
    float from_x_ = 0.0f;
    float to_x_ = 0.0f;
    EaseType ease_y_ = EaseType::None;
    float z_ = 0.0f;
    std::vector<float> times_;
    std::vector<float> points_;
    Spline1D spline_y_;
};

// Flies a node along a 2D keyed curve; z stays where it was when the kind was made.
class TweenSpline final : public Tween {
public:
    static TweenSpline* Create(engine::Node* node, bool local, std::span<const float> times,
                               std::span<const glm::vec2> points);
    const Spline2D& Spline() const { return spline_; }
    void Kill() override;
    void Update(float p) override;

private:
    friend class KindPool<TweenSpline>;
    TweenSpline() = default;
    engine::Ref<engine::Node> target_;
    bool local_ = false;
    float z_ = 0.0f;
    std::vector<float> times_;
    std::vector<glm::vec2> points_;
    Spline2D spline_;
};

} // namespace peaks
