#pragma once

#include "locations/location_id.h"
#include "ui/panels/panels_list.h"

namespace peaks {

// The HUD panels that a story map shows: lives, options, coins, gems, the play button, the
// fortune wheel and the two sidebars, named after the map.
class ThemedLocationPanels : public PanelsList {
public:
    explicit ThemedLocationPanels(LocationId id);
    ~ThemedLocationPanels() override;

    // Run by the map-entry distributor before it opens the panels.
    void CheckPanels();
};

} // namespace peaks
