#pragma once

#include "engine/base/object.h"
#include "locations/location_id.h"

namespace peaks {

// UNBUILT: the sidebars. Until their panels are in, no location has any, so an update of a
// location's sidebars is only counted.
class SidebarManager : public engine::Object {
public:
    // Lets every sidebar panel of the location add the icons now due and lay them out.
    void Update(LocationId loc_id) {
        (void)loc_id;
        ++Updates;
    }

    // Whether an icon of the location is still loading, or moving; with no icons, never.
    bool IsAnyIconLoading(LocationId loc_id) const {
        (void)loc_id;
        return false;
    }
    bool HasAnyActiveTween(LocationId loc_id) const {
        (void)loc_id;
        return false;
    }
    // Calls the first pending appearance callback of the location's icons; false when none is.
    bool TryInvokeIconOnAppearCallback(LocationId loc_id) {
        (void)loc_id;
        return false;
    }

    int Updates = 0;
};

} // namespace peaks
