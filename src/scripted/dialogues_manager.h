#pragma once

#include <string>

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the dialogues.
class DialoguesManager : public engine::Object {
public:
    void Init() {}
    // Replaces the dialogues with those of a settings file. UNBUILT: only the id is kept.
    void Load(const std::string& settings_id) { loaded_settings_ = settings_id; }
    const std::string& LoadedSettings() const { return loaded_settings_; }

private:
    std::string loaded_settings_;
};

} // namespace peaks
