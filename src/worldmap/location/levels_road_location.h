#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

class BtnReturnPanel;
class CoinsPanel;
class LevelsManager;
class LevelsRoadAdventure;
class LevelsRoadMapLevels;
class LivesPanel;
class LocViewChestTexture;
class OptionsPanel;
class PulseEffect;
class ResLoader;
class TimerPanel;

// The road's HUD: lives, options, coins, the way back to the story map and the event's timer.
class LevelsRoadPanels : public PanelsList {
public:
    LevelsRoadPanels();
    ~LevelsRoadPanels() override;

    LivesPanel* Lives = nullptr;
    CoinsPanel* Coins = nullptr;
    BtnReturnPanel* Return = nullptr;
    TimerPanel* Timer = nullptr;
    OptionsPanel* Options = nullptr;

    // Adds the owner's method to the timer panel's change event, or takes it away.
    template <class T, class M>
    void SetTimerPanelListeners(T* owner, M method, bool subscribe) {
        if (subscribe) {
            Timer->OnChangeListeners.Add(owner, method);
        } else {
            Timer->OnChangeListeners.Remove(owner, method);
        }
    }
};

// The map of the levels-road event: the running road's world with its level markers and the chests
// of the levels not yet reached. A won level's chest pulses on the way back from the table and then
// shows its reward. The map is not dragged or zoomed, and it leaves for the first story map when
// the event is over or on the back key. When the event moves on to another road, the next entry
// builds the new road's world, markers and chests afresh.
class LevelsRoadLocation : public ThemedLocation {
public:
    LevelsRoadLocation();
    ~LevelsRoadLocation() override;

    void SetAdventure(LevelsRoadAdventure* adventure);
    // Loads the road's levels settings (when its levels manager holds none) and its world settings.
    void PreLoad(engine::Callback<void()> on_complete);
    // Marks the chest at that level marker to pulse on the next start; none when no view has it.
    void SetPulseEffect(const std::string& level_marker);

    bool CanShowLocation() const override;
    void LoadResources() override;
    std::vector<std::string> GetIdsToLoad() const override;
    void AddToScene() override;
    void Start() override;
    void Stop() override;
    void RemoveFromScene() override;
    void OnBackKeyClick() override;
    ThemedLocationPanels* Panels() override { return nullptr; }
    void InitWorld() override;
    void SetCameraPosition() override;
    bool CanShowQuestIcons() const override { return false; }

    // The road's own level progress, which the statistics read while the player is on the road.
    peaks::LevelsManager* LevelsManager() const;
    glm::vec2 CameraPosition() const;
    LevelsRoadMapLevels& Levels() { return *levels_; }
    LevelsRoadPanels& RoadPanels() { return *panels_; }
    LocViewChestTexture* PulseView() const;
    // The road's files are still loading after its icon was taken; the road comes once they are in.
    bool PreLoading() const { return pre_loader_ != nullptr; }
    const engine::OrderedMap<std::string, LocViewChestTexture*>& Chests() const { return chests_; }

    engine::Ref<LevelsRoadAdventure> Adventure;

private:
    void OnPreLoadComplete();
    // Reads the road's levels settings from the loaded text files when its levels manager holds
    // none; false when the file is not loaded yet.
    bool ReadLevelsSettings();
    void UpdateTimer();
    void ShowPulseEffect();
    void OnPulseComplete();
    void OnRewardPopupClose();
    void TryFinishAdventure();
    void DropPulseView();

    std::unique_ptr<LevelsRoadPanels> panels_;
    std::unique_ptr<LevelsRoadMapLevels> levels_;
    engine::OrderedMap<std::string, LocViewChestTexture*> chests_;
    engine::Ref<LocViewChestTexture> pulse_view_;
    std::unique_ptr<PulseEffect> pulse_;
    ResLoader* pre_loader_ = nullptr;
    engine::Callback<void()> pre_loader_callback_;
    // The world settings the world was built from; another road's file builds it again.
    std::string built_world_file_;
};

} // namespace peaks
