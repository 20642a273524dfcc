/*
 * Keeps the session clock and the profile, moving them to and from the saved dictionary.
 * ReadStates has to come before IncSessionNum, which turns the loaded session into the previous
 * one and folds its length into the average. OnApplicationPause supplies the end of that length,
 * so a saving made on pause must follow it.
 */
#include "core/player/player_manager.h"

#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"

namespace peaks {

void PlayerManager::ReadStates(const engine::json::object* data) {
    SessionNum = 0;
    Profile = {};
    const engine::json::object* profile = nullptr;
    if (data) {
        SessionNum = DictUtils::ReadInt(*data, "session_num", 0);
        SessionStartTime = DictUtils::ReadLong(*data, "session_start_time", 0);
        SessionPauseTime = DictUtils::ReadLong(*data, "session_pause_time", 0);
        LastSessionStartTime = DictUtils::ReadLong(*data, "last_session_start_time", 0);
        LastSessionPauseTime = DictUtils::ReadLong(*data, "last_session_pause_time", 0);
        AvgSessionLength = DictUtils::ReadLong(*data, "avg_session_length", 0);
        LastLocation = DictUtils::ReadInt(*data, "last_location", 0);
        if (const auto* stored = data->if_contains("profile"); stored && stored->is_object())
            profile = &stored->as_object();
    }
    if (profile) {
        Profile.SetState(*profile);
    } else {
        // This path raises the change event through SetProfile; a stored profile is taken over
        // without one.
        SetProfile(nullptr);
    }
}

engine::json::object PlayerManager::GetStates() const {
    return {{"session_num", SessionNum},
            {"session_start_time", SessionStartTime},
            {"session_pause_time", SessionPauseTime},
            {"last_session_start_time", LastSessionStartTime},
            {"last_session_pause_time", LastSessionPauseTime},
            {"avg_session_length", AvgSessionLength},
            {"profile", Profile.GetState()},
            {"last_location", LastLocation}};
}

void PlayerManager::SetProfile(const peaks::Profile* profile) {
    if (profile) {
        Profile.SetProfile(*profile);
    } else {
        Profile.SetDefaultProfile();
    }
    OnChangeListeners.Invoke();
}

void PlayerManager::IncSessionNum() {
    // The old times move first, because the lines below overwrite them and the average needs them.
    LastSessionStartTime = SessionStartTime;
    LastSessionPauseTime = SessionPauseTime;
    // Zero means not paused yet: if the session dies before a pause, the next start finds a pause
    // time below the start time and leaves the average alone.
    SessionPauseTime = 0;
    ++SessionNum;
    SessionStartTime = Game::ServerTime().Now();
    if (SessionNum >= 2) UpdateAvgSessionLength();
    OnChangeListeners.Invoke();
}

void PlayerManager::UpdateAvgSessionLength() {
    // A session that never paused (a crash or a kill) has no length to count; counting it from
    // a pause time of 0 would drag the mean far below zero for good.
    if (LastSessionPauseTime < LastSessionStartTime) return;
    const int64_t n = SessionNum;
    if (n < 2) return;
    // Running mean over the n - 1 earlier sessions, in integer division. With n = 3, a mean of 100
    // and a last session from 1000 to 1400, this gives (1400 + 100 * 1 - 1000) / 2 = 250.
    AvgSessionLength = (LastSessionPauseTime + AvgSessionLength * (n - 2) - LastSessionStartTime) / (n - 1);
}

void PlayerManager::OnApplicationPause() {
    SessionPauseTime = Game::ServerTime().Now();
}

void PlayerManager::SetLastLocation(LocationId location) {
    const auto id = static_cast<int32_t>(location);
    // Entering the same location again raises no event.
    if (id == LastLocation) return;
    LastLocation = id;
    OnChangeListeners.Invoke();
}

bool PlayerManager::Cheater() {
#ifdef PEAKS_DEV
    return true;
#else
    return false;
#endif
}

} // namespace peaks
