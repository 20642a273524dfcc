#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"
#include "ui/items/item_views.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
class RewardItem;

// The pulsing "tap to continue" line under a popup: it fades in a moment after the popup has
// come up and then breathes until the popup goes.
class LevelWinPopupTapToContinue : public engine::Object {
public:
    static constexpr float Scale = 0.95f;
    static constexpr float ScaleDuration = 0.9f;
    static constexpr float AppearDelay = 0.35f;
    static constexpr float AppearDuration = 0.5f;
    static constexpr float DisappearDuration = 0.25f;

    LevelWinPopupTapToContinue();
    ~LevelWinPopupTapToContinue() override;

    // Binds the line's text and writes the caption (already translated) into it.
    void Init(engine::Text* text, const std::string& caption);
    void Appear();
    void Disappear();
    void DisappearFast();
    void Stop();

    engine::Text* Tmp() const;
    KivTween* Tween() const { return tween_; }

private:
    void SetAlpha(float alpha);

    engine::Ref<engine::Text> tmp_;
    KivTween* tween_ = nullptr;
};

// The sunburst behind a reward item: it fades in, turns clockwise once every 20 s and breathes
// between its size and a fifth larger, until it is faded out again.
class RewardItemGlow : public engine::Object {
public:
    static constexpr float GlowScaleFrom = 1.0f;
    static constexpr float GlowScaleTo = 1.2f;
    static constexpr float GlowScaleDuration = 1.0f;
    static constexpr float GlowRotate360Duration = 20.0f;
    static constexpr float FadeDuration = 0.5f;

    explicit RewardItemGlow(engine::Node* transform);
    ~RewardItemGlow() override;

    void StartRotation();
    // Fades the glow out while it goes on turning, then stops it; nothing when it never started.
    void StopRotation();
    void Clear();
    void SetAlpha(float alpha);
    void ResetScale();

    engine::Node* GameObject() const;
    engine::Image* GetImage() const;
    KivTween* Tween() const { return tween_; }

private:
    void Init(engine::Node* node);
    void OnStopped();

    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Image> image_;
    KivTween* tween_ = nullptr;
};

// One reward item on its own: the reward popup's item view (icon, amount, glow and the sparkle it
// leaves when taken) on an object of its own, made from "RewardPopupItem" under a parent.
class RewardPopupItem : public RewardItemView {
public:
    using RewardItemView::RewardItemView;
    // Null when the template is not loaded.
    static std::unique_ptr<RewardPopupItem> Create(const RewardItem* reward_item, engine::Node* parent);
};

} // namespace peaks
