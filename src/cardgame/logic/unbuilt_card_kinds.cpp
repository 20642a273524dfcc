/*
 * Stands in for the joker and petard kinds: jokers are made from the base card class, set up as
 * the open hand card and shown with the plain creation effect, while moving petard tasks does
 * nothing.
 */
#include "cardgame/logic/unbuilt_card_kinds.h"

#include <memory>
#include <stdexcept>

#include "cardgame/logic/card.h"
#include "cardgame/logic/cards_factory.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_cards.h"

namespace peaks::unbuilt {

Card* CreateJoker(Field* field) {
    try {
        return field->Cards->Create(CardType::Joker);
    } catch (const std::invalid_argument&) {
        // Reached on the first call when no joker kind is registered; the registration stays, so
        // later calls succeed on the first try.
        CardsFactory::Register(CardType::Joker, [] { return std::make_unique<Card>(); });
        return field->Cards->Create(CardType::Joker);
    }
}

void InitJokerInHand(Card* joker) {
    joker->LibraryIndex = 0;
    joker->StartingPosition = {0.0f, 0.0f, 0.0f};
    joker->StartingRotation = 0.0f;
    joker->State = CardState::InHand;
    joker->SetOpen(true);
    joker->Settings = CardSettings::GetSettings(CardType::Joker);
}

void PlayJokerCreateEffect(Card* joker, engine::Callback<void()> on_complete) {
    joker->PlayCreateSimpleEffect();
    // Runs inside this call, without waiting for the effect.
    on_complete();
}

void PlayJokerCreateFromBasicCardEffect(Card* joker, Card* /*old_card*/, int32_t /*order*/) {
    joker->PlayCreateSimpleEffect();
}

void MovePetardTasks(Card* /*from*/, Card* /*to*/) {}

} // namespace peaks::unbuilt
