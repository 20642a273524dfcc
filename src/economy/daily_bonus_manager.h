#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the daily bonus; its state passes through the saved game unchanged.
class DailyBonusManager : public KeptState {
public:
    // Raised when the daily bonus is taken.
    engine::Event<> OnAcceptListeners;
};

} // namespace peaks
