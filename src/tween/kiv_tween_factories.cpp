/*
 * Turns requests to move, scale, rotate, fade, wait or call back into running tracks. A factory
 * that drives something creates a kind holding the target and its end values, then hands it to
 * Start with a duration in seconds; plain timers pass null instead. From then on Tic::Update feeds
 * the kind its progress frame by frame. Factories that return the track let the caller chain
 * delay, ease or repeats onto it.
 */
#include "engine/scene/node.h"
#include "tween/kinds/alpha_tweens.h"
#include "tween/kinds/callback_tweens.h"
#include "tween/kinds/spline_tweens.h"
#include "tween/kinds/transform_tweens.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// Timers end after their delay: a run of no length, so it ends on the first frame after it.
constexpr float kTimerDuration = 0.0f;
// DoInfin's duration: any negative one never ends.
constexpr float kEndless = -1.0f;
} // namespace

Tic* KivTween::Wait(float delay) {
    // SetDelay sets the clock to minus the delay, and the track completes once it reaches zero:
    // 0.5 s starts at -500 ms, and with 16 ms frames the 32nd brings it to 12. A later SetDelay on
    // the result replaces this wait instead of adding to it.
    return Start(nullptr, kTimerDuration)->SetDelay(delay);
}

void KivTween::DoAfter(Action func, float delay) {
    // The track is stopped before func runs, so func may start new tracks or reset this tween.
    Start(nullptr, kTimerDuration)->SetDelay(delay)->SetOnComplete(std::move(func));
}

void KivTween::DoEvery(Action func, float period) {
    // With a count of -1 the track never completes by itself, hence the repeat callback. It fires
    // at most once per frame: with a 20 ms period, a 50 ms frame calls func once and carries over
    // only 20 of the remaining 30 ms.
    Start(nullptr, period)->SetRepeat(-1, RepeatType::Loop)->SetOnRepeat(std::move(func));
}

void KivTween::DoInfin(Action on_update) {
    // For a negative duration Advance updates the kind with progress 0 and returns before its
    // completion test, so the track runs until it is stopped.
    Start(TweenOnUpdate::Create(std::move(on_update)), kEndless);
}

Tic* KivTween::DoFunc(Action on_update, float duration) {
    // The completing frame still updates the kind, so even a zero duration gives one update.
    return Start(TweenOnUpdate::Create(std::move(on_update)), duration);
}

Tic* KivTween::DoProgress(engine::Callback<void(float)> on_progress, float duration) {
    // Eased progress may overshoot 0..1 on the way, but the final step is exactly 1, or 0 when
    // reversed.
    return Start(TweenOnProgress::Create(std::move(on_progress)), duration);
}

Tic* KivTween::FromTo(engine::Callback<void(float)> setter, float from, float to, float duration) {
    return Start(TweenSetterFloat::Create(std::move(setter), from, to), duration);
}

Tic* KivTween::FromTo(engine::Callback<void(glm::vec2)> setter, const glm::vec2& from, const glm::vec2& to,
                      float duration) {
    return Start(TweenSetterVector2::Create(std::move(setter), from, to), duration);
}

Tic* KivTween::FromTo(engine::Callback<void(glm::vec3)> setter, const glm::vec3& from, const glm::vec3& to,
                      float duration) {
    return Start(TweenSetterVector3::Create(std::move(setter), from, to), duration);
}

Tic* KivTween::MoveTo(engine::Node* node, const glm::vec2& to, float duration) {
    // No start is set here, so finding it is left to the kind; MoveFromTo pins it with SetFrom
    // before the track starts.
    return Start(TweenTransformLocalPosition::Create(node, to), duration);
}

Tic* KivTween::MoveFromTo(engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration) {
    return Start(TweenTransformLocalPosition::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::MoveFromTo3(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration) {
    return Start(TweenTransformLocalPosition3::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::MoveFromTo3Global(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration) {
    return Start(TweenTransformWorldPosition3::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::MoveToGlobal(engine::Node* node, const glm::vec2& to, float duration) {
    return Start(TweenTransformPosition::Create(node, to), duration);
}

Tic* KivTween::MoveFromToGlobal(engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration) {
    return Start(TweenTransformPosition::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::MoveGlobal(engine::Node* node, const glm::vec2& from, const glm::vec2& to, EaseType ease_x,
                          EaseType ease_y, float duration) {
    // The two eases go to the kind, one per axis. SetEase on the returned track would come on top,
    // bending the progress before the kind receives it.
    return Start(TweenPositionEase::Create(node, false, from, to, ease_x, ease_y), duration);
}

Tic* KivTween::MoveGlobal(engine::Node* node, bool local, float x_from, float x_to, std::span<const float> y_times,
                          std::span<const float> y_points, EaseType y_ease, float duration) {
    return Start(TweenSplineY::Create(node, local, x_from, x_to, y_times, y_points, y_ease), duration);
}

Tic* KivTween::MoveBezier(engine::Node* node, const glm::vec3& start, const glm::vec3& mid, const glm::vec3& end,
                          float duration) {
    return Start(TweenTransformLocalPositionBezier::Create(node, start, mid, end), duration);
}

Tic* KivTween::MoveBezierGlobal(engine::Node* node, const glm::vec3& start, const glm::vec3& mid, const glm::vec3& end,
                                float duration) {
    return Start(TweenTransformWorldPositionBezier::Create(node, start, mid, end), duration);
}

Tic* KivTween::MoveBezierGlobal(engine::Node* node, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                const glm::vec3& p3, float duration) {
    return Start(TweenTransformWorldPositionBezierCubic::Create(node, p0, p1, p2, p3), duration);
}

Tic* KivTween::AlphaTo(engine::CanvasGroup* group, float to, float duration) {
    return Start(TweenAlphaCanvasGroup::Create(group, to), duration);
}

Tic* KivTween::ScaleTo(engine::Node* node, const glm::vec2& to, float duration) {
    return Start(TweenTransformScale::Create(node, to), duration);
}

Tic* KivTween::ScaleTo(engine::Node* node, float to, float duration) {
    // One factor serves x and y, so 1.5 becomes (1.5, 1.5); z has no part in this target.
    return ScaleTo(node, glm::vec2(to, to), duration);
}

Tic* KivTween::ScaleFromTo(engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration) {
    return Start(TweenTransformScale::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::ScaleFromTo(engine::Node* node, float from, float to, float duration) {
    return ScaleFromTo(node, glm::vec2(from, from), glm::vec2(to, to), duration);
}

Tic* KivTween::ScaleFromTo3(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration) {
    return Start(TweenTransformScale3::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::RotateTo(engine::Node* node, const glm::quat& to, float duration) {
    return Start(TweenTransformRotate::Create(node, to), duration);
}

Tic* KivTween::RotateFromTo(engine::Node* node, const glm::quat& from, const glm::quat& to, float duration) {
    return Start(TweenTransformRotate::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::RotateFromToGlobal(engine::Node* node, const glm::quat& from, const glm::quat& to, float duration) {
    return Start(TweenTransformRotateWorld::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::RotateTo(engine::Node* node, const glm::vec3& to, float duration) {
    return Start(TweenTransformEulerAngles::Create(node, to), duration);
}

Tic* KivTween::RotateTo(engine::Node* node, float to_z, float duration) {
    // The target is a full set of angles, so x and y are given as 0 too: a to_z of 90 becomes (0,
    // 0, 90).
    return RotateTo(node, glm::vec3(0.0f, 0.0f, to_z), duration);
}

Tic* KivTween::RotateFromTo(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration) {
    return Start(TweenTransformEulerAngles::Create(node, to)->SetFrom(from), duration);
}

Tic* KivTween::RotateFromTo(engine::Node* node, float from_z, float to_z, float duration) {
    return RotateFromTo(node, glm::vec3(0.0f, 0.0f, from_z), glm::vec3(0.0f, 0.0f, to_z), duration);
}

} // namespace peaks
