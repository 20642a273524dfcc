#pragma once

#include "locations/effects/location_switch_effect.h"
#include "locations/location.h"

namespace peaks {

// Entered only to be left at once: it puts a world map's camera on the active quest and goes on
// to the next location, so that a map is entered clean after a scripted scene was skipped. The
// skip panel sets both ids before going here.
class DummyLocation : public Location {
public:
    static constexpr const char* TemplateName = "DummyLocation";

    explicit DummyLocation(LocationId id = LocationId::Dummy);

    void Start() override;
    // Back to the black screen that a cartoon's way back to its map asks for.
    void ResetSwitchEffectType() { SwitchEffectType = LocationSwitchEffectType::BlackScreen; }

    LocationId MapLocationId = LocationId::None;
    LocationId NextLocationId = LocationId::None;
    LocationSwitchEffectType SwitchEffectType = LocationSwitchEffectType::BlackScreen;
};

} // namespace peaks
