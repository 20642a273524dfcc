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
class LootFlyEffect;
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

// The win popups' vault bursting into the reward: the icon grows in and the vault fades in, then
// the vault squashes, pops and fades while the amounts fade in where it stood, and the glow fades
// once it is gone. Bound once to the icon's parts; plays on the caller's tween, with the caller as
// the owner of its steps.
class VaultBurst {
public:
    static constexpr float VaultAppearDuration = 0.3f;
    static constexpr float AppearDuration = 0.5f;
    static constexpr float IconStartScale = 0.5f;

    VaultBurst();
    ~VaultBurst();
    VaultBurst(const VaultBurst&) = delete;
    VaultBurst& operator=(const VaultBurst&) = delete;

    // The reward icon's node and the vault's picture, the canvas groups of the icon, the vault and
    // the amounts, the spawn effect and the glow; any may be missing.
    void Bind(engine::Node* reward, engine::Node* vault_icon, engine::CanvasGroup* icon, engine::CanvasGroup* vault,
              engine::CanvasGroup* amounts, engine::Node* spawn_effect, RewardItemGlow* glow);
    // Its start: everything transparent, the vault at its size, the icon at half its size.
    void Hide() const;
    void Play(KivTween* tween, engine::Object* owner) const;
    // Takes the icon out of sight at once, as a popup cut short needs: its tween and coin flight
    // end, the glow stops and is whole again for the next showing, the icon and its burst go off.
    void PutAway(KivTween*& tween, std::unique_ptr<LootFlyEffect>& flight) const;

private:
    engine::Ref<engine::Node> reward_;
    engine::Ref<engine::Node> vault_icon_;
    engine::Ref<engine::CanvasGroup> icon_;
    engine::Ref<engine::CanvasGroup> vault_;
    engine::Ref<engine::CanvasGroup> amounts_;
    engine::Ref<engine::Node> spawn_effect_;
    engine::Ref<RewardItemGlow> glow_;
};

} // namespace peaks
