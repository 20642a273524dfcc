/*
 * Turns upgrade settings text into owned records and combines them with saved stage numbers to
 * tell which views a map shows. Read fills two indexes, one by upgrade id that owns the records
 * and one by location that only points into them. GetViews walks a location's upgrades, looks up
 * each stage in the states and joins the view lists found there. Settings and states meet only
 * through the upgrade id, so a saved stage for an id absent from the settings is kept and written
 * back out.
 */
#include "quests/upgrades_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "core/access/access.h"
#include "core/access/access_json.h"
#include "core/dict_utils.h"
#include "engine/base/log.h"
#include "quests/settings_reading.h"

namespace peaks {

namespace {

struct UpgradeStageSettingsJson {
    std::string Index;
    std::vector<std::string> Views;
};
BOOST_DESCRIBE_STRUCT(UpgradeStageSettingsJson, (), (Index, Views))

struct UpgradeSettingsJson {
    int32_t Id = 0;
    std::string Name;
    AccessJson Access;
    std::vector<UpgradeStageSettingsJson> Stages;
};
BOOST_DESCRIBE_STRUCT(UpgradeSettingsJson, (), (Id, Name, Access, Stages))

struct UpgradesManagerSettingsJson {
    std::string LocName;
    std::vector<UpgradeSettingsJson> List;
};
BOOST_DESCRIBE_STRUCT(UpgradesManagerSettingsJson, (), (LocName, List))

int32_t ParseNumber(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a", which would otherwise read as 12. A minus sign is accepted; a leading plus is not.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw FormatError("upgrades: \"" + std::string(text) + "\" is not a number");
    return number;
}

} // namespace

// The constructor and destructor are defined here because the header only forward-declares Access,
// and a unique_ptr needs the complete type to delete it.
UpgradeSettings::UpgradeSettings() = default;
UpgradeSettings::~UpgradeSettings() = default;

bool UpgradeSettings::IsEnabled() const {
    return !Access || Access->IsEnabled();
}

UpgradesManagerSettings::UpgradesManagerSettings() = default;
UpgradesManagerSettings::~UpgradesManagerSettings() = default;

void UpgradesManagerSettings::Read(std::string_view text) {
    const auto json = quests_files::ReadFile<UpgradesManagerSettingsJson>(text, "upgrades settings");
    std::vector<const UpgradeSettings*> upgrades;
    for (const UpgradeSettingsJson& upgrade_json : json.List) {
        auto upgrade = std::make_unique<UpgradeSettings>();
        upgrade->Id = upgrade_json.Id;
        upgrade->Name = upgrade_json.Name;
        upgrade->Access = Access::TryCreate(&upgrade_json.Access);
        for (const UpgradeStageSettingsJson& stage : upgrade_json.Stages) upgrade->Stages.push_back({stage.Views});
        if (Items.Contains(upgrade->Id))
            throw std::runtime_error(
                fmt::format("An item with the same key has already been added. Key: {}", upgrade->Id));
        // The raw pointer has to be taken before the move below empties the unique_ptr. It stays
        // valid afterwards because the move hands over the heap object without relocating it.
        upgrades.push_back(upgrade.get());
        Items.Set(upgrade_json.Id, std::move(upgrade));
    }
    LocItems.Set(quests_files::ParseLocName(json.LocName), std::move(upgrades));
}

const UpgradeSettings* UpgradesManagerSettings::Find(int32_t id) const {
    const auto* upgrade = Items.Find(id);
    return upgrade ? upgrade->get() : nullptr;
}

std::vector<const UpgradeSettings*> UpgradesManagerSettings::GetByLoc(LocationId id) const {
    const auto* upgrades = LocItems.Find(id);
    return upgrades ? *upgrades : std::vector<const UpgradeSettings*>{};
}

int32_t UpgradesManagerStates::GetStage(int32_t id) const {
    const int32_t* stage = Stages.Find(id);
    return stage ? *stage : 0;
}

UpgradesManager::UpgradesManager() = default;
UpgradesManager::~UpgradesManager() = default;

void UpgradesManager::SetStage(int32_t upgrade, int32_t stage) {
    // The new stage is stored before the event, so a listener that calls GetViews already sees it.
    States.SetStage(upgrade, stage);
    OnChangeListeners.Invoke();
}

std::vector<std::string> UpgradesManager::GetViews(LocationId id) const {
    std::vector<std::string> views;
    for (const UpgradeSettings* upgrade : Settings.GetByLoc(id)) {
        if (!upgrade->IsEnabled()) continue;
        const int32_t stage = GetStage(upgrade->Id);
        // With three stages the usable range is 0 to 2. The negative test must come before the
        // cast to size_t, which would turn -1 into a huge index. An upgrade without stages is
        // reported even at stage 0.
        if (stage < 0 || stage >= static_cast<int32_t>(upgrade->Stages.size())) {
            engine::log::Error("There is no stage {} settings for upgrade {}", stage, upgrade->Name);
            continue;
        }
        const auto& stage_views = upgrade->Stages[static_cast<size_t>(stage)].Views;
        views.insert(views.end(), stage_views.begin(), stage_views.end());
    }
    return views;
}

void UpgradesManager::Clear() {
    States.Clear();
}

void UpgradesManager::Clear(const std::vector<int32_t>& upgrades) {
    // Stores an explicit 0 instead of removing the entry, so these ids still appear in GetStates.
    // The event fires once, even for an empty list.
    for (int32_t upgrade : upgrades) States.SetStage(upgrade, 0);
    OnChangeListeners.Invoke();
}

engine::json::object UpgradesManager::GetStates() const {
    engine::json::object states;
    for (const auto& [id, stage] : States.Stages) states[std::to_string(id)] = stage;
    return states;
}

void UpgradesManager::ReadStates(const engine::json::object* data) {
    // Old stages go first, so null data leaves every upgrade at stage 0. No change event is raised
    // here.
    States.Clear();
    if (!data) return;
    for (const auto& member : *data) {
        const int32_t id = ParseNumber(member.key());
        const auto& value = member.value();
        // A stage may be written as 2 or as "2"; both store 2.
        const int32_t stage =
            value.is_string() ? ParseNumber(value.get_string()) : static_cast<int32_t>(value.to_number<int64_t>());
        States.SetStage(id, stage);
    }
}

} // namespace peaks
