#pragma once

#include <string_view>

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the shop; its settings are read and not used yet.
class ShopManager : public engine::Object {
public:
    void ReadSettings(std::string_view) {}
};

} // namespace peaks
