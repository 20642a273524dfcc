#include "locations/dummy_location.h"

#include "core/game.h"
#include "locations/locations_manager.h"
#include "quests/quests_manager.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

DummyLocation::DummyLocation(LocationId id) : Location(id, TemplateName, "") {}

void DummyLocation::Start() {
    Location::Start();
    LocationsManager* manager = Manager();
    if (!manager) return;
    Location* found = MapLocationId == LocationId::None ? nullptr : manager->FindOrCreate(MapLocationId);
    if (auto* map = dynamic_cast<ThemedLocation*>(found)) {
        const glm::vec2 position = Game::Quests().GetCameraPositionToActiveQuest(MapLocationId);
        // A world whose settings never read has no camera to move. The map is off the scene: its
        // zoom is set hard, not taken back from the interface camera.
        if (map->World().Inited()) {
            map->World().Zoom().SetBaseZoomHard();
            map->World().SetCameraPosition(position);
        }
        map->SetExitCameraPosition(position);
    }
    // The next switch starts inside this start.
    manager->Goto(NextLocationId);
}

} // namespace peaks
