#include "worldmap/location/unbuilt.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_read_json.h"
#include "core/game.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/world_settings.h"

namespace peaks::unbuilt::worldmap {

namespace {

struct ActNameJson {
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(ActNameJson, (), (Name))
struct ActNamesJson {
    std::vector<ActNameJson> List;
};
BOOST_DESCRIBE_STRUCT(ActNamesJson, (), (List))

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

} // namespace

void ActsDictionary::Init(const MapWorld& world) {
    const WorldSettings* settings = world.Settings();
    if (!settings) return;
    for (const std::string& id : settings->FilesSettings.Acts) {
        if (id.empty()) continue;
        const std::optional<ActNamesJson> json = Res::TextFiles().ReadJson<ActNamesJson>(id);
        if (!json) continue;
        for (const ActNameJson& act : json->List) names_.insert(act.Name);
    }
}

void ActsDictionary::Start(const std::string&, engine::Callback<void()> on_complete) const {
    if (on_complete) on_complete();
}

void StartNewQuests(LocationId id) {
    Game::Quests().StartNew(id);
}

glm::vec2 CameraPositionToActiveQuest(LocationId) {
    return LocWorldCamera::StartPosition;
}

std::vector<std::string> UpgradeViews(LocationId id) {
    return Game::Built() ? Game::Upgrades().GetViews(id) : std::vector<std::string>{};
}

std::vector<std::string> EmotionsIdsToLoad(LocationId) {
    return {};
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
