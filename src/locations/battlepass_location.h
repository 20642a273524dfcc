#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "locations/location.h"
#include "ui/panels/panels_list.h"

namespace peaks {

class BattlepassClosePanel;
class BattlepassLocationLayer;
class BattlepassLocationLayersContainer;
class BattlepassLocationLayerVehicle;
class BattlepassMissionsPanel;
class BattlepassProgressPanel;
class BattlepassTicketPanel;
class BtnPlayPanel;
class KivTween;
struct Layer;

// The season pass's HUD: missions, the way back, the progress, the golden ticket and play. The
// back key waits while they slide.
class BattlepassLocationPanels : public PanelsList {
public:
    static constexpr const char* PlayPanelPrefab = "BtnPlayBattlepassPanel";

    BattlepassLocationPanels();
    ~BattlepassLocationPanels() override;

    BattlepassMissionsPanel* Missions = nullptr;
    BattlepassClosePanel* Close = nullptr;
    BattlepassProgressPanel* Progress = nullptr;
    BattlepassTicketPanel* Ticket = nullptr;
    BtnPlayPanel* BtnPlay = nullptr;

protected:
    void AppearPanels() override;
    void DisappearPanels(float duration) override;

private:
    void UnlockEscape();
};

// The season pass's screen: a long track dragged left and right, with the car at the player's
// step, the reward tiles of both tracks, the milestones and the final reward, under the pass's
// panels. The track is built once, on the first visit, from the pass adventure's layers.
class BattlepassLocation : public Location {
public:
    static constexpr const char* TemplateName = "BattlepassLocation";
    static constexpr const char* Music = "au18_music_solitaire";
    static constexpr const char* CheckSprite = "btn_check";
    static constexpr const char* TextsFile = "battlepass_location_texts";
    // The play button stands on the season's own sign, whose caption says what a level brings.
    static constexpr const char* PlayCaptionChild = "Caption";
    static constexpr const char* PlayCaptionText = "Battlepass_BtnPlay_Caption";
    // The glide loses this share of its speed per second, and stops below the minimum step.
    static constexpr float GlideDamping = 5.0f;
    static constexpr float MinDelta = 0.01f;

    BattlepassLocation();
    ~BattlepassLocation() override;

    std::vector<std::string> GetIdsToLoad() const override;
    void AddToScene() override;
    void CreateGameObject() override;
    void Start() override;
    void Stop() override;
    void RemoveFromScene() override;
    void OnBackKeyClick() override;

    void AddLayer(const Layer& layer, engine::Node* parent);
    void MoveToVehicle(float offset);
    void BattlepassChanged();
    void EnableMouse();
    void DisableMouse();
    void MouseDown(glm::vec2 position);
    void MouseUp(glm::vec2 position);
    void ScratchOff(glm::vec2 position);
    void Move();
    void UpdateEveryFixedFrame();

    BattlepassLocationPanels& Panels() { return *panels_; }
    const std::vector<std::unique_ptr<BattlepassLocationLayer>>& Layers() const { return layers_; }
    BattlepassLocationLayersContainer* LayersContainer() const { return container_.get(); }
    BattlepassLocationLayerVehicle* VehicleLayer() const;

    float LastX = 0;
    float Delta = 0;
    bool IsMouseDown = false;
    bool NeedUpdateLayers = false;

private:
    float PointerX(glm::vec2 screen) const;
    float Clamp(float x) const;
    void ReadTexts();
    void CaptionPlaySign();
    void OnTweenComplete();

    std::unique_ptr<BattlepassLocationPanels> panels_;
    std::vector<std::unique_ptr<BattlepassLocationLayer>> layers_;
    std::unique_ptr<BattlepassLocationLayersContainer> container_;
    KivTween* tween_ = nullptr;
    bool mouse_enabled_ = false;
    bool listening_ = false;
};

} // namespace peaks
