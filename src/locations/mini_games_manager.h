#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the mini-games; their state passes through the saved game unchanged.
class MiniGamesManager : public KeptState {
public:
    void Init() {}
    engine::json::object GetState() const { return GetStates(); }
};

} // namespace peaks
