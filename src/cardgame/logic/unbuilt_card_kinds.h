#pragma once

#include <cstdint>

#include "engine/base/callback.h"

namespace peaks {
class Card;
class Field;
} // namespace peaks

// UNBUILT: operations of the joker and petard kinds that the boosters, streak rewards
// and gold cards call. Until those kinds come, the data part is done on the base card, a new
// card shows the plain creation effect, and petard tasks (there are no petards yet) stay put.
namespace peaks::unbuilt {

// A new card of type Joker. The base card already matches as a joker does; until the joker kind
// registers its own class, a base card object stands for it.
Card* CreateJoker(Field* field);
// A new joker as the hand's current card.
void InitJokerInHand(Card* joker);
void PlayJokerCreateEffect(Card* joker, engine::Callback<void()> on_complete);
// The joker takes the view of the board card it replaces.
void PlayJokerCreateFromBasicCardEffect(Card* joker, Card* old_card, int32_t order);

// Petard tasks pinned to a card follow it to the card that replaces it.
void MovePetardTasks(Card* from, Card* to);

} // namespace peaks::unbuilt
