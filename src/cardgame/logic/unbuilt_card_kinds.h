#pragma once

#include <cstdint>

namespace peaks {
class Card;
} // namespace peaks

// UNBUILT: the gold card's own creation effect. Until the gold-card kind comes, a new gold card
// shows the plain creation effect.
namespace peaks::unbuilt {

void PlayGoldCardCreateEffect(Card* gold, int32_t order);

} // namespace peaks::unbuilt
