#pragma once

#include <memory>

#include "scripted/acts/act_type.h"

namespace peaks {

class Act;
struct ActJson;

// Builds acts from their records. A composite builds its children through the same call, so
// one call builds a whole script.
class ActsFactory {
public:
    // Parses the kind, makes the act and initialises it from the record. A kind name that is
    // not a kind raises std::invalid_argument; a kind without an act, std::runtime_error.
    static std::shared_ptr<Act> Create(const ActJson& json);
    // A bare act of the kind, not initialised: no condition, time scale 0. For queues that code
    // fills in itself.
    static std::shared_ptr<Act> Create(ActType type);

    // The same, typed, for code that builds its own steps.
    template <class T>
    static std::shared_ptr<T> Create(ActType type) {
        return std::static_pointer_cast<T>(Create(type));
    }
};

} // namespace peaks
