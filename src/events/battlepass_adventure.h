#pragma once

#include "events/adventure.h"

namespace peaks {

// UNBUILT: the season pass as an adventure: its window is the season. Until the season pass is in,
// none is registered.
class BattlepassAdventure : public Adventure {
public:
    static constexpr const char* kId = "Battlepass";

    BattlepassAdventure() : Adventure(kId) {}
};

} // namespace peaks
