#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "tween/ease.h"

namespace peaks {

class KivTween;

// Effects placed on templates: each starts when its object becomes active and stops when it
// becomes inactive. Their tuning comes from the template; the code gives them no defaults.

// A glow behind a reward: turns for ever and breathes its scale.
class GlowEffect : public engine::Component {
public:
    float ScaleDuration = 0.0f;
    float ScaleFrom = 1.0f;
    float ScaleTo = 1.0f;
    EaseType ScaleEase = EaseType::None;
    bool RotateClockwise = false;
    float RotateDuration = 0.0f;

    ~GlowEffect() override { Stop(); }
    void Play();
    void Stop();
    void Restart();
    bool Playing() const;

protected:
    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    KivTween* tween_ = nullptr;
};

// A slow breathing of the scale, for the daily reward.
class PulseDailyRewardEffect : public engine::Component {
public:
    float ScaleDuration = 0.0f;
    float ScaleFrom = 1.0f;
    float ScaleTo = 1.0f;
    EaseType ScaleEase = EaseType::None;

    ~PulseDailyRewardEffect() override { Stop(); }
    void Play();
    void Stop();
    void Restart();
    bool Playing() const;

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    KivTween* tween_ = nullptr;
};

// A periodic wiggle that asks for attention: tilt, swing back and forth, settle, with a small
// grow and shrink, then a pause, again and again.
class NotificationEffect : public engine::Component {
public:
    float Delay = 0.0f;
    float Duration = 0.0f;
    float RotationOffset = 0.0f;
    int RotateRepeat = 0;
    EaseType RotateEaseStart = EaseType::None;
    EaseType RotateEaseBetween = EaseType::None;
    EaseType RotateEaseEnd = EaseType::None;
    float ScaleDuration = 0.0f;
    float ScaleOffset = 0.0f;
    EaseType ScaleEaseIn = EaseType::None;
    EaseType ScaleEaseOut = EaseType::None;

    ~NotificationEffect() override { Stop(); }
    void Play();
    void Stop();
    void Restart();

protected:
    void Awake() override;
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void Wait();
    void Wiggle();
    void OnPartComplete();

    KivTween* rotation_tween_ = nullptr;
    KivTween* scale_tween_ = nullptr;
    glm::vec3 rotation_normal_{0.0f};
    glm::vec3 scale_normal_{1.0f};
    bool captured_ = false;
};

} // namespace peaks
