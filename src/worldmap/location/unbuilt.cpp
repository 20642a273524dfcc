/*
 * Narrows a list of resource ids to those the asset catalogue holds, keeping their order and
 * duplicates.
 */
#include "worldmap/location/unbuilt.h"

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"

namespace peaks::unbuilt::worldmap {

std::vector<std::string> Existing(std::vector<std::string> ids) {
    std::erase_if(ids, [](const std::string& id) { return !Res::Assets().Has(id); });
    return ids;
}

} // namespace peaks::unbuilt::worldmap
