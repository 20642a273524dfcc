#pragma once

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the sidebars.
class SidebarManager : public engine::Object {
public:
};

} // namespace peaks
