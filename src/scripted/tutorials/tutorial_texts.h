#pragma once

#include <string>

namespace peaks {

// The guides' heads, shared by every location that shows tutorials.
inline constexpr const char* TutorialHeadsFile = "tutorial_heads_settings";

// Joins a tutorials text table to the game's texts once it is loaded. A table read before stops
// at its first id, which the texts manager keeps for good.
void ReadTutorialTexts(const std::string& table_id);

// Reads the guides' heads file into the emotions and head animations, once a run, when the
// location has loaded it.
void ReadTutorialHeads();

} // namespace peaks
