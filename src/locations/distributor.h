#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the map-entry distributor. While it runs the popups and events that are due, the
// back key leaves the location alone.
class Distributor : public engine::Object {
public:
    bool Distributing = false;
};

} // namespace peaks
