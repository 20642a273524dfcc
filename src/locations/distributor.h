#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the map-entry distributor.
class Distributor : public engine::Object {
public:
};

} // namespace peaks
