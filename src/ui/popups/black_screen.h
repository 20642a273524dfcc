#pragma once

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/render/color.h"

namespace engine {
class Image;
class Node;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class InteractiveObject;
class KivTween;

// The full-screen dimming layer a popup puts behind itself. It fades in, forwards taps on
// itself once it is fully in (so a tap during the fade never closes what is still opening),
// and fades out. Acts, locations and some popups also use it with their own colour or parent.
// Pooled: an idle black screen keeps its scene object, inactive, for the next use.
class BlackScreen : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr const char* PrefabName = "BlackScreen";

    ~BlackScreen() override;

    static BlackScreen* Create();
    void Show(float duration, float dark_alpha, Done callback = nullptr);
    void Hide(float duration, Done callback = nullptr) { Hide(duration, 0.0f, std::move(callback)); }
    void Hide(float duration, float delay, Done callback);
    void Kill();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves the layer elsewhere until it is hidden again.
    void SetParent(engine::Node* parent);
    // The colour of the next Show; its alpha is the fade's.
    void SetColor(const engine::Color& color) { color_ = color; }
    void SetSpriteRenderer(bool value);
    void SetAlpha(float alpha);

    float Alpha() const { return alpha_; }
    const engine::Color& Color() const { return color_; }
    engine::Node* GameObject() const { return game_object_.Peek(); }
    bool Idle() const { return idle_; }
    static size_t PoolSize();

    engine::Event<> OnClickListeners;

private:
    void OnShowComplete();
    void OnHideComplete();
    void OnClick();

    engine::Ref<InteractiveObject> interactive_;
    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Node> default_parent_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::SpriteRenderer> sprite_renderer_;
    float alpha_ = 0.0f;
    KivTween* tween_ = nullptr;
    engine::Color color_{0, 0, 0, 1};
    Done callback_;
    bool idle_ = true;
    bool listening_ = false;
};

// A lighter shade for the lower part of a screen: its own template and colour, no taps.
class BlackBottom : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr const char* PrefabName = "BlackBottom";

    ~BlackBottom() override;

    static BlackBottom* Create();
    void Show(float duration, float dark_alpha, Done callback = nullptr);
    void Hide(float duration, float delay, Done callback = nullptr);
    void Kill();
    void SetAlpha(float alpha);
    float Alpha() const { return alpha_; }
    engine::Node* GameObject() const { return game_object_.Peek(); }

private:
    void OnHideComplete();

    engine::Ref<engine::Node> default_parent_;
    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Image> image_;
    float alpha_ = 0.0f;
    KivTween* tween_ = nullptr;
    Done callback_;
};

} // namespace peaks
