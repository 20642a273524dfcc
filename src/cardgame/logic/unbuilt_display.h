#pragma once

#include <span>

#include "engine/base/callback.h"

namespace peaks {
class Card;
class Field;
} // namespace peaks

// UNBUILT: the table's bonus-cards effect, which drops the bought cards onto the draw pile. Until
// it comes the cards land at once.
namespace peaks::unbuilt {

void PlayBonusCardsCreateEffect(Field* field, std::span<Card* const> cards, engine::Callback<void()> on_complete);

} // namespace peaks::unbuilt
