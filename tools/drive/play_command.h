#pragma once

#include <cstdint>
#include <string>

namespace drive {

class Driver;

// "play N": plays the running game by taps alone, as a player would, until N more levels of the
// main road are won. From whatever is on screen it goes on to the map, presses its play button,
// starts the level, plays the cards by the table's own hints (the top of the draw pile when none
// fits), answers the win, lose and reward popups, buys every quest it can pay for through the
// quests button and popups, and waits for lives when none is left. With N 0 ("play"), it goes on
// until every quest of both story maps is bought, taking the way on from the first. False,
// with what was on screen, when nothing on screen can be acted on for a minute.
bool PlayLevels(Driver& driver, int32_t levels, std::string* error);

// "play win": plays as "play 1" does until one more level is won, and stops there: the level's
// win popup is left to the script, and with it what the map shows on the way back.
bool PlayToWin(Driver& driver, std::string* error);

// "play days N": plays as a player who comes back every day for N days: each day a few levels
// of the main road as "play N" wins them (fewer when the lives run out: the player stops for the
// day), the story's quests bought on the way and the level rotation after the road's end; while
// the levels-road event runs, a few of its levels too, entered by its icon and left by its return
// button; the prize of a finished gold-cards tournament taken through its icon; then the clock
// moves on to the same hour of the next day. What the player met goes into one line of JSON
// (levels won on both roads, the road's place, quests, the events and popups seen), in `summary`.
bool PlayDays(Driver& driver, int32_t days, std::string* summary, std::string* error);

} // namespace drive
