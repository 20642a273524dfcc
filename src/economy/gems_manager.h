#pragma once

#include <string_view>

#include "economy/count_manager.h"

namespace peaks {

// The player's gems: a plain saved counter. Gems are earned one per won level of the main road
// and spent in the shop and on a few special offers.
class GemsManager : public CountManager {
public:
    // The gems' settings file carries nothing the game reads yet.
    void ReadSettings(std::string_view json_text) { (void)json_text; }
};

} // namespace peaks
