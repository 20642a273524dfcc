#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the dialogues.
class DialoguesManager : public engine::Object {
public:
    void Init() {}
    // Replaces the dialogues with those of a settings file. UNBUILT: only the id is kept.
    void Load(const std::string& settings_id) { loaded_settings_ = settings_id; }
    const std::string& LoadedSettings() const { return loaded_settings_; }
    // UNBUILT: no dialogue is read yet.
    bool Has(int32_t) const { return false; }
    // UNBUILT: every id is unknown until the dialogues are in; an unknown one is logged and ends
    // at once, so that whoever waits for it goes on.
    void Show(int32_t id) {
        engine::log::Error("Cant find dialogue with id = {}", id);
        IsActive = false;
        OnCompleteListeners.Invoke();
    }

    // A dialogue is on the screen.
    bool IsActive = false;
    engine::Event<> OnStartListeners;
    engine::Event<> OnCompleteListeners;

private:
    std::string loaded_settings_;
};

} // namespace peaks
