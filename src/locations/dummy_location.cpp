#include "locations/dummy_location.h"

#include "locations/locations_manager.h"
#include "locations/unbuilt.h"

namespace peaks {

DummyLocation::DummyLocation(LocationId id) : Location(id, TemplateName, "") {}

void DummyLocation::Start() {
    Location::Start();
    unbuilt::PutMapCameraOnActiveQuest(MapLocationId);
    // The next switch starts inside this start.
    if (LocationsManager* manager = Manager()) manager->Goto(NextLocationId);
}

} // namespace peaks
