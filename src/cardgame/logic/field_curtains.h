#pragma once

#include "cardgame/logic/controller.h"

namespace peaks {

// Arms the curtains that lie open at the start and toggles them on every action and undo.
class FieldCurtains : public Controller {
public:
    explicit FieldCurtains(peaks::Field* field) : Controller(field) {}

    void Prepare();
    void OnPlayerAction();
    void OnUndo() { OnPlayerAction(); }
    void Clear() override {}
};

} // namespace peaks
