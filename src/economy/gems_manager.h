#pragma once

#include <string_view>

#include "economy/count_manager.h"

namespace peaks {

// UNBUILT: the player's gems; the settings are read and not used yet.
class GemsManager : public CountManager {
public:
    void ReadSettings(std::string_view) {}
};

} // namespace peaks
