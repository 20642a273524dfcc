/*
 * Looks up the location manager's map for scripts, giving null if it is not a ThemedLocation.
 */
#include "scripted/acts/act_map.h"

#include "core/game.h"
#include "locations/locations_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

ThemedLocation* ActMap() {
    if (!Game::Built()) return nullptr;
    return dynamic_cast<ThemedLocation*>(Game::Locations().Map());
}

MapWorld* ActMapWorld() {
    ThemedLocation* map = ActMap();
    return map ? &map->World() : nullptr;
}

} // namespace peaks
