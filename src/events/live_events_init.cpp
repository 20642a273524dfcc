// UNBUILT: the live events' Init, until their own code lands: each only listens for a level
// that the previous run left unfinished.
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "events/adventures_manager.h"
#include "events/battlepass_manager.h"
#include "events/challenges_manager.h"

namespace peaks {

void AdventuresManager::Init() {
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &AdventuresManager::OnLevelLose);
}
void ChallengesManager::Init() {
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &ChallengesManager::UpdateAfterLoseLevel);
}
void BattlepassManager::Init() {
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &BattlepassManager::OnLastGameLost);
}

} // namespace peaks
