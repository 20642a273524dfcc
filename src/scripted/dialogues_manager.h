#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

    // Shows a dialogue (and the chain it starts). UNBUILT: until dialogues can be shown, the id is
    // only recorded and the dialogue is over at once, so nothing is raised.
    void Show(int32_t id) { ShownIds.push_back(id); }
    std::vector<int32_t> ShownIds;

    // A dialogue is on the screen.
    bool IsActive = false;
    engine::Event<> OnStartListeners;
    engine::Event<> OnCompleteListeners;

private:
    std::string loaded_settings_;
};

} // namespace peaks
