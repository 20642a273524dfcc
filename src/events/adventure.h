#pragma once

#include <string>
#include <utility>

#include "engine/base/object.h"

namespace peaks {

// UNBUILT: one adventure of the live events, as far as its neighbours read it. Until the adventures
// are in, none is configured; an adventure made by hand is active only while Active is set.
class Adventure : public engine::Object {
public:
    explicit Adventure(std::string id) : Id(std::move(id)) {}

    virtual bool IsActive() const { return Active; }
    // The adventure asks the game factors to stop raising the difficulty.
    virtual bool WantsToStopProgress() const { return false; }

    const std::string Id;
    bool Active = false;
};

} // namespace peaks
