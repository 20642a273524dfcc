#pragma once

#include <memory>
#include <vector>

#include "core/objects_pool.h"
#include "engine/base/object.h"
#include "locations/effects/location_switch_effect.h"

namespace peaks {

// Makes the switch effects, one of each kind in use: the factory makes a kind by its type (an
// unknown value is an error) and the manager keeps them, handing a free one out for each switch
// and taking it back when the switch kills it.
class LocationSwitchEffectsFactory {
public:
    static std::unique_ptr<LocationSwitchEffect> Create(LocationSwitchEffectType type);
};

class LocationSwitchEffectsManager : public engine::Object {
public:
    LocationSwitchEffectsManager();
    ~LocationSwitchEffectsManager() override;

    // A free effect of the kind that suits the pair, ready to appear.
    LocationSwitchEffect* Get(Location* prev, Location* next);
    // Leaving the load screen or the cartoon fades through black; the mini-game has its own
    // help picture; any other switch shows the guide with its progress bar.
    static LocationSwitchEffectType ChooseType(const Location* prev, const Location* next);

    ObjectsPool<LocationSwitchEffectType, LocationSwitchEffect*> Pool;
    size_t CreatedCount() const { return effects_.size(); }

private:
    void ReturnToPool(LocationSwitchEffect* effect);

    std::vector<std::unique_ptr<LocationSwitchEffect>> effects_;
};

} // namespace peaks
