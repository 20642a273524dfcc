#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "locations/location_id.h"

namespace engine {
struct ScreenRect;
}

namespace peaks {

class SidebarPanel;

// Keeps each map's sidebars and tells the map entry whether their icons have settled and which
// icon still owes its feature an appear callback.
class SidebarManager : public engine::Object {
public:
    // The first panel filed under a name stays.
    void Start(LocationId loc_id, const std::string& name, SidebarPanel* panel);
    // Every sidebar of the location adds the icons now due and lays them out.
    void Update(LocationId loc_id);
    bool IsAnyIconLoading(LocationId loc_id) const;
    bool HasAnyActiveTween(LocationId loc_id) const;
    // Pays the first owed appear callback; false when none is owed.
    bool TryInvokeIconOnAppearCallback(LocationId loc_id);

    // Whether an icon of the location's sidebars, or what it shows beside itself over the map,
    // lies over that part of the screen (pixels from the lower left), or stands so close to it
    // that the two seem to touch.
    bool IconsCover(LocationId loc_id, const engine::ScreenRect& area) const;

    // The location's panels in filing order.
    std::vector<SidebarPanel*> GetPanels(LocationId loc_id) const;

private:
    std::map<LocationId, std::vector<std::pair<std::string, engine::Ref<SidebarPanel>>>> panels_;
};

} // namespace peaks
