/*
 * Mirrors the running level's statistics into a snapshot and saves the game after a reported
 * change, so a level cut short can be found at the next start. ReadStates must have filled the
 * snapshot before Init runs, since Init at once judges what it holds. The judging then closes the
 * snapshot and saves again.
 */
#include "core/player/cheater_checker.h"

#include "content/statistics/solitaire_statistics.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"
#include "engine/base/log.h"

namespace peaks {

CheaterChecker::CheaterChecker() : snapshot_(std::make_unique<SolitaireStatistics>()) {}

CheaterChecker::~CheaterChecker() {
    if (subscribed_) SolitaireStatistics::OnChangeListeners().Remove(this, &CheaterChecker::UpdateData);
}

void CheaterChecker::Init() {
    if (!subscribed_) {
        SolitaireStatistics::OnChangeListeners().Add(this, &CheaterChecker::UpdateData);
        subscribed_ = true;
    }
    CheckLastGame();
}

void CheaterChecker::CheckLastGame() {
    // Raised before the end time is set, so a listener calling LastGameIsNotFinished still gets
    // true.
    if (snapshot_->LastGameNotFinished()) OnCheatLevelListeners.Invoke();
    snapshot_->SetEndTime(Game::ServerTime().Now());
    // The stored dictionary follows the times, so the saving holds the level as finished.
    snapshot_->SaveState(*snapshot_);
    Game::Saver().Save();
}

void CheaterChecker::UpdateData(SolitaireStatistics* data) {
    if (!data) return;
    snapshot_->SaveState(*data);
    Game::Saver().Save();
}

const engine::json::object& CheaterChecker::GetState() const {
    return snapshot_->GetState();
}

void CheaterChecker::ReadStates(const engine::json::object* states) {
    *snapshot_ = SolitaireStatistics();
    try {
        snapshot_->SetState(states);
    } catch (const std::exception& e) {
        // A damaged snapshot only loses the check of one level, never the start.
        engine::log::Error("Cant read the last level's statistics: {}", e.what());
        *snapshot_ = SolitaireStatistics();
    }
    // Stores the snapshot's values back into its own dictionary, which GetState hands out; after a
    // failed read this is the empty state.
    if (states) snapshot_->SaveState(*snapshot_);
}

bool CheaterChecker::LastGameIsNotFinished() const {
    return snapshot_->LastGameNotFinished();
}

} // namespace peaks
