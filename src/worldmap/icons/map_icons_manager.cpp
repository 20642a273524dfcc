/*
 * Keeps the icons of one location in step with the game's state. AddToScene records the icon
 * places and attaches the shared canvas; Start then subscribes and runs the first UpdateIcons.
 * Each later change of popups, quests or preloaded content runs UpdateIcons again, which first
 * lets the two collections create or free icons and then gives every icon its scale, state and
 * visibility. Zooming takes a shorter path that changes the scale alone.
 */
#include "worldmap/icons/map_icons_manager.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/startup/extended_resources.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "quests/quest_effects.h"
#include "quests/quests_manager.h"
#include "scripted/dialogues_manager.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/icons/map_icon.h"
#include "worldmap/icons/quest_map_icon.h"
#include "worldmap/icons/start_adventure_map_icon.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_layer.h"

namespace peaks {

namespace {

// One reference for all managers. It does not keep the canvas alive: Peek gives null once the node
// is gone, and the next AddToScene finds or makes another.
engine::Ref<engine::Node>& SharedCanvas() {
    static engine::Ref<engine::Node> canvas;
    return canvas;
}

} // namespace

// Takes a snapshot of the positions, so a view moved afterwards does not move its icon's place
// until the next fill.
void MapIconsViewDataCollection::FillData(ThemedLocation& location) {
    IconsPlacesData.Clear();
    for (LocView* view : location.World().AllViews()) {
        if (view->Type() != LocViewType::QuestIcon) continue;
        IconsPlacesData.Set(view->Id(), {view->Position().x, view->Position().y});
    }
}

glm::vec2 MapIconsViewDataCollection::TryGetOrDefault(const std::string& view_id, glm::vec2 fallback) const {
    const glm::vec2* place = IconsPlacesData.Find(view_id);
    return place ? *place : fallback;
}

MapIconsManager::MapIconsManager(ThemedLocation& owner)
    : owner_(owner),
      quest_icons_collection_(std::make_unique<QuestIconsCollection>()),
      start_adventure_icons_collection_(std::make_unique<StartAdventureIconsCollection>()) {}

// Does nothing after Stop. If the manager is still listening, the owner's world must still exist,
// because its zoom is reached through it.
MapIconsManager::~MapIconsManager() {
    SetListeners(false);
}

engine::Node* MapIconsManager::CurrentIconsCanvas() {
    return SharedCanvas().Peek();
}

// The icons belong to the location that owns this manager, not to whichever story map the
// location manager calls current: on the levels road that is still the story map, whose icons
// must not show there.
void MapIconsManager::AddToScene(engine::Node* parent) {
    location_ = &owner_;
    view_data_collection_.FillData(owner_);
    engine::Node* canvas = SharedCanvas().Peek();
    if (canvas) {
        canvas->SetParent(parent, false);
    } else {
        canvas = parent->Find(CanvasPrefabName);
        if (!canvas) canvas = Res::Prefabs().Instantiate(CanvasPrefabName, parent);
        // Last resort when the prefab gives nothing: a bare node, which is why the Canvas
        // component is checked for below.
        if (!canvas) canvas = parent->CreateChild(CanvasPrefabName);
        SharedCanvas() = canvas;
    }
    icons_canvas_ = canvas;
    // The icons stand in the map world: only the map camera, which draws the map's layer alone,
    // places them where the map is and lets a tap reach them.
    canvas->SetLayer(LocViewLayer(), true);
    if (auto* component = canvas->GetComponent<engine::Canvas>())
        component->SetWorldCamera(owner_.World().Camera().SceneCamera());
}

// The flag is set before UpdateIcons because CanShowIcons refuses while it is false. A second
// Start does nothing.
void MapIconsManager::Start() {
    if (is_started_) return;
    is_started_ = true;
    SetListeners(true);
    UpdateIcons();
}

void MapIconsManager::Stop() {
    if (!is_started_) return;
    is_started_ = false;
    SetListeners(false);
    // With the flag already cleared, this pass hides the icons instead of showing them. They stay
    // in their collections.
    UpdateIcons();
}

void MapIconsManager::SetListeners(bool value) {
    // Keeps adding and removing in pairs, so repeated calls cannot subscribe twice.
    if (value == is_listening_) return;
    is_listening_ = value;
    LocZoom& zoom = owner_.World().Zoom();
    if (value) {
        zoom.OnZoomChangeListeners.Add(this, &MapIconsManager::OnMapZoomed);
        if (Game::Built()) {
            Game::Popups().OnChangeListeners.Add(this, &MapIconsManager::UpdateIcons);
            Game::DownloadContent().OnChangePreloaded.Add(this, &MapIconsManager::UpdateIcons);
            Game::Quests().OnChangeListeners.Add(this, &MapIconsManager::UpdateIcons);
        }
    } else {
        zoom.OnZoomChangeListeners.Remove(this, &MapIconsManager::OnMapZoomed);
        if (Game::Built()) {
            Game::Popups().OnChangeListeners.Remove(this, &MapIconsManager::UpdateIcons);
            Game::DownloadContent().OnChangePreloaded.Remove(this, &MapIconsManager::UpdateIcons);
            Game::Quests().OnChangeListeners.Remove(this, &MapIconsManager::UpdateIcons);
        }
    }
}

// Creation comes first so that new icons get their scale and their Show in the same pass. Before
// AddToScene there is no location or canvas, and no icon is created.
void MapIconsManager::UpdateIcons() {
    engine::Node* canvas = icons_canvas_.Peek();
    if (location_ && canvas) {
        quest_icons_collection_->CreateOrFreeIcons(*location_, canvas, view_data_collection_);
        start_adventure_icons_collection_->CreateOrFreeIcons(*location_, canvas);
    }
    const bool show = CanShowIcons();
    const float scale = GetIconsScale();
    for (MapIcon* icon : GetAllIcons()) {
        // Set before Show, so an icon that is about to appear grows straight to the right size.
        if (icon->Scale() != scale) icon->SetScale(scale);
        icon->UpdateState();
        if (show)
            icon->Show();
        else
            icon->Hide();
    }
}

// The two lock flags are only read here. Setting one does not refresh the icons by itself; it
// takes effect at the next UpdateIcons.
bool MapIconsManager::CanShowIcons() const {
    if (!is_started_ || IconsLocByAct || IconsLocByBuyQuestEffect) return false;
    if (Game::Built() && Game::Popups().CountOpened() != 0) return false;
    if (Game::Built() && Game::Dialogues().IsActive) return false;
    return !owner_.QuestCompleteEffect().Active();
}

// The pointers belong to the collections and may dangle after the next CreateOrFreeIcons, so do
// not store the list.
std::vector<MapIcon*> MapIconsManager::GetAllIcons() const {
    std::vector<MapIcon*> icons = start_adventure_icons_collection_->GetAll();
    for (MapIcon* icon : quest_icons_collection_->GetAll()) icons.push_back(icon);
    return icons;
}

QuestMapIcon* MapIconsManager::GetQuestIcon(const QuestSettings& quest) const {
    for (MapIcon* icon : quest_icons_collection_->GetAll()) {
        auto* quest_icon = static_cast<QuestMapIcon*>(icon);
        // Compares addresses, not ids: a copy of the settings finds nothing.
        if (&quest_icon->QuestSettings() == &quest) return quest_icon;
    }
    return nullptr;
}

// An orthographic size of 3.25 gives 1 and 6.5 gives 2: when the camera sees twice as much, icons
// double in the world and so look the same on screen.
float MapIconsManager::GetIconsScale() const {
    return owner_.World().Camera().GetOrthographicSize() / CameraToScale;
}

void MapIconsManager::OnMapZoomed() {
    const float scale = GetIconsScale();
    for (MapIcon* icon : GetAllIcons())
        if (icon->Scale() != scale) icon->SetScale(scale);
}

} // namespace peaks
