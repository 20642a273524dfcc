#include "quests/upgrades_manager.h"

#include <algorithm>
#include <optional>

#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

struct UpgradeStageJson {
    std::vector<std::string> Views;
};
BOOST_DESCRIBE_STRUCT(UpgradeStageJson, (), (Views))
struct UpgradeJson {
    int32_t Id = 0;
    std::string Name;
    std::vector<UpgradeStageJson> Stages;
};
BOOST_DESCRIBE_STRUCT(UpgradeJson, (), (Id, Name, Stages))
struct UpgradesJson {
    std::string LocName;
    std::vector<UpgradeJson> List;
};
BOOST_DESCRIBE_STRUCT(UpgradesJson, (), (LocName, List))

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

} // namespace

std::vector<std::string> UpgradesManager::GetViews(LocationId id) const {
    std::vector<std::string> views;
    const std::string file = Lower(LocationName(id)) + "_upgrades_settings";
    if (!Res::TextFiles().Has(file)) return views;
    const std::optional<UpgradesJson> json = Res::TextFiles().ReadJson<UpgradesJson>(file);
    if (!json) return views;
    for (const UpgradeJson& upgrade : json->List) {
        const int32_t stage = GetStage(upgrade.Id);
        if (stage < 0 || stage >= static_cast<int32_t>(upgrade.Stages.size())) {
            engine::log::Error("There is no stage {} settings for upgrade {}", stage, upgrade.Name);
            continue;
        }
        for (const std::string& view : upgrade.Stages[static_cast<size_t>(stage)].Views) views.push_back(view);
    }
    return views;
}

} // namespace peaks
