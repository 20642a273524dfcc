#pragma once

#include <string>

namespace drive {

class Driver;

// One move of the mini-game on screen, as a player who remembers every card would make it: the
// start panels are tapped, pairs are found, the strong card or the richest card is picked, the
// streak takes a neighbouring rank and falling cards are dragged to their suit's side. False when
// no mini-game is on screen or it waits for nothing the player can do.
bool PlayMiniGameStep(Driver& driver);

// "minigame NAME": goes to that mini-game as a developer's shortcut does, whatever the schedule
// says; "minigame play" plays the one on screen from its rules to its win popup, which it leaves
// open. False, with the reason, for a name that is no mini-game or a game that does not end.
bool MiniGameCommand(Driver& driver, const std::string& name, std::string* error);

} // namespace drive
