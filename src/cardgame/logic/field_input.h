#pragma once

#include <vector>

#include "cardgame/logic/controller.h"

namespace peaks {

// The field's own hold on the game's input lock. Each holder (a card pulling, an undo under way,
// the win) takes it by its own key; the game's lock is taken once for all of them and given back
// when the last holder lets go, so one effect ending never frees the taps while another still runs.
class FieldInput : public Controller {
public:
    explicit FieldInput(peaks::Field* field) : Controller(field) {}

    // Whether this field holds the game's input lock.
    bool Locked = false;

    // A holder that already holds does nothing by locking again; one that does not hold does
    // nothing by unlocking.
    void LockInput(const void* holder);
    void UnlockInput(const void* holder);
    bool HoldsInput(const void* holder) const;
    // Whether anyone at all holds the input (a popup, another locker); false without a bridge.
    bool IsInputLocked() const;
    // Every holder lets go at once.
    void Clear() override;

private:
    std::vector<const void*> holders_;
};

} // namespace peaks
