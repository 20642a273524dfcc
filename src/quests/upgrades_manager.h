#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "locations/location_id.h"

namespace peaks {

class Access;

struct UpgradeStageSettings {
    std::vector<std::string> Views;
};

// One part of a map that changes in steps; each stage names the views drawn while the upgrade
// stands at it.
class UpgradeSettings {
public:
    UpgradeSettings();
    ~UpgradeSettings();
    UpgradeSettings(const UpgradeSettings&) = delete;
    UpgradeSettings& operator=(const UpgradeSettings&) = delete;

    int32_t Id = 0;
    std::string Name;
    std::unique_ptr<peaks::Access> Access;
    // The place in the list is the stage number.
    std::vector<UpgradeStageSettings> Stages;
    // Counts now; always without a condition.
    bool IsEnabled() const;
};

class UpgradesManagerSettings {
public:
    UpgradesManagerSettings();
    ~UpgradesManagerSettings();
    // Adds the file's map, replacing an earlier reading of it; a repeated upgrade id raises.
    void Read(std::string_view text);
    // Null for an unknown id.
    const UpgradeSettings* Find(int32_t id) const;
    // The map's upgrades in file order; empty for a map without upgrades.
    std::vector<const UpgradeSettings*> GetByLoc(LocationId id) const;

    engine::OrderedMap<int32_t, std::unique_ptr<UpgradeSettings>> Items;
    engine::OrderedMap<LocationId, std::vector<const UpgradeSettings*>> LocItems;
};

struct UpgradesManagerStates {
    engine::OrderedMap<int32_t, int32_t> Stages;
    // 0 for an upgrade never raised.
    int32_t GetStage(int32_t id) const;
    void SetStage(int32_t id, int32_t stage) { Stages.Set(id, stage); }
    void Clear() { Stages.Clear(); }
};

// The stage of every upgrade of the story maps, and so which views each map shows now. Rewards
// and acts raise the stages; the map asks for its views whenever it redraws.
class UpgradesManager : public engine::Object {
public:
    UpgradesManager();
    ~UpgradesManager() override;

    int32_t GetStage(int32_t upgrade) const { return States.GetStage(upgrade); }
    void SetStage(int32_t upgrade, int32_t stage);
    // The views of the map's upgrades at their stages, in file order.
    std::vector<std::string> GetViews(LocationId id) const;
    void Clear();
    // Back to stage 0, with one change event.
    void Clear(const std::vector<int32_t>& upgrades);

    engine::json::object GetStates() const;
    void ReadStates(const engine::json::object* data);

    UpgradesManagerSettings Settings;
    UpgradesManagerStates States;
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
