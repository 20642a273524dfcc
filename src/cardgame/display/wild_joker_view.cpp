/*
 * Shows a wild joker's picture by the suit of its card, switching between two renderers of which
 * one is active at a time. UpdateView picks the picture through UpdateRankSprite, which first
 * calls ActivateGradientSprite to choose the renderer.
 */
#include "cardgame/display/wild_joker_view.h"

#include <stdexcept>

#include "cardgame/logic/card.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks {

void WildJokerView::Construct() {
    CardView::Construct();
    // Saved now because ActivateGradientSprite later points CardRankSprite at either renderer.
    GradientRankSprite = CardRankSprite;
    if (engine::Node* normal = GetNode()->Find("NormalRankSprite"))
        NormalRankSprite = normal->GetComponent<engine::SpriteRenderer>();
}

void WildJokerView::UpdateView() {
    UpdateRankSprite();
    UpdateShadow();
}

void WildJokerView::UpdateRankSprite() {
    const Card* card = GetCard();
    if (!card) return;
    switch (card->Suit) {
        case CardSuit::Hearts:
        case CardSuit::Diamonds:
            ActivateGradientSprite(false);
            if (NormalRankSprite) NormalRankSprite->SetSprite(RedSprite);
            return;
        case CardSuit::Clubs:
        case CardSuit::Spades:
            ActivateGradientSprite(false);
            if (NormalRankSprite) NormalRankSprite->SetSprite(BlackSprite);
            return;
        case CardSuit::Unknown:
            ActivateGradientSprite(true);
            if (GradientRankSprite) GradientRankSprite->SetSprite(NeutralSprite);
            return;
    }
    // Each case above returns, so only a suit value outside the enum's five cases gets here.
    throw std::out_of_range("suit");
}

void WildJokerView::ActivateGradientSprite(bool active) {
    // CardRankSprite follows the renderer that is shown, so code working through it reaches the
    // visible picture.
    CardRankSprite = active ? GradientRankSprite : NormalRankSprite;
    if (GradientRankSprite) GradientRankSprite->GetNode()->SetActive(active);
    if (NormalRankSprite) NormalRankSprite->GetNode()->SetActive(!active);
}

} // namespace peaks
