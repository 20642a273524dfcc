#pragma once

#include <glm/vec3.hpp>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace peaks {

class Card;
class GoldCardTrailView;

// Dissolves the sprite renderer it sits on into a target picture through a noise mask. The
// dissolve material reads "_Progress" (0 shows the renderer's own sprite, 1 the target) and the
// two UV offsets that find the mask and the target in the atlas; the offsets are written once,
// for this renderer alone, when the node wakes, and the progress every frame.
class TextureSwapper : public engine::Component {
public:
    static constexpr const char* ProgressProperty = "_Progress";
    static constexpr const char* NoiseOffsetProperty = "_NoiseTexUVOffset";
    static constexpr const char* NewOffsetProperty = "_NewTexUVOffset";

    engine::SpritePtr NoiseSprite;
    engine::SpritePtr TargetSprite;
    engine::SpriteRenderer* Sprite = nullptr;
    float Progress = 0.0f;

    void SetProgress(float progress);
    // Reads the atlas offsets again after the renderer's own picture changed.
    void SetTextures();

protected:
    void Awake() override;
    void Update(float dt) override;
};

// The view of a gold card: a card view whose face and back dissolve from the plain card's look
// into gold when a board card is converted, with a shine that sweeps over it now and then and a
// trail that flies to the vault when the card is taken.
class GoldCardView : public CardView {
public:
    static inline const glm::vec3 HighlightStartPos{0, 2, 0};
    static constexpr float SwapDuration = 0.5f;
    static constexpr float HighlightSweepDuration = 0.6f;
    static constexpr float MinIdleWait = 10.0f;
    static constexpr float MaxIdleWait = 20.0f;

    TextureSwapper* FaceSwapper = nullptr;
    TextureSwapper* BackSwapper = nullptr;
    engine::Node* HighlightTransform = nullptr;
    engine::Node* HighlightBackTransform = nullptr;
    GoldCardTrailView* TrailView = nullptr;

    void Construct() override;
    void Clear() override;
    void SetTextureSwapProgress(float progress);
    void PlayTextureSwapEffect(engine::Callback<void()> on_complete);
    void PlayIdleAnim();
    void CreateAndFlyTrailView(const glm::vec3& end_pos, engine::Callback<void()> on_fly_complete);
    void KillTrail();

private:
    void OnSwapComplete();
    void ScheduleNextShine();
    engine::Callback<void()> on_swap_complete_;
};

// A converted board card appears looking like the card it replaced and dissolves into gold.
class GoldCardCreateEffect : public Effect {
public:
    static constexpr const char* GoldCardAppearSound = "sc_gold_card_appear";
    static constexpr float CreateDelay = 0.1f;

    GoldCardView* View = nullptr;

    void Start(Card* card, int order);
    // When the dissolve of the order-th converted card starts; the card's shiver starts with it.
    static float CalculateDelay(int order);
    const char* ClassName() const override { return "GoldCardCreateEffect"; }

protected:
    void Clear() override;

private:
    void Swap();
};

// The shine of a gold card that has just opened.
class GoldCardHighlightEffect : public Effect {
public:
    static constexpr float Delay = 0.05f;

    void Start(Card* card);
    const char* ClassName() const override { return "GoldCardHighlightEffect"; }

    GoldCardView* View = nullptr;

protected:
    void Clear() override;

private:
    void Shine();
};

} // namespace peaks
