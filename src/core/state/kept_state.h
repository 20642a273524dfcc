#pragma once

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

// The stored dictionary of a manager whose rules are not in the game yet, kept exactly as it was
// read, so that a saving passes through unchanged. Such a manager announces no changes of its
// own until it has rules to change anything.
class KeptState : public engine::Object {
public:
    engine::json::object GetStates() const { return states_; }
    // Null (a missing or malformed key) leaves the defaults: nothing kept.
    void ReadStates(const engine::json::object* states) { states_ = states ? *states : engine::json::object{}; }
    engine::Event<> OnChangeListeners;

protected:
    engine::json::object states_;
};

} // namespace peaks
