#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "locations/effects/location_switch_effect.h"

namespace peaks {

// The clip ids the game itself names; scripts name the others.
struct MultId {
    static constexpr int32_t Intro = 1;
};

// One story clip: which clip file plays, when it may be skipped and what it leaves behind.
struct MultSettings {
    int32_t Id = 0;
    int32_t SkipDelay = 0;
    bool CanSkip = true;
    std::string VideoName;
    // A timestamp set when the clip completes; 0 or less sets none.
    int32_t SaveTimestampOnComplete = 0;
    peaks::LocationSwitchEffectType LocationSwitchEffectType = peaks::LocationSwitchEffectType::BlackScreen;
};

// Every clip of "mults_settings", by id.
class MultsSettingsDict {
public:
    // Reads {"List": [records]}; a duplicate id or an unknown switch-effect name is an error.
    void Read(std::string_view text);
    const MultSettings* Find(int32_t id) const;

    std::map<int32_t, MultSettings> Items;
};

// The registry's keeper of the story clips' settings.
class MultsManager : public engine::Object {
public:
    // The switch effect kept with the clip location's current clip; BlackScreen without one.
    LocationSwitchEffectType GetLocationSwitchEffectType() const;

    MultsSettingsDict Settings;
};

} // namespace peaks
