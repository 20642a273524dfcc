#include "worldmap/location/themed_location.h"

#include <algorithm>
#include <exception>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "locations/distributor.h"
#include "locations/locations_manager.h"
#include "quests/quest_effects.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/acts/interface_acts.h"
#include "scripted/characters_emotions.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/panels_list.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/characters/loc_areas_manager.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/icons/loc_speeches_manager.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/modifies.h"
#include "worldmap/location/themed_location_acts.h"
#include "worldmap/location/themed_location_panels.h"
#include "worldmap/views/loc_view_layer.h"

namespace peaks {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

engine::Camera* InterfaceCamera() {
    return Game::Interfaces().Camera();
}

} // namespace

ThemedLocation::ThemedLocation(LocationId id, std::string prefab_name, std::string music_name,
                               std::string preload_group)
    : Location(id, std::move(prefab_name), std::move(music_name)),
      acts_(std::make_unique<ThemedLocationActs>()),
      world_(std::make_unique<MapWorld>()),
      modifies_(std::make_unique<peaks::Modifies>()),
      shadow_(std::make_unique<PanelsShadow>()),
      areas_(std::make_unique<LocAreasManager>()),
      characters_(std::make_unique<LocCharactersManager>()),
      speeches_(std::make_unique<LocSpeechesManager>()),
      icons_manager_(std::make_unique<MapIconsManager>(*this)),
      quest_complete_effect_(std::make_unique<peaks::QuestCompleteEffect>()),
      quest_interactive_item_effect_(std::make_unique<peaks::QuestInteractiveItemEffect>()),
      preload_group_(std::move(preload_group)) {
    quest_complete_effect_->Init(*this);
}

ThemedLocation::~ThemedLocation() {
    if (world_loader_) world_loader_->Kill();
    modifies_->Stop();
}

bool ThemedLocation::QuestEffectActive() const {
    return quest_complete_effect_->Active() || quest_interactive_item_effect_->Active();
}

bool ThemedLocation::SceneRunning() const {
    return quest_complete_effect_->Active() || ActShowMult::Active();
}

std::vector<std::string> ThemedLocation::GetWorldIdsToLoad() const {
    return {WorldSettingsJsonFile};
}

void ThemedLocation::LoadResources() {
    // First the world settings and story files, so that the world can be set up and tell which
    // of its views the camera will see; only then the rest.
    if (world_loader_) world_loader_->Kill();
    world_loader_ = ResLoader::Create();
    world_loader_->Add(GetWorldIdsToLoad());
    world_loader_->Load({this, &ThemedLocation::OnWorldFilesLoaded}, nullptr);
}

void ThemedLocation::OnWorldFilesLoaded() {
    ResLoader* loader = world_loader_;
    world_loader_ = nullptr;
    loader->Kill();
    if (!world_->Inited()) {
        // A map whose settings are missing (the lookup says so) or broken is reported and shows an
        // empty world, rather than leaving the location switch waiting with the input locked.
        if (const std::string* text = Res::TextFiles().Find(WorldSettingsJsonFile)) {
            try {
                world_->Init(*text);
            } catch (const std::exception& error) {
                engine::log::Error("The world settings {} of {} do not read: {}", WorldSettingsJsonFile,
                                   LocationName(Id()), error.what());
            }
        }
        InitSettings();
        InitWorld();
    }
    Location::LoadResources();
}

std::vector<std::string> ThemedLocation::GetIdsToLoad() const {
    std::vector<std::string> ids = Location::GetIdsToLoad();
    for (std::string& id : world_->GetIdsToLoad()) ids.push_back(std::move(id));
    for (std::string& id : CharactersEmotions::GetIdsToLoad(Id())) ids.push_back(std::move(id));
    ids.emplace_back("SpriteRenderer");
    ids.emplace_back(MapWorld::PrefabName);
    ids.push_back(Lower(LocationName(Id())) + "_tutorials");
    for (std::string& id : TextTableIds()) ids.push_back(std::move(id));
    for (std::string& id : icons_manager_->GetIdsToLoad()) ids.push_back(std::move(id));
    return ids;
}

std::vector<std::string> ThemedLocation::TextTableIds() const {
    const std::string prefix = Lower(LocationName(Id()));
    return {prefix + "_tutorials_texts", prefix + "_quests_texts", prefix + "_speeches_texts",
            prefix + "_dialogue_texts"};
}

// The map's text tables join the game's texts once they are in; until then its chatter, quests
// and tutorials would speak empty words. The start-up may have read one already, and the texts
// manager keeps every id for good, so such a table ends at its first id.
void ThemedLocation::ReadTextTables() {
    for (const std::string& id : TextTableIds()) {
        if (texts_read_.count(id) || !Res::TextFiles().Has(id)) continue;
        texts_read_.insert(id);
        try {
            Game::Texts().Read(*Res::TextFiles().Find(id));
        } catch (const DuplicateTextId&) {
        } catch (const std::exception& error) {
            engine::log::Error("{}: bad text table {}: {}", LocationName(Id()), id, error.what());
        }
    }
}

void ThemedLocation::InitWorld() {
    characters_->Init(*world_);
    modifies_->Init(*world_);
    areas_->Init(*world_);
    speeches_->Init(*world_);
    acts_->Init(*world_);
    // A running quest effect or cartoon places the camera and sets the render set itself.
    if (SceneRunning()) return;
    SetCameraPosition();
    ResetRenderList();
}

void ThemedLocation::AddToScene() {
    Location::AddToScene();
    ReadTextTables();
    ++NumVisitsThisSession;
    // The map camera paints the picture; the interface camera only draws the HUD over it.
    if (engine::Camera* camera = InterfaceCamera()) {
        camera->SetClearMode(engine::Camera::Clear::DepthOnly);
        camera->SetCullingMask(camera->CullingMask() & ~(1u << LocViewLayer()));
    }
    engine::Node* parent = GameObject();
    shadow_->Show(parent);
    // The map's views come up over the next frames, behind the switch effect.
    world_->PaceArrival();
    world_->Show(parent);
    characters_->Show();
    icons_manager_->AddToScene(parent);
    RedrawFast();
}

bool ThemedLocation::SceneBuilt() const {
    return !world_->Arriving();
}

void ThemedLocation::Start() {
    StartThemed();
    FinishInterruptedRedraw();
}

void ThemedLocation::StartThemed() {
    const bool scene_running = SceneRunning();
    Location::Start();
    if (scene_running) {
        // The running effect goes on and unlocks the map with its own acts.
        world_->Start();
        world_->SetInputLockByActs(true);
        speeches_->Start();
        characters_->Start();
        acts_->Start();
        icons_manager_->Start();
        OnStarted();
        return;
    }
    Game::Quests().StartNew(Id());
    world_->Start();
    speeches_->Start();
    characters_->Start();
    acts_->Start();
    icons_manager_->Start();
    OnStarted();
    ExecuteStartLocationActs({this, &ThemedLocation::PlayActs});
}

void ThemedLocation::FinishInterruptedRedraw() {
    if (!redraw_interrupted_) return;
    redraw_interrupted_ = false;
    OnRedrawCompleteListeners.Invoke();
}

void ThemedLocation::Stop() {
    Location::Stop();
    if (redrawing_) {
        // Leaving in the middle of a progress redraw: the map must not stay locked, and whoever
        // waits for the redraw hears of it when the location starts again.
        modifies_->Stop();
        redrawing_ = false;
        redraw_interrupted_ = true;
        Mouse.Unlock();
    } else {
        modifies_->Stop();
    }
    characters_->Stop();
    characters_->Hide();
    acts_->Stop();
    world_->Stop();
    speeches_->Stop();
    if (ThemedLocationPanels* panels = Panels()) panels->SetAutoHideByPopups(false);
    Game::Distributor().Stop();
    icons_manager_->Stop();
}

void ThemedLocation::RemoveFromScene() {
    Location::RemoveFromScene();
    const glm::vec3 position = world_->Camera().GetPosition();
    ExitCameraPosition = {position.x, position.y};
    world_->Hide();
    if (engine::Camera* camera = InterfaceCamera()) {
        camera->SetCullingMask(camera->CullingMask() | (1u << LocViewLayer()));
    }
}

void ThemedLocation::ResetRenderList() {
    world_->ResetRenderedViews();
}

void ThemedLocation::RedrawFast() {
    ResetRenderList();
    world_->Redraw();
}

void ThemedLocation::RedrawWithEffects() {
    Mouse.Lock();
    redrawing_ = true;
    const std::vector<std::string> previous = world_->GetRenderingViewsIds();
    std::vector<std::string> next = Game::Upgrades().GetViews(Id());
    for (std::string& id : characters_->GetRenderedViews()) next.push_back(std::move(id));
    if (Id() == LocationId::Au18) {
        for (std::string& id : characters_->GetRenderedViewsLegacy()) next.push_back(std::move(id));
    }
    world_->ResetRenderedViews(next);
    modifies_->Prepare(previous, next);
    if (modifies_->CanBeStarted()) {
        modifies_->Start(*world_, {this, &ThemedLocation::RedrawComplete});
        return;
    }
    world_->Redraw();
    RedrawComplete();
}

void ThemedLocation::RedrawComplete() {
    redrawing_ = false;
    Mouse.Unlock();
    OnRedrawCompleteListeners.Invoke();
}

void ThemedLocation::StopRedraw() {
    modifies_->Stop();
}

void ThemedLocation::ExecuteStartLocationActs(engine::Callback<void()> on_complete) {
    acts_->ActsDictionary::Start("OnStartLocation", std::move(on_complete));
}

void ThemedLocation::CheatRegoto() {
    NumVisitsThisSession = 0;
    Game::Locations().Goto(this);
}

} // namespace peaks
