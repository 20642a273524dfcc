#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/event.h"
#include "locations/location.h"

namespace peaks {

class LocAreasManager;
class LocCharactersManager;
class LocSpeechesManager;
class MapIconsManager;
class MapWorld;
class Modifies;
class PanelsShadow;
class QuestCompleteEffect;
class QuestInteractiveItemEffect;
class ThemedLocationActs;
class ThemedLocationPanels;

// The base of the map locations: the two story maps and the levels road. A themed location owns
// one map world and everything that lives on it (act scripts, icons, view modifies, characters,
// areas, speech bubbles, the quest effects) and sequences its life: a load in two phases (first
// the world settings and story files, then, once the world is set up, only what the camera will
// see), a set-up that happens once per run, showing, starting, stopping and hiding, and the
// redraw of the map after story progress, plain or played through the view modifies.
class ThemedLocation : public Location {
public:
    ThemedLocation(LocationId id, std::string prefab_name, std::string music_name, std::string preload_group);
    ~ThemedLocation() override;

    void LoadResources() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void AddToScene() override;
    bool SceneBuilt() const override;
    void Start() override;
    void Stop() override;
    void RemoveFromScene() override;

    // Null for the levels road.
    virtual ThemedLocationPanels* Panels() = 0;
    virtual std::vector<std::string> GetWorldIdsToLoad() const;
    virtual void InitSettings() {}
    virtual void InitWorld();
    virtual void SetCameraPosition() {}
    virtual void ResetRenderList();
    virtual void PlayActs() { StartAfterPopups(); }
    virtual void StartAfterPopups() {}
    virtual void OnPanelsAppear() { TryShowTutorial(); }
    virtual void TryShowTutorial() {}
    virtual bool CanShowQuestIcons() const = 0;

    void SetExitCameraPosition(glm::vec2 position) { ExitCameraPosition = position; }
    void RedrawFast();
    // Locks the map, makes the render set follow the upgrades and characters, and plays the view
    // modifies that the change selects; OnRedrawCompleteListeners tells when it is over.
    void RedrawWithEffects();
    void StopRedraw();
    void ExecuteStartLocationActs(engine::Callback<void()> on_complete);
    void ShowPopupsQueueAfterPanels() { TryShowTutorial(); }
    void CheatRegoto();
    // A redraw is running: between RedrawWithEffects and its completion.
    bool Redrawing() const { return redrawing_; }

    int NumVisitsThisSession = 0;
    glm::vec2 ExitCameraPosition{0};
    std::string WorldSettingsJsonFile;

    ThemedLocationActs& Acts() { return *acts_; }
    MapWorld& World() { return *world_; }
    const MapWorld& World() const { return *world_; }
    peaks::Modifies& Modifies() { return *modifies_; }
    PanelsShadow& Shadow() { return *shadow_; }
    LocAreasManager& Areas() { return *areas_; }
    LocCharactersManager& Characters() { return *characters_; }
    LocSpeechesManager& Speeches() { return *speeches_; }
    MapIconsManager& IconsManager() { return *icons_manager_; }
    peaks::QuestCompleteEffect& QuestCompleteEffect() { return *quest_complete_effect_; }
    peaks::QuestInteractiveItemEffect& QuestInteractiveItemEffect() { return *quest_interactive_item_effect_; }
    // One of the quest effects runs: map taps wait.
    bool QuestEffectActive() const;
    MouseLocker Mouse{"ThemedLocation"};
    engine::Event<> OnRedrawCompleteListeners;
    const std::string& PreloadGroup() const { return preload_group_; }

protected:
    // Start without finishing an interrupted redraw; kinds that add to Start call it, then
    // FinishInterruptedRedraw last.
    void StartThemed();
    void FinishInterruptedRedraw();
    // What a kind adds once the location has started, before its start acts can lead on to the
    // popups due on arrival.
    virtual void OnStarted() {}

public:
    // Whether a quest effect or a cartoon holds the map: then the camera, the render set and
    // the map input are left to their acts.
    bool SceneRunning() const;

private:
    void OnWorldFilesLoaded();
    void RedrawComplete();
    std::vector<std::string> TextTableIds() const;
    void ReadTextTables();

    std::unique_ptr<ThemedLocationActs> acts_;
    std::unique_ptr<MapWorld> world_;
    std::unique_ptr<peaks::Modifies> modifies_;
    std::unique_ptr<PanelsShadow> shadow_;
    std::unique_ptr<LocAreasManager> areas_;
    std::unique_ptr<LocCharactersManager> characters_;
    std::unique_ptr<LocSpeechesManager> speeches_;
    std::unique_ptr<MapIconsManager> icons_manager_;
    std::unique_ptr<peaks::QuestCompleteEffect> quest_complete_effect_;
    std::unique_ptr<peaks::QuestInteractiveItemEffect> quest_interactive_item_effect_;
    std::string preload_group_;
    ResLoader* world_loader_ = nullptr;
    bool redrawing_ = false;
    // A redraw was cut short by Stop; the next Start finishes it.
    bool redraw_interrupted_ = false;
    // The map's own text tables that have joined the game's texts.
    std::set<std::string> texts_read_;
};

} // namespace peaks
