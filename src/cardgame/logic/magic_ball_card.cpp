/*
 * Gives a tapped ball to Field->MagicBalls for copying and plays the change and restore effects.
 * When no effect can be made, both run their callback immediately, so the caller's follow-up does
 * not depend on a view.
 */
#include "cardgame/logic/magic_ball_card.h"

#include "cardgame/display/magic_ball_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_magic_balls.h"

namespace peaks {

bool MagicBallCard::IsActivationRefused() {
    return !Field->Hand->CurrentCard;
}

bool MagicBallCard::Match() {
    // With no current card there is nothing to copy.
    if (!Field->Hand->CurrentCard) return false;
    Field->MagicBalls->CloneCurrentHandCard(this);
    // The copy plays on; the ball's tap itself is no player action.
    return false;
}

void MagicBallCard::InitFromCard(Card* card) {
    Card::InitFromCard(card);
    // These lines must follow the base call: they replace whatever it took from the card, leaving
    // a ball on the board with no rank, suit, power or group.
    State = CardState::OnBoard;
    Power = 0;
    Group = 0;
    Rank = CardRank::Unknown;
    Suit = CardSuit::Unknown;
}

void MagicBallCard::StartChangeEffect(Card* cloned_card, engine::Callback<void(MagicBallCard*)> callback) {
    if (auto* effect = CreateEffect<MagicBallCardUpdateEffect>(EffectType::MagicBallUpdate)) {
        effect->StartChange(this, cloned_card, std::move(callback));
        return;
    }
    // Called without a test for empty, so a callback must be given.
    callback(this);
}

void MagicBallCard::Restore(engine::Callback<void()> callback) {
    if (auto* effect = CreateEffect<MagicBallCardUpdateEffect>(EffectType::MagicBallUpdate)) {
        effect->Restore(this, std::move(callback));
        return;
    }
    callback();
}

} // namespace peaks
