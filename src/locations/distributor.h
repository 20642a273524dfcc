#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the map-entry distributor. While it runs the popups and events that are due, the
// back key leaves the location alone. Until the distribution is in, a request to run it is only
// counted.
class Distributor : public engine::Object {
public:
    // Asks for a distribution: the features' popups and effects that are due come one by one.
    void Start() { ++StartRequests; }

    bool Distributing = false;
    int StartRequests = 0;
};

} // namespace peaks
