// UNBUILT: the live events' Init, until their own code lands: each only listens for a level
// that the previous run left unfinished.
#include "content/statistics/stat_constants.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "economy/reward.h"
#include "events/challenges_manager.h"

namespace peaks {

void ChallengesManager::Init() {
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &ChallengesManager::UpdateAfterLoseLevel);
}

} // namespace peaks
