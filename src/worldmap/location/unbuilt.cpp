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

void StartNewQuests(LocationId id) {
    Game::Quests().StartNew(id);
}

glm::vec2 CameraPositionToActiveQuest(LocationId) {
    return LocWorldCamera::StartPosition;
}

std::vector<std::string> UpgradeViews(LocationId id) {
    return Game::Built() ? Game::Upgrades().GetViews(id) : std::vector<std::string>{};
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
