/*
 * Plays one world map distribution as a coroutine that shows what each feature has ready and then
 * waits for the screen to go quiet. Start refreshes the managers and begins the routine, or marks
 * a rerun when one is already going. Stop serves both the routine's own last step and a stop from
 * outside, told apart by finishing_; a stop from outside drops the pending rerun. The input lock
 * taken while the icons settle is released on every path that ends the routine.
 */
#include "locations/distributor.h"

#include "core/game.h"
#include "core/input/mouse.h"
#include "economy/daily_bonus_manager.h"
#include "economy/game_factors_manager.h"
#include "economy/sales_manager.h"
#include "events/adventures_manager.h"
#include "events/challenges_manager.h"
#include "locations/locations_manager.h"
#include "locations/sidebar_manager.h"
#include "quests/quest_effects.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"
#include "ui/loot_effects_manager.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_panels.h"

namespace peaks {

namespace {

bool IsWorldMap(LocationId id) {
    return id == LocationId::Au18 || id == LocationId::Au19;
}

ThemedLocation* CurrentMap() {
    return dynamic_cast<ThemedLocation*>(Game::Locations().Map());
}

} // namespace

// The map is looked up once, here. When the current one is not a ThemedLocation it is null, and
// KeepWaiting skips the checks that need it.
WaitForNextDistribution::WaitForNextDistribution() : Map(CurrentMap()), Sidebars(&Game::Sidebars()) {}

bool WaitForNextDistribution::KeepWaiting() const {
    if (Game::Mouse().Locked()) return true;
    if (Game::Popups().CountOpened() > 0) return true;
    // Between two tutorials of a chain none is current, and a popup opened then would lie under
    // the next one.
    if (Game::Tutorial().Busy()) return true;
    if (Game::Dialogues().IsActive) return true;
    if (Map && Map->QuestCompleteEffect().Active()) return true;
    if (Game::LootEffects().IsShowing()) return true;
    if (Map && Sidebars && (Sidebars->IsAnyIconLoading(Map->Id()) || Sidebars->HasAnyActiveTween(Map->Id())))
        return true;
    ThemedLocationPanels* panels = Map ? Map->Panels() : nullptr;
    return panels && panels->Animated();
}

Distributor::Distributor() = default;

Distributor::~Distributor() {
    routine_.Stop();
    panels_lock_.Unlock();
}

void Distributor::Start() {
    ++StartRequests;
    Game::GameFactors().Refresh(false);
    Game::DailyBonus().Refresh();
    Game::Challenges().Refresh();
    Game::Adventures().Refresh();
    LocationId = Game::Locations().GetCurrentLocationId();
    if (!IsWorldMap(LocationId)) return;
    // A request during a run only sets a flag, so three calls in a row give one run now and one
    // after it, not three.
    if (IsDistributing) {
        WantsToRedistribute = true;
        return;
    }
    IsDistributing = true;
    routine_ = engine::Routines::Start(this, Distribute());
}

void Distributor::Stop() {
    if (routine_.Running() && !finishing_) {
        // The map is being left while the routine still runs: nothing of it may go on over the
        // next location, neither the rest of this run nor the run that was asked for meanwhile.
        routine_.Stop();
        panels_lock_.Unlock();
        WantsToRedistribute = false;
    }
    // Cleared before the rerun, since Start would otherwise only set the flag again and begin no
    // routine. The listeners then hear nothing until the rerun has ended.
    IsDistributing = false;
    if (WantsToRedistribute) {
        WantsToRedistribute = false;
        Start();
        return;
    }
    OnCompleteListeners.Invoke();
}

void Distributor::StopCompletely() {
    routine_.Stop();
    // A routine stopped while the sidebar icons settled still held its share of the input.
    panels_lock_.Unlock();
    WantsToRedistribute = false;
    IsDistributing = false;
    OnCompleteListeners.Invoke();
}

void Distributor::ShowPanels() {
    ThemedLocation* map = CurrentMap();
    ThemedLocationPanels* panels = map ? map->Panels() : nullptr;
    if (!panels) return;
    panels->CheckPanels();
    // A repeated distribution finds the panels already out and leaves them as they are.
    if (IsWorldMap(Game::Locations().GetCurrentLocationId()) && !panels->Appeared()) {
        panels->OpenUnderPopups();
        panels->SetAutoHideByPopups(true);
    }
}

// Looks at icons and panels but, unlike KeepWaiting, not at the input lock, because the routine
// itself holds one while it polls this.
bool Distributor::SidebarsSettling() const {
    SidebarManager& sidebars = Game::Sidebars();
    if (sidebars.IsAnyIconLoading(LocationId) || sidebars.HasAnyActiveTween(LocationId)) return true;
    ThemedLocation* map = CurrentMap();
    ThemedLocationPanels* panels = map ? map->Panels() : nullptr;
    return panels && panels->Animated();
}

engine::Routine Distributor::Distribute() {
    // Both locals live in the coroutine's frame, so the pointer to wait inside busy stays valid
    // across the suspensions below.
    WaitForNextDistribution wait;
    const engine::Callback<bool()> busy{&wait, &WaitForNextDistribution::KeepWaiting};
    co_await engine::While(busy);

    while (Game::Sales().TryShowPopup()) co_await engine::While(busy);
    while (Game::Adventures().TryUpdateAdventures()) co_await engine::While(busy);
    while (Game::Challenges().TryOpenProgressPopup()) co_await engine::While(busy);
    while (Game::Challenges().TryStartNew()) co_await engine::While(busy);

    ShowPanels();
    Game::Sidebars().Update(LocationId);
    panels_lock_.Lock();
    while (SidebarsSettling()) co_await engine::NextFrame();
    panels_lock_.Unlock();
    co_await engine::While(busy);

    if (Game::DailyBonus().Enabled) Game::DailyBonus().OpenDailyPopup();
    co_await engine::While(busy);

    Game::LootEffects().TryShowListEffects();
    co_await engine::While(busy);

    while (Game::Sidebars().TryInvokeIconOnAppearCallback(LocationId)) co_await engine::While(busy);

    // Without this flag Stop would take the call for one from outside, stop the routine that is
    // making it and drop a pending rerun.
    finishing_ = true;
    Stop();
    finishing_ = false;
}

} // namespace peaks
