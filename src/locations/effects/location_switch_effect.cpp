/*
 * Carries the state of one screen switch from Reborn to Kill.
 */
#include "locations/effects/location_switch_effect.h"

namespace peaks {

void LocationSwitchEffect::Clear() {
    NextLocation = nullptr;
    on_kill_ = nullptr;
}

void LocationSwitchEffect::Reborn(LocationSwitchEffectType type, Location* next_location, KillCallback on_kill) {
    Type = type;
    NextLocation = next_location;
    on_kill_ = std::move(on_kill);
}

void LocationSwitchEffect::Kill() {
    // Taken out first because Clear empties on_kill_; the callback thus receives an effect that is
    // already cleared.
    KillCallback on_kill = std::move(on_kill_);
    Clear();
    on_kill(this);
}

} // namespace peaks
