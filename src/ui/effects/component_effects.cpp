/*
 * Runs looping tweens on the node each component sits on. The glow and the daily reward put
 * endless repeats on one tween, which Play kills and rebuilds, so calling it twice does not stack
 * animations. The notification runs in a cycle instead: Wait sets a timer, the timer calls Wiggle,
 * and the end of the wiggle leads back to Wait until Stop kills both tweens.
 */
#include "ui/effects/component_effects.h"

#include <algorithm>

#include "core/game.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
// Clears the caller's field as well, so Stop can run again from OnDisable, OnDestroy and the
// destructor.
void KillTween(KivTween*& tween) {
    if (tween) tween->Kill();
    tween = nullptr;
}
} // namespace

void GlowEffect::Awake() {
    ui_res::ReplaceImages(GetNode());
}

void GlowEffect::Play() {
    KillTween(tween_);
    tween_ = KivTween::Create();
    engine::Node* node = GetNode();
    tween_->ScaleFromTo(node, ScaleFrom, ScaleTo, ScaleDuration)->SetEase(ScaleEase)->SetRepeat(-1, RepeatType::Yoyo);
    // A full turn ends at the angle it began with, so Loop restarts without a jump.
    tween_->RotateFromTo(node, 0.0f, RotateClockwise ? -360.0f : 360.0f, RotateDuration)
        ->SetRepeat(-1, RepeatType::Loop);
}

void GlowEffect::Stop() {
    KillTween(tween_);
}

void GlowEffect::Restart() {
    Stop();
    Play();
}

bool GlowEffect::Playing() const {
    return tween_ && tween_->Active();
}

void PulseDailyRewardEffect::Play() {
    KillTween(tween_);
    tween_ = KivTween::Create();
    tween_->ScaleFromTo(GetNode(), ScaleFrom, ScaleTo, ScaleDuration)
        ->SetEase(ScaleEase)
        ->SetRepeat(-1, RepeatType::Yoyo);
}

void PulseDailyRewardEffect::Stop() {
    KillTween(tween_);
}

void PulseDailyRewardEffect::Restart() {
    Stop();
    Play();
}

bool PulseDailyRewardEffect::Playing() const {
    return tween_ && tween_->Active();
}

void NotificationEffect::Awake() {
    rotation_normal_ = GetNode()->LocalEuler();
    scale_normal_ = GetNode()->LocalScale();
    captured_ = true;
}

void NotificationEffect::Play() {
    // Play may come before Awake, and the rest pose has to be read before a tween moves the node.
    if (!captured_) Awake();
    Stop();
    // Stop can cut a wiggle halfway and leaves the node tilted, so the rest pose is put back here.
    GetNode()->SetLocalEuler(rotation_normal_);
    GetNode()->SetLocalScale(scale_normal_);
    rotation_tween_ = KivTween::Create();
    scale_tween_ = KivTween::Create();
    Wait();
}

void NotificationEffect::Wait() {
    rotation_tween_ = KivTween::Reset(rotation_tween_, nullptr);
    rotation_tween_->DoAfter({this, &NotificationEffect::Wiggle}, Delay);
}

void NotificationEffect::Wiggle() {
    engine::Node* node = GetNode();
    const glm::vec3 n = rotation_normal_;
    // A swing takes d, the first tilt and the return half of it each. With Duration 0.8 and
    // RotateRepeat 3, d is 0.2: tilt until 0.1, three swings until 0.7, return until 0.8.
    const float d = Duration / static_cast<float>(RotateRepeat + 1);
    rotation_tween_ = KivTween::Reset(rotation_tween_, {this, &NotificationEffect::OnPartComplete});
    rotation_tween_->RotateFromTo(node, n, {n.x, n.y, n.z - RotationOffset}, d / 2)->SetEase(RotateEaseStart);
    rotation_tween_->RotateFromTo(node, {n.x, n.y, n.z - RotationOffset}, {n.x, n.y, n.z + RotationOffset}, d)
        ->SetDelay(d / 2)
        ->SetEase(RotateEaseBetween)
        ->SetRepeat(RotateRepeat, RepeatType::Yoyo);
    const int swings = std::max(RotateRepeat, 1);
    // An odd number of swings ends on the far side, an even one back where it started.
    const float end_z = swings % 2 == 1 ? n.z + RotationOffset : n.z - RotationOffset;
    rotation_tween_->RotateFromTo(node, {n.x, n.y, end_z}, n, d / 2)
        ->SetDelay(d / 2 + d * static_cast<float>(swings))
        ->SetEase(RotateEaseEnd);

    const glm::vec3 s = scale_normal_;
    // Capped at half of Duration so growing ends before shrinking starts: with Duration 0.8, a
    // ScaleDuration of 0.5 becomes 0.4.
    const float t = std::min(Duration / 2, ScaleDuration);
    scale_tween_ = KivTween::Reset(scale_tween_, {this, &NotificationEffect::OnPartComplete});
    scale_tween_->ScaleFromTo(node, glm::vec2(s), {s.x + ScaleOffset, s.y + ScaleOffset}, t)->SetEase(ScaleEaseIn);
    scale_tween_->ScaleFromTo(node, {s.x + ScaleOffset, s.y + ScaleOffset}, glm::vec2(s), t)
        ->SetDelay(Duration - t)
        ->SetEase(ScaleEaseOut);
}

void NotificationEffect::OnPartComplete() {
    // Both tweens report here; the pause begins once neither is active.
    if ((rotation_tween_ && rotation_tween_->Active()) || (scale_tween_ && scale_tween_->Active())) return;
    Wait();
}

void NotificationEffect::Stop() {
    KillTween(rotation_tween_);
    KillTween(scale_tween_);
}

void NotificationEffect::Restart() {
    Stop();
    Play();
}

} // namespace peaks
