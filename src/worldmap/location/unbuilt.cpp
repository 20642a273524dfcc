#include "worldmap/location/unbuilt.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_read_json.h"
#include "engine/base/json_reader.h"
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
