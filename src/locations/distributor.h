#pragma once

#include "core/input/mouse_locker.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "locations/location_id.h"

namespace peaks {

class Location;
class SidebarManager;
class ThemedLocation;

// Holds a distribution routine while the screen is busy: input locked, a popup, a tutorial or a
// dialogue open, the map's quest effect or a loot effect showing, a sidebar icon of the map
// loading or moving, or the map's panels animating.
class WaitForNextDistribution : public engine::Object {
public:
    WaitForNextDistribution();

    // True while the routine must stay paused.
    bool KeepWaiting() const;

    ThemedLocation* Map = nullptr;
    SidebarManager* Sidebars = nullptr;
};

// Runs, whenever the player arrives on a world map, what the game's features want to show there,
// one at a time and in a fixed order: the due sale popups, the adventures' starts and ends, the
// challenges' progress popups and new challenges, the map's panels and sidebar icons, the daily
// bonus, the queued loot effects and the sidebar icons' appearance callbacks. Between two of them
// it waits until the screen is quiet again. While it runs, the back key is ignored.
class Distributor : public engine::Object {
public:
    Distributor();
    ~Distributor() override;

    // Asks for a distribution. The managers refresh in any case; only on a world map does a routine
    // start, or, while one runs, run once more after it.
    void Start();
    // The routine's last step, and the map's stop: a pending request runs now.
    void Stop();
    // The map is being left: the routine ends, nothing pending runs, and what it held is let go.
    void StopCompletely();
    // Lets the map's panel list check its panels and, on a world map, opens it under the popups.
    void ShowPanels();

    bool IsDistributing = false;
    bool WantsToRedistribute = false;
    // The current location when the distribution was last asked for.
    peaks::LocationId LocationId = peaks::LocationId::None;
    // A distribution ended with nothing pending, or was stopped completely.
    engine::Event<> OnCompleteListeners;
    // How many distributions were asked for in this run.
    int StartRequests = 0;

private:
    engine::Routine Distribute();
    bool SidebarsSettling() const;

    engine::RoutineHandle routine_;
    // The routine is in its last step, which ends it by calling Stop.
    bool finishing_ = false;
    // The input share the panels-and-sidebar step holds while the icons settle; a routine stopped
    // in that step gives it back, and only then.
    MouseLocker panels_lock_{"Distributor"};
};

} // namespace peaks
