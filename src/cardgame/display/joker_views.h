#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"

namespace engine {
class SpriteRenderer;
}

namespace peaks {

class Card;
class TextureSwapper;

// The joker's card: a face of its own, a jester's hat for a rank and a star for a suit. Each of
// the four pictures sits on a texture swapper whose own sprite is the look of the card it
// replaced and whose target is the joker's, so a board card turned into a joker dissolves into
// it through the noise. Progress 1 is the joker's own look.
class JokerCardView : public CardView {
public:
    static constexpr float SwapDuration = 0.5f;

    TextureSwapper* FaceSwapper = nullptr;
    TextureSwapper* BackSwapper = nullptr;
    TextureSwapper* RankSwapper = nullptr;
    TextureSwapper* SuitSwapper = nullptr;

    void Construct() override;
    void Clear() override;
    // Only input and shadow: the pictures stay as the template and the swap set them.
    void UpdateView() override;
    void UpdateRankSprite() override {}
    void UpdateSuitSprite() override {}

    void SetRankSprite(engine::SpritePtr sprite);
    void SetSuitSprite(engine::SpritePtr sprite);
    void SetTextureSwapProgress(float progress);
    void PlayTextureSwapEffect(engine::Callback<void()> on_complete);
};

// A card whose rank picture is a joker of one colour.
class HalfJokerView : public CardView {
public:
    engine::SpritePtr BlackSuitSprite;
    engine::SpritePtr RedSuitSprite;

    void UpdateView() override;
    // std::logic_error "Wrong half-joker suit" for a card without a suit.
    void UpdateRankSprite() override;
};

// A joker flies into the hand, or a board card dissolves into a joker in place.
class JokerCreateEffect : public Effect {
public:
    static inline const glm::vec3 StartPos{3.9f, -4.4f, 0.0f};
    static constexpr float StartFromCardDelay = 1.85f;
    static constexpr float CreateDelay = 0.1f;
    static constexpr float FlyDuration = 0.7f;
    static constexpr const char* Sound = "sc_buy_joker";

    JokerCardView* View = nullptr;

    void Start(Card* joker);
    void StartFromBasicCard(Card* joker, Card* old_card, int32_t order);
    static float CalculateCreateFromCardDelay(int32_t order);
    const char* ClassName() const override { return "JokerCreateEffect"; }

protected:
    void Clear() override;

private:
    void SetPositionInHandAndComplete();
    void WriteRotation();
    float y_ = 0.0f;
    float z_ = 0.0f;
};

// Registers the template kinds of these views (called with the table's own kinds).
void RegisterJokerViewKinds();

} // namespace peaks
