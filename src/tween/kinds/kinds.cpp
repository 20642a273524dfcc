/*
 * Builds, runs and recycles several kinds of tween: two that place a node, one that fades a colour
 * and two that call back. Create takes a kind from its pool and fills it, Update applies the
 * progress it is given, and Kill resets the kind and pushes it back. Since kinds are reused, a
 * flag that Create leaves alone has to be reset in Kill.
 */
#include "engine/scene/node.h"
#include "tween/kinds/alpha_tweens.h"
#include "tween/kinds/callback_tweens.h"
#include "tween/kinds/transform_tweens.h"

namespace peaks {

TweenTransformWorldPositionBezierCubic* TweenTransformWorldPositionBezierCubic::Create(
    engine::Node* node, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3) {
    auto* kind = KindPool<TweenTransformWorldPositionBezierCubic>::Take();
    kind->target_.Reset(node);
    kind->points_ = {p0, p1, p2, p3};
    return kind;
}

void TweenTransformWorldPositionBezierCubic::Kill() {
    target_.Reset();
    KindPool<TweenTransformWorldPositionBezierCubic>::Push(this);
}

void TweenTransformWorldPositionBezierCubic::Update(float p) {
    engine::Node* node = target_.Peek();
    if (!node) return;
    float q = 1.0f - p;
    // The four weights add up to 1: at p = 0.5 they are 0.125, 0.375, 0.375 and 0.125. The path
    // starts at points_[0] and ends at points_[3], while the middle two pull it towards them.
    node->SetWorldPosition(points_[0] * (q * q * q) + points_[1] * (3.0f * p * q * q) +
                           points_[2] * (3.0f * p * p * q) + points_[3] * (p * p * p));
}

TweenPositionEase* TweenPositionEase::Create(engine::Node* node, bool local, const glm::vec2& from, const glm::vec2& to,
                                             EaseType ease_x, EaseType ease_y) {
    auto* kind = KindPool<TweenPositionEase>::Take();
    kind->target_.Reset(node);
    kind->local_ = local;
    kind->from_ = from;
    kind->to_ = to;
    kind->ease_x_ = ease_x;
    kind->ease_y_ = ease_y;
    // z is read once, in the same space that Update writes to, so a change made to z during the
    // track is overwritten.
    kind->z_ = node ? (local ? node->LocalPosition().z : node->WorldPosition().z) : 0.0f;
    return kind;
}

void TweenPositionEase::Kill() {
    target_.Reset();
    KindPool<TweenPositionEase>::Push(this);
}

void TweenPositionEase::Update(float p) {
    engine::Node* node = target_.Peek();
    if (!node) return;
    // Both axes get the same p but bend it by their own curve: x from 0 to 10 with an ease value
    // of 0.25 gives 2.5, whatever y does.
    glm::vec3 at(from_.x + (to_.x - from_.x) * EaseFunctions::Calculate(ease_x_, p),
                 from_.y + (to_.y - from_.y) * EaseFunctions::Calculate(ease_y_, p), z_);
    if (local_) {
        node->SetLocalPosition(at);
    } else {
        node->SetWorldPosition(at);
    }
}

TweenAlphaColor* TweenAlphaColor::Create(const engine::Color& color, float to) {
    auto* kind = KindPool<TweenAlphaColor>::Take();
    kind->color_ = color;
    kind->to_ = to;
    return kind;
}

TweenAlphaColor* TweenAlphaColor::SetFrom(float from) {
    from_ = from;
    from_is_set_ = true;
    return this;
}

void TweenAlphaColor::Kill() {
    from_is_set_ = false;
    KindPool<TweenAlphaColor>::Push(this);
}

void TweenAlphaColor::Update(float p) {
    if (!from_is_set_) {
        // color_ is overwritten below, so its alpha can serve as the start just once. Going from 1
        // to 0, p = 0.5 gives 0.5; reading the start again at p = 0.75 would give 0.125 in place
        // of 0.25.
        from_ = color_.a;
        from_is_set_ = true;
    }
    color_ = color_.WithAlpha(from_ + (to_ - from_) * p);
}

TweenOnUpdate* TweenOnUpdate::Create(engine::Callback<void()> on_update) {
    auto* kind = KindPool<TweenOnUpdate>::Take();
    kind->on_update_ = std::move(on_update);
    return kind;
}

void TweenOnUpdate::Kill() {
    // Cleared before the push, so an idle kind in the pool holds no callback.
    on_update_ = nullptr;
    KindPool<TweenOnUpdate>::Push(this);
}

void TweenOnUpdate::Update(float) {
    on_update_();
}

TweenOnProgress* TweenOnProgress::Create(engine::Callback<void(float)> on_progress) {
    auto* kind = KindPool<TweenOnProgress>::Take();
    kind->on_progress_ = std::move(on_progress);
    return kind;
}

void TweenOnProgress::Kill() {
    on_progress_ = nullptr;
    KindPool<TweenOnProgress>::Push(this);
}

void TweenOnProgress::Update(float p) {
    on_progress_(p);
}

} // namespace peaks
