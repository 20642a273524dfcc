#pragma once

#include <cstdint>
#include <string>

namespace drive {

class Driver;

// "table LEVEL [SEED]": opens the card table on that level of the main road, dealt from the seed,
// in place of what the game shows, so that a script or a developer plays a level by taps. False,
// with the reason, when the level or the table cannot be opened.
bool OpenCardTable(Driver& driver, int32_t level_number, int32_t seed, std::string* error);

} // namespace drive
