#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the tooltips.
class TooltipManager : public engine::Object {
public:
};

} // namespace peaks
