#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "engine/base/event.h"
#include "locations/location_id.h"

namespace peaks {

// UNBUILT: the quests and their states; their states pass through the saved game unchanged.
// Until their rules are in, no quest is started or completed and none asks for content.
class QuestsManager : public KeptState {
public:
    bool Completed(int32_t) const { return false; }
    // The ids of the location's quests that are started and not completed.
    std::vector<int32_t> GetStartedNotCompleted(LocationId) const { return {}; }
    bool ResPreloaded(int32_t) const { return true; }
    std::string GetResGroup(int32_t) const { return {}; }
    bool CanBuyQuest() const { return false; }
    int32_t GetNumCompletedQuest(LocationId) const { return 0; }

    // Quests started or completed.
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
