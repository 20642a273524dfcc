#pragma once

#include <string_view>

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the cartoons; their settings are read and not used yet.
class MultsManager : public engine::Object {
public:
    struct SettingsDict {
        void Read(std::string_view) {}
    };
    SettingsDict Settings;
};

} // namespace peaks
