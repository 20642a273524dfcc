#pragma once

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the dialogues.
class DialoguesManager : public engine::Object {
public:
    void Init() {}
    // A dialogue is on the screen.
    bool IsActive = false;
    engine::Event<> OnStartListeners;
    engine::Event<> OnCompleteListeners;
};

} // namespace peaks
