#pragma once

#include <memory>

#include "locations/location_id.h"

namespace peaks {

class Location;

// Makes the location object of an id. Each feature registers the kind of its own locations at
// start-up; the load screen, the pass-through location and the card table are registered here. An id without a
// kind (None, Match3, anything outside the enumeration) is an error: "Cant create <name>".
class LocationsFactory {
public:
    using Maker = std::unique_ptr<Location> (*)(LocationId id);

    static std::unique_ptr<Location> Create(LocationId id);
    static void Register(LocationId id, Maker maker);
    static void Unregister(LocationId id);
};

} // namespace peaks
