#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the dialogues.
class DialoguesManager : public engine::Object {
public:
    void Init() {}
    // Replaces the dialogues with those of a settings file. UNBUILT: only the id is kept.
    void Load(const std::string& settings_id) { loaded_settings_ = settings_id; }
    const std::string& LoadedSettings() const { return loaded_settings_; }

    // A dialogue is on the screen.
    bool IsActive = false;
    engine::Event<> OnStartListeners;
    engine::Event<> OnCompleteListeners;

private:
    std::string loaded_settings_;
};

} // namespace peaks
