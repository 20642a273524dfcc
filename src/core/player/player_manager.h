#pragma once

#include <cstdint>

#include "core/player/profile.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "locations/location_id.h"

namespace peaks {

// The player's session record (how many play sessions, when this and the previous one started
// and paused, how long a session lasts on average), the last location visited and the player's
// own profile. Saved under "player".
class PlayerManager : public engine::Object {
public:
    int32_t SessionNum = 0;
    int64_t SessionStartTime = 0;
    int64_t SessionPauseTime = 0;
    int64_t LastSessionStartTime = 0;
    int64_t LastSessionPauseTime = 0;
    int64_t AvgSessionLength = 0;
    peaks::Profile Profile;
    int32_t LastLocation = 0;
    engine::Event<> OnChangeListeners;

    // Without data or without "profile" the player gets the default profile (and the event).
    void ReadStates(const engine::json::object* data);
    engine::json::object GetStates() const;
    // Null gives the default profile. Raises the change event.
    void SetProfile(const peaks::Profile* profile);
    // A new session begins at game start.
    void IncSessionNum();
    void UpdateAvgSessionLength();
    // Records the pause time, before the game is saved on pause.
    void OnApplicationPause();
    void SetLastLocation(LocationId location);
    peaks::LocationId GetLastLocation() const { return static_cast<peaks::LocationId>(LastLocation); }
    int64_t LastSessionLength() const { return LastSessionPauseTime - LastSessionStartTime; }

    // A development build: cheats and development-only options.
    static bool Cheater();
    // The desktop build has no Android runtime to ask.
    static bool IsPlayingOnAndroid() { return false; }
};

} // namespace peaks
