#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

#include "cardgame/display/view.h"
#include "engine/base/callback.h"
#include "engine/render/color.h"

namespace engine {
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

namespace peaks {

enum class CardType : int32_t;

// Small pooled decorations of card effects. Their particles and glows are set up in their
// templates; the code orders them in depth, colours the hint, runs the swap sparkle and flies the
// gold trail.

// A view drawn at one depth through its own sorting group.
class DepthOrderedView : public View {
public:
    engine::SortingGroup* SortingGroup = nullptr;

    void Construct() override;
    void MoveToDepth(int depth) override;
};

// The burst when a card comes into being.
class CardCreateParticlesView : public DepthOrderedView {
public:
    static constexpr float Duration = 0.6f;
    void Clear() override;
};

// A soft glow around a card.
class CardGlowView : public DepthOrderedView {};

// The burst when a fan blows a card away.
class DestroyByFanParticlesView : public DepthOrderedView {};

// The hint: a glow behind the card and a few sparkles, green, or violet for jokers.
class CardHighlightView : public View {
public:
    static inline const engine::Color NormalGlowColor{0.42f, 0.94f, 0.7f, 1.0f};
    static inline const engine::Color JokerGlowColor{0.89f, 0.58f, 1.0f, 1.0f};

    engine::SpriteRenderer* Glow = nullptr;
    engine::SortingGroup* GlowSortingGroup = nullptr;
    engine::SortingGroup* ParticlesSortingGroup = nullptr;

    void Construct() override;
    void MoveToDepth(int depth) override;
    void MoveGlowToDepth(int depth);
    void MoveParticlesToDepth(int depth);
    void SetGlowTransparency(float a);
    void SetColorByCardType(CardType card_type);
};

// The sparkle of a magic ball's swap.
class MagicBallSwapView : public View {
public:
    engine::ParticleSystem* Particles = nullptr;

    void Construct() override;
    void Swap();
    void Stop();
};

// The trail that a taken gold card sends to the vault; it dips below the straight line.
class GoldCardTrailView : public View {
public:
    static constexpr float FlyDuration = 0.7f;

    // on_fly_complete when it arrives, on_complete 0.3 s later when it has faded; either may be
    // empty.
    void FlyTo(const glm::vec3& to, engine::Callback<void()> on_fly_complete, engine::Callback<void()> on_complete);
    void Hide();
};

} // namespace peaks
