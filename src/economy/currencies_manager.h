#pragma once

#include <string_view>
#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the event currencies; their counts pass through the saved game unchanged.
class CurrenciesManager : public KeptState {
public:
    void ReadSettings(std::string_view) {}
};

} // namespace peaks
