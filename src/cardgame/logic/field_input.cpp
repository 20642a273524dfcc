#include "cardgame/logic/field_input.h"

#include "cardgame/logic/field.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

namespace {
IUIBridge* UiOf(const peaks::Field* field) {
    return field->Bridge ? field->Bridge->UIBridge() : nullptr;
}
} // namespace

void FieldInput::LockInput() {
    if (Locked) return;
    if (auto* ui = UiOf(Field)) ui->LockMouse();
    Locked = true;
}

void FieldInput::UnlockInput() {
    if (!Locked) return;
    if (auto* ui = UiOf(Field)) ui->UnlockMouse();
    Locked = false;
}

bool FieldInput::IsInputLocked() const {
    auto* ui = UiOf(Field);
    return ui && ui->IsMouseLocked();
}

} // namespace peaks
