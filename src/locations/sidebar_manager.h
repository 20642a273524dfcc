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

    int Updates = 0;
};

} // namespace peaks
