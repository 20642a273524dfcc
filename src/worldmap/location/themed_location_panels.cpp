#include "worldmap/location/themed_location_panels.h"

#include <string>

namespace peaks {

// UNBUILT: the HUD's LivesPanel, CoinsPanel ("CoinsPanel_TopLeft", shown at +295), GemsPanel
// ("GemsPanel_TopLeft", at +565), FortuneWheelPanel, SidebarLeftPanel, SidebarRightPanel,
// OptionsPanel and BtnPlayPanel, added in the order lives, options, coins, gems, play, wheel,
// left and right sidebar, then registered with the sidebar manager. The list is already named
// and sounded as the map's, so the distributor can open and close it.
ThemedLocationPanels::ThemedLocationPanels(LocationId id) : PanelsList(std::string(LocationName(id)), true) {}

ThemedLocationPanels::~ThemedLocationPanels() = default;

void ThemedLocationPanels::CheckPanels() {
    // UNBUILT: the fortune wheel's panel is enabled, or waits for its source to enable it.
}

} // namespace peaks
