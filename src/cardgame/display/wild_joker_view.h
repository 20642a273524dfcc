#pragma once

#include "cardgame/display/card_view.h"

namespace engine {
class SpriteRenderer;
}

namespace peaks {

// A wild joker: one of three jester pictures by the colour it stands for. While its colour is
// open it shows the neutral picture in the gradient renderer; once it stands for red or black it
// shows that picture in the plain renderer.
class WildJokerView : public CardView {
public:
    static constexpr const char* PrefabName = "WildJokerView";

    engine::SpritePtr NeutralSprite;
    engine::SpritePtr BlackSprite;
    engine::SpritePtr RedSprite;
    engine::SpriteRenderer* NormalRankSprite = nullptr;
    engine::SpriteRenderer* GradientRankSprite = nullptr;

    void Construct() override;
    void UpdateView() override;
    void UpdateRankSprite() override;
    void ActivateGradientSprite(bool active);
};

} // namespace peaks
