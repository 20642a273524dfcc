#pragma once

#include <cstdint>
#include <string>

namespace drive {

// "quest ID": buys an offered quest of the current story map as the quests popup's buy button
// does (its reward, its price, the quest and a finished chapter completed, the next quests
// offered) and plays the map's scene for it. False, with the reason, when the quest is not
// offered here or cannot be paid for.
bool BuyQuest(int32_t quest_id, std::string* error);

} // namespace drive
