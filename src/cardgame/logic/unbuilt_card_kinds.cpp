#include "cardgame/logic/unbuilt_card_kinds.h"

#include "cardgame/logic/card.h"

namespace peaks::unbuilt {

void PlayGoldCardCreateEffect(Card* gold, int32_t /*order*/) {
    gold->PlayCreateSimpleEffect();
}

} // namespace peaks::unbuilt
