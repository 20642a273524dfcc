#pragma once

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "tween/animation/unbuilt_tween.h"

namespace peaks {

// A frame animation driven by a tween rather than by its player's own clock: a progress value
// runs from one end to the other and each kind turns it into a frame or a track time. So every
// frame animation advances with the tweens, stops with Stop, calls back once when it completes
// and follows AnimSpeed, which the scripted acts set from their own time scale.
class Anim : public engine::Object {
public:
    ~Anim() override;

    // Stops the running play without calling its completion.
    virtual void Stop();
    // Shows the animation at a progress from 0 to 1.
    virtual void Redraw(float progress) = 0;

    // Shows `from` at once, then runs to `to` over `duration` seconds and calls back. A play
    // already running is replaced: it stops and its callback is dropped.
    SeamTic* Start(float from, float to, float duration, engine::Callback<void()> on_complete = nullptr);

    bool Playing() const { return tween_ != nullptr; }
    float AnimSpeed() const { return anim_speed_; }
    void SetAnimSpeed(float speed) { anim_speed_ = speed; }
    SeamTween* Tween() const { return tween_; }

private:
    void Complete();

    SeamTween* tween_ = nullptr;
    engine::Callback<void()> on_complete_;
    float anim_speed_ = 1;
};

} // namespace peaks
