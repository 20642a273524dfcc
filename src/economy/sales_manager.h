#pragma once

#include "core/state/kept_state.h"

namespace peaks {

class ServerTime;

// UNBUILT: the sales; their states pass through the saved game unchanged.
class SalesManager : public KeptState {
public:
    void StartUpdating(ServerTime&) {}
    void Init() {}
};

} // namespace peaks
