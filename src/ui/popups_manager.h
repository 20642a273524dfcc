#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the count of open popups.
class PopupsManager : public engine::Object {
public:
};

} // namespace peaks
