// UNBUILT: the live events' Init, until their own code lands: each only listens for a level
// that the previous run left unfinished.
#include "content/statistics/stat_constants.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "economy/reward.h"
#include "events/battlepass_manager.h"

namespace peaks {

void BattlepassManager::Init() {
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &BattlepassManager::OnLastGameLost);
}

void BattlepassManager::OnTicketPaid(engine::Callback<void()> on_popup_closed) {
    if (auto reward = Reward::TryCreate(Settings.Buying.Reward))
        reward->TakeWithStatisticsTrack(StatSource::GoldenTicket);
    if (on_popup_closed) on_popup_closed();
}

} // namespace peaks
