#pragma once

#include <string>

#include "cardgame/logic/card_enums.h"
#include "engine/render/sprite.h"

namespace peaks::editor_art {

// A plain white picture, tinted for lines, plates and the selection box.
engine::SpritePtr White();
// One of the card table's pictures by name, or the white one when the game's pictures are not
// in use (tests) or the picture is missing.
engine::SpritePtr Game(const std::string& name);
// The editor location turns the game's pictures on once it has loaded them.
void UseGameSprites(bool use);
// The game's picture of a kind's mark, or an empty name for a kind drawn as a plain card.
const char* KindPicture(CardType type);

} // namespace peaks::editor_art
