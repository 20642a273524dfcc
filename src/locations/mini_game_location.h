#pragma once

#include "locations/mini_games_manager.h"

namespace peaks {

// UNBUILT: the mini-game location, as far as the play button sets it up. Until the mini-games
// are in, it only keeps which game to play next.
class MiniGameLocation {
public:
    inline static MiniGameType NextMiniGameType = MiniGameType::Unknown;
};

} // namespace peaks
