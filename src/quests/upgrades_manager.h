#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "locations/location_id.h"

namespace peaks {

// UNBUILT: the upgrade stages; their states pass through the saved game unchanged.
class UpgradesManager : public KeptState {
public:
    // UNBUILT: the stage is only remembered until the upgrades land.
    void SetStage(int32_t upgrade, int32_t stage) { stages_[upgrade] = stage; }
    int32_t GetStage(int32_t upgrade) const {
        auto found = stages_.find(upgrade);
        return found == stages_.end() ? 0 : found->second;
    }

    // The views of the current stage of each of the location's upgrades. UNBUILT: walked from the
    // loaded "<location>_upgrades_settings" until the upgrades read their settings.
    std::vector<std::string> GetViews(LocationId id) const;

private:
    std::map<int32_t, int32_t> stages_;
};

} // namespace peaks
