#pragma once

#include "engine/base/object.h"

namespace peaks {

class Field;

// Base of every controller of a field: one concern of the level in play (board, hand, tasks,
// boosters, a special card kind...). Controllers reach their siblings through the field. A
// controller is an engine object, so that timers, events and effect completions can be bound to
// it and end with it.
class Controller : public engine::Object {
public:
    explicit Controller(peaks::Field* field) : Field(field) {}

    // Returns the controller to its empty state.
    virtual void Clear() = 0;

    peaks::Field* const Field;
};

} // namespace peaks
