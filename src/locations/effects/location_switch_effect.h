#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

class Location;

enum class LocationSwitchEffectType : int32_t {
    Empty = 0,
    BlackScreen = 1,
    Guide = 2,
    GuideToMiniGame = 3,
    CompleteChapters = 4,
};

// What covers the screen while the location manager swaps one location for another. The
// manager calls Appear, waits for the first completion (the screen is covered), lets the next
// location load and take its place, calls Disappear, waits for the second completion and kills
// the effect, which clears itself and goes back to its pool for the next switch.
class LocationSwitchEffect : public engine::Object {
public:
    using KillCallback = engine::Callback<void(LocationSwitchEffect*)>;

    ~LocationSwitchEffect() override = default;

    virtual void Clear();
    virtual void Appear() {}
    virtual void Disappear() {}

    void Reborn(LocationSwitchEffectType type, Location* next_location, KillCallback on_kill);
    // Raised once when the screen is covered and once when the effect has gone.
    void Complete() { OnCompleteListeners.Invoke(); }
    void Kill();

    LocationSwitchEffectType Type = LocationSwitchEffectType::Empty;
    Location* NextLocation = nullptr;
    engine::Event<> OnCompleteListeners;

private:
    KillCallback on_kill_;
};

// Covers nothing: both halves complete inside the call. The first switch after start uses it.
class LocationSwitchEffectEmpty : public LocationSwitchEffect {
public:
    void Appear() override { Complete(); }
    void Disappear() override { Complete(); }
};

} // namespace peaks
