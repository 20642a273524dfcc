#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/render/material.h"
#include "tween/ease.h"

namespace engine {
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
class RendersList;

// Fades everything drawn by some scene objects, once, then forgets them. The renderers are
// back at full opacity when the callback runs: a fade-out is expected to end in hiding or
// removing the objects. Pooled.
class AlphaEffect : public engine::Object {
public:
    using Done = engine::Callback<void()>;

    AlphaEffect();
    ~AlphaEffect() override;
    static AlphaEffect* Create();
    void Add(engine::Node* object);
    void PlayAndKill(float from, float to, float duration, Done callback);
    void Kill();

private:
    void Complete();

    std::unique_ptr<RendersList> renders_;
    KivTween* tween_ = nullptr;
    Done callback_;
};

// A number label that counts up or down to a new value, with the counting sound.
class TmpCounterEffect : public engine::Object {
public:
    static constexpr float Duration = 0.3f;
    static constexpr const char* Sound = "count_score_sound";

    ~TmpCounterEffect() override;
    void Init(engine::Text* label);
    void SetCount(int count);
    void ChangeCount(int count, float duration);
    void SetText(const std::string& text);
    void ActivateSound() { sound_ = true; }
    void DeactivateSound() { sound_ = false; }
    int CalcCount(float progress) const;
    int Count() const { return count_; }
    bool Counting() const;

private:
    void Write();
    void Stop();
    void OnProgress(float progress);
    void OnComplete();

    engine::Ref<engine::Text> label_;
    int count_ = 0;
    int count_from_ = 0;
    int count_to_ = 0;
    bool sound_ = true;
    KivTween* tween_ = nullptr;
};

// Types a title out letter by letter, then shows it whole. Letters, not bytes: a Cyrillic title
// types at the same pace as a Latin one and never stops inside a letter.
class TypewriterEffect : public engine::Object {
public:
    static constexpr float LettersPerSecond = 30.0f;
    static constexpr int AllCharacters = 1 << 30;

    ~TypewriterEffect() override;
    void Play(engine::Text* label, const std::string& text, float letters_per_second = LettersPerSecond);
    // The whole text at once; the typing stops.
    void Finish();
    bool Typing() const;
    static int CountLetters(const std::string& text);

private:
    void OnProgress(float progress);

    engine::Ref<engine::Text> label_;
    int letters_ = 0;
    KivTween* tween_ = nullptr;
};

// One short scale pulse of a transform; callers make one per pulse.
class PulseEffect : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr float IncDuration = 0.1f;
    static constexpr float DecDuration = 0.15f;
    static constexpr float EndScale = 1.1f;

    explicit PulseEffect(engine::Node* transform);
    ~PulseEffect() override;
    void Play(Done on_complete = nullptr);
    void Clear();

private:
    void OnComplete();

    KivTween* tween_ = nullptr;
    engine::Ref<engine::Node> transform_;
    Done on_complete_;
};

// A repeating attention wobble: grow and tilt, swing both ways, settle, rest, again.
class ShakeEffect : public engine::Object {
public:
    ~ShakeEffect() override;
    void Init(engine::Node* object) { object_ = object; }
    void SetAngleShake(int degrees) { AngleShake = degrees; }
    void SetScaleShake(float scale) { ScaleShake = scale; }
    void SetEase(EaseType ease) { Ease = ease; }
    void Play();
    void PlayWithoutRotation();
    void Stop();
    bool Playing() const;

    EaseType Ease = EaseType::QuadOut;
    int AngleShake = 20;
    float ScaleShake = 1.1f;
    float ShowTime = 0.5f;
    float HideTime = 0.25f;
    float ShakeTime = 0.15f;
    float ReplayDelay = 3.0f;

private:
    void SetScale(float v);
    void SetAngle(float v);

    engine::Ref<engine::Node> object_;
    KivTween* tween_ = nullptr;
};

// A band of light sweeping across some images every few seconds; they share one material.
class ShineEffect : public engine::Object {
public:
    static constexpr float Delay = 3.0f;
    static constexpr float Duration = 1.0f;
    static constexpr float ShineLocationFrom = 0.0f;
    static constexpr float ShineLocationTo = 1.0f;

    ~ShineEffect() override;
    void Add(engine::Image* image);
    void Start();
    void Stop();
    void SetShineLocation(float value);
    float ShineLocation() const { return location_; }
    const engine::MaterialPtr& Material() const { return material_; }

private:
    void PlayShine();

    std::vector<engine::Ref<engine::Image>> images_;
    engine::MaterialPtr material_;
    KivTween* tween_ = nullptr;
    float location_ = 0.0f;
};

} // namespace peaks
