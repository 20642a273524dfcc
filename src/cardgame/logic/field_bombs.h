#pragma once

#include "cardgame/logic/controller.h"

namespace peaks {

// Starts the bombs' countdowns when play begins and drives them on each action and undo.
class FieldBombs : public Controller {
public:
    explicit FieldBombs(peaks::Field* field) : Controller(field) {}

    bool HasAllowedBombEffects = false;

    void AllowBombEffects();
    void OnPlayerAction();
    void OnUndo();
    void Clear() override { HasAllowedBombEffects = false; }
};

} // namespace peaks
