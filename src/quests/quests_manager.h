#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the quests and their states; their states pass through the saved game unchanged.
class QuestsManager : public KeptState {
public:
};

} // namespace peaks
