#include "core/player/cheater_checker.h"

#include "core/entry/standins.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"

namespace peaks {

CheaterChecker::CheaterChecker() : snapshot_(std::make_unique<SolitaireStatisticsSnapshot>()) {}

CheaterChecker::~CheaterChecker() {
    if (subscribed_) SolitaireStatisticsSnapshot::OnChangeListeners().Remove(this, &CheaterChecker::UpdateData);
}

void CheaterChecker::Init() {
    if (!subscribed_) {
        SolitaireStatisticsSnapshot::OnChangeListeners().Add(this, &CheaterChecker::UpdateData);
        subscribed_ = true;
    }
    CheckLastGame();
}

void CheaterChecker::CheckLastGame() {
    if (snapshot_->LastGameNotFinished()) OnCheatLevelListeners.Invoke();
    snapshot_->SetEndTime(Game::ServerTime().Now());
    Game::Saver().Save();
}

void CheaterChecker::UpdateData(SolitaireStatisticsSnapshot* data) {
    if (!data) return;
    snapshot_->SaveState(*data);
    Game::Saver().Save();
}

engine::json::object& CheaterChecker::GetState() {
    return snapshot_->GetState();
}

void CheaterChecker::ReadStates(const engine::json::object* states) {
    snapshot_->SetState(states);
}

bool CheaterChecker::LastGameIsNotFinished() const {
    return snapshot_->LastGameNotFinished();
}

} // namespace peaks
