/*
 * Turns a world's marker views into level buttons. Init comes first, as it stores the world and
 * fills markers_; UpdateLevelMarkers then numbers all markers before setting states, because a
 * state depends on the number. Clicks arrive through static listener lists on MapLevelMarkerView,
 * so StartListenUser and StopListenUser must stay paired. LevelsRoadMapLevels overrides the steps
 * that would otherwise use the game-wide levels.
 */
#include "worldmap/location/map_levels.h"

#include <fmt/format.h>

#include "core/game.h"
#include "economy/levels_manager.h"
#include "engine/base/log.h"
#include "events/adventures_manager.h"
#include "events/levels_road_adventure.h"
#include "popups/level/level_start_popup.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_views_dict.h"
#include "worldmap/views/map_level_marker_view.h"

namespace peaks {

namespace {

// Every decimal digit of the id, in order, read as one number; 0 for an id without digits (the
// game names its markers "level{n}", so that would be a content fault and shows as level 0).
int LevelNumberOf(const std::string& id) {
    int number = 0;
    for (const char c : id) {
        if (c < '0' || c > '9') continue;
        // Checked before multiplying, so the sum never overflows: 214748364 still accepts a 7,
        // giving 2147483647, but with an 8 it is returned as it stands.
        if (number > (INT32_MAX - (c - '0')) / 10) return number; // more digits than a level can have
        // "level12" gives 1, then 1 * 10 + 2 = 12.
        number = number * 10 + (c - '0');
    }
    return number;
}

// With next at 5, level 4 is Normal, 5 is Active and 6 is Disabled.
KivButtonState StateOf(int level, int next) {
    if (level < next) return KivButtonState::Normal;
    if (level == next) return KivButtonState::Active;
    return KivButtonState::Disabled;
}

} // namespace

MapLevels::MapLevels() = default;

MapLevels::~MapLevels() {
    // The static lists outlive this object and would go on calling it.
    StopListenUser();
}

void MapLevels::Init(MapWorld& world) {
    world_ = &world;
    InitMarkers(world.AllMarkerViews());
}

void MapLevels::InitMarkers(const std::vector<MapLevelMarkerView*>& markers) {
    // The pointers are borrowed from the world, so this list must not be used once the world has
    // cleared its views.
    for (MapLevelMarkerView* marker : markers) markers_.Set(marker->Id(), marker);
}

void MapLevels::StartListenUser() {
    // The flag keeps each method registered once, however often this is called.
    if (listening_) return;
    listening_ = true;
    MapLevelMarkerView::OnClickListeners.Add(this, &MapLevels::OnMarkerClick);
    MapLevelMarkerView::OnClickDisabledListeners.Add(this, &MapLevels::OnMarkerDisabledClick);
}

void MapLevels::StopListenUser() {
    if (!listening_) return;
    listening_ = false;
    MapLevelMarkerView::OnClickListeners.Remove(this, &MapLevels::OnMarkerClick);
    MapLevelMarkerView::OnClickDisabledListeners.Remove(this, &MapLevels::OnMarkerDisabledClick);
}

void MapLevels::UpdateLevelMarkers() {
    SetMarkersNumbers();
    for (auto& [id, marker] : markers_) SetState(*marker);
    SetCameraPositionToMarker(Game::Levels().GetCurrLevelNumber());
}

void MapLevels::SetMarkersNumbers() {
    for (auto& [id, marker] : markers_) SetMarkerNumber(*marker);
}

void MapLevels::SetMarkerNumber(MapLevelMarkerView& marker) {
    marker.SetLevelNumber(LevelNumberOf(marker.Id()));
}

void MapLevels::SetState(MapLevelMarkerView& marker) {
    const int next = Game::Levels().NumCompleted() + 1;
    marker.SetState(StateOf(marker.LevelNumber(), next), true);
}

void MapLevels::SetCameraPositionToMarker(int level_number) {
    const std::string id = fmt::format(MarkerIdFormat, level_number);
    // Before Init there is no world, which ends in the same logged error as an unknown id; the
    // camera then stays put.
    LocView* view = world_ ? world_->Views().Find(id) : nullptr;
    if (!view) {
        engine::log::Error("Cant find MapView : {}", id);
        return;
    }
    world_->SetCameraToView(view);
}

void MapLevels::OnMarkerClick(MapLevelMarkerView* marker) {
    if (!marker) return;
    LevelStartPopup::TryOpen(marker->LevelNumber(), marker->LevelNumber(), nullptr);
}

// The road -------------------------------------------------------------------------------------

LevelsRoadAdventure* LevelsRoadMapLevels::Adventure() const {
    return Game::Adventures().GetAdventure<LevelsRoadAdventure>(LevelsRoadAdventure::kId);
}

peaks::LevelsManager* LevelsRoadMapLevels::LevelsManager() const {
    // Looked up anew on each call, so no pointer to a replaced adventure is kept.
    LevelsRoadAdventure* adventure = Adventure();
    return adventure ? adventure->LevelsManager.get() : nullptr;
}

void LevelsRoadMapLevels::SetState(MapLevelMarkerView& marker) {
    const peaks::LevelsManager* levels = LevelsManager();
    // Without a manager nothing counts as completed and level 1 is next. With 3 completed, 4 is
    // Active, 5 is Disabled, and 1 to 3 are Disabled and hidden.
    const int next = (levels ? levels->NumCompleted() : 0) + 1;
    const int level = marker.LevelNumber();
    // Passed levels leave the road; the ground's ticked stone under them shows instead.
    marker.SetState(level == next ? KivButtonState::Active : KivButtonState::Disabled, true);
    // Set in both directions, so a marker hidden earlier shows again if the completed count drops.
    marker.SetHidden(level < next);
}

void LevelsRoadMapLevels::OnMarkerClick(MapLevelMarkerView* marker) {
    if (!marker) return;
    LevelStartPopup::TryOpen(marker->LevelNumber(), marker->LevelNumber(), LevelsManager());
}

} // namespace peaks
