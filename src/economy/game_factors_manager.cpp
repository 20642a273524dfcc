#include "economy/game_factors_manager.h"

#include "core/game.h"
#include "core/player/cheater_checker.h"

namespace peaks {

// UNBUILT: reads the game-factor settings list and refreshes the factors.
void GameFactorsManager::Init() {
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &GameFactorsManager::OnLevelLose);
}

} // namespace peaks
