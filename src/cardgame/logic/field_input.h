#pragma once

#include "cardgame/logic/controller.h"

namespace peaks {

// The field's own hold on the game's input lock. It is one lock however often it is taken.
class FieldInput : public Controller {
public:
    explicit FieldInput(peaks::Field* field) : Controller(field) {}

    bool Locked = false;

    void LockInput();
    void UnlockInput();
    // Whether anyone at all holds the input (a popup, another locker); false without a bridge.
    bool IsInputLocked() const;
    void Clear() override { UnlockInput(); }
};

} // namespace peaks
