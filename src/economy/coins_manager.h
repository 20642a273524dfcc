#pragma once

#include <string_view>

#include "economy/count_manager.h"

namespace peaks {

// UNBUILT: the player's coins; the settings are read and not used yet.
class CoinsManager : public CountManager {
public:
    void ReadSettings(std::string_view) {}
};

} // namespace peaks
