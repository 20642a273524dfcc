#include "worldmap/location/unbuilt.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_read_json.h"
#include "core/game.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "quests/upgrades_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/world_settings.h"

namespace peaks::unbuilt::worldmap {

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

void StartNewQuests(LocationId) {}

glm::vec2 CameraPositionToActiveQuest(LocationId) {
    return LocWorldCamera::StartPosition;
}

std::vector<std::string> UpgradeViews(LocationId id) {
    std::vector<std::string> views;
    const std::string file = Lower(LocationName(id)) + "_upgrades_settings";
    if (!Res::TextFiles().Has(file)) return views;
    const std::optional<UpgradesJson> json = Res::TextFiles().ReadJson<UpgradesJson>(file);
    if (!json) return views;
    const UpgradesManager* upgrades = Game::Built() ? &Game::Upgrades() : nullptr;
    for (const UpgradeJson& upgrade : json->List) {
        const int32_t stage = upgrades ? upgrades->GetStage(upgrade.Id) : 0;
        if (stage < 0 || stage >= static_cast<int32_t>(upgrade.Stages.size())) {
            engine::log::Error("There is no stage {} settings for upgrade {}", stage, upgrade.Name);
            continue;
        }
        for (const std::string& view : upgrade.Stages[static_cast<size_t>(stage)].Views) views.push_back(view);
    }
    return views;
}

void ShowTutorial(int id) {
    calls().tutorials_shown.push_back(id);
}

bool TutorialShown(int id) {
    const auto& shown = calls().tutorials_shown;
    return std::find(shown.begin(), shown.end(), id) != shown.end();
}

Calls& calls() {
    static Calls instance;
    return instance;
}

} // namespace peaks::unbuilt::worldmap

namespace peaks::unbuilt::worldmap {

std::vector<std::string> Existing(std::vector<std::string> ids) {
    std::erase_if(ids, [](const std::string& id) { return !Res::Assets().Has(id); });
    return ids;
}

} // namespace peaks::unbuilt::worldmap
