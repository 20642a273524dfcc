/*
 * Turns a list of holder keys into at most one LockMouse on the UI bridge: the first key in locks,
 * the last key out unlocks. Locked records which half of that pair was done last, and it changes
 * even when there is no bridge to call.
 */
#include "cardgame/logic/field_input.h"

#include <algorithm>

#include "cardgame/logic/field.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

namespace {
IUIBridge* UiOf(const peaks::Field* field) {
    return field->Bridge ? field->Bridge->UIBridge() : nullptr;
}
} // namespace

void FieldInput::LockInput(const void* holder) {
    if (HoldsInput(holder)) return;
    holders_.push_back(holder);
    if (Locked) return;
    if (auto* ui = UiOf(Field)) ui->LockMouse();
    Locked = true;
}

void FieldInput::UnlockInput(const void* holder) {
    const auto it = std::find(holders_.begin(), holders_.end(), holder);
    if (it == holders_.end()) return;
    holders_.erase(it);
    // With keys a and b held, releasing a stops here and the mouse stays locked; releasing b goes
    // on.
    if (!holders_.empty() || !Locked) return;
    if (auto* ui = UiOf(Field)) ui->UnlockMouse();
    Locked = false;
}

bool FieldInput::HoldsInput(const void* holder) const {
    return std::find(holders_.begin(), holders_.end(), holder) != holders_.end();
}

bool FieldInput::IsInputLocked() const {
    auto* ui = UiOf(Field);
    return ui && ui->IsMouseLocked();
}

void FieldInput::Clear() {
    holders_.clear();
    if (!Locked) return;
    if (auto* ui = UiOf(Field)) ui->UnlockMouse();
    Locked = false;
}

} // namespace peaks
