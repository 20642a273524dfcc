#pragma once

#include <string_view>

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the boosters held; their states pass through the saved game unchanged.
class BoostersManager : public KeptState {
public:
    struct SettingsDict {
        void Read(std::string_view) {}
    };
    SettingsDict Settings;
};

} // namespace peaks
