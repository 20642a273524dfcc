#pragma once

#include <string_view>
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the interactive-item puzzles; their settings are read and not used yet.
class InteractiveItemManager : public engine::Object {
public:
    struct SettingsReader {
        void Read(std::string_view) {}
    };
    SettingsReader Settings;
};

} // namespace peaks
