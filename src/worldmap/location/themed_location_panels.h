#pragma once

#include <memory>

#include "locations/location_id.h"
#include "ui/panels/panels_list.h"

namespace peaks {

class BtnPlayPanel;
class CoinsPanel;
class FortuneWheelPanel;
class GemsPanel;
class LivesPanel;
class OptionsPanel;
class Panel;
class SidebarLeftPanel;
class SidebarRightPanel;

// The HUD panels that a story map shows: lives, options, coins, gems, the play button, the
// fortune wheel and the two sidebars, named after the map.
class ThemedLocationPanels : public PanelsList {
public:
    explicit ThemedLocationPanels(LocationId id);
    ~ThemedLocationPanels() override;

    // Run by the map-entry distributor before it opens the panels: the fortune wheel shows only
    // while its challenge runs, and joins as soon as it starts.
    void CheckPanels();

    // Development builds hand in how the developers' cheats panel is made; a cheater's map adds
    // one after the sidebars.
    static void SetCheatsPanelMaker(std::unique_ptr<Panel> (*make)());

    const LocationId Id;
    LivesPanel* Lives = nullptr;
    CoinsPanel* Coins = nullptr;
    GemsPanel* Gems = nullptr;
    FortuneWheelPanel* FortuneWheel = nullptr;
    SidebarLeftPanel* SidebarLeft = nullptr;
    SidebarRightPanel* SidebarRight = nullptr;
    OptionsPanel* Options = nullptr;
    BtnPlayPanel* BtnPlay = nullptr;
    Panel* Cheats = nullptr;

private:
    void CheckEnabled();
};

} // namespace peaks
