#include "cardgame/logic/unbuilt_card_kinds.h"

#include "cardgame/logic/card.h"

namespace peaks::unbuilt {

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
    on_complete();
}

void PlayJokerCreateFromBasicCardEffect(Card* joker, Card* /*old_card*/, int32_t /*order*/) {
    joker->PlayCreateSimpleEffect();
}

void PlayGoldCardCreateEffect(Card* gold, int32_t /*order*/) {
    gold->PlayCreateSimpleEffect();
}

void MovePetardTasks(Card* /*from*/, Card* /*to*/) {}

} // namespace peaks::unbuilt
