/*
 * Shows the season pass track as a strip of layers in one container that the player drags
 * sideways, with panels around it. Creation reads the texts, then builds the container and the
 * layers inside it; Start opens the panels, joins the listeners and starts an endless tween that
 * calls UpdateEveryFixedFrame. Pointer events turn into Delta, which moves the container during a
 * drag and fades as a glide after release. Changes in the pass only raise NeedUpdateLayers, and
 * the frame step redraws the layers when no popup or tutorial is in the way. Stop undoes what
 * Start set up.
 */
#include "locations/battlepass_location.h"

#include <algorithm>
#include <cmath>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "locations/battlepass_location_layers.h"
#include "locations/locations_manager.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/hud/battlepass_panels.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/popups/popups_manager.h"

namespace peaks {

// ---- panels ----

BattlepassLocationPanels::BattlepassLocationPanels() : PanelsList("BattlepassLocationPanels", true) {
    auto missions = std::make_unique<peaks::BattlepassMissionsPanel>();
    auto close = std::make_unique<peaks::BattlepassClosePanel>();
    auto progress = std::make_unique<peaks::BattlepassProgressPanel>();
    auto ticket = std::make_unique<peaks::BattlepassTicketPanel>();
    auto play = std::make_unique<BtnPlayPanel>(PlayPanelPrefab);
    missions->SetHidingAlign(PanelHidingAlign::Left);
    close->SetHidingAlign(PanelHidingAlign::Right);
    progress->SetHidingAlign(PanelHidingAlign::Top);
    ticket->SetHidingAlign(PanelHidingAlign::Left);
    play->SetHidingAlign(PanelHidingAlign::Right);
    // The locals are empty once moved into the list, so the hiding sides are set before this, and
    // the fields keep the pointers that Add returns.
    Missions = Add(std::move(missions));
    Close = Add(std::move(close));
    Progress = Add(std::move(progress));
    Ticket = Add(std::move(ticket));
    BtnPlay = Add(std::move(play));
    // Either animation's end releases the back key, which AppearPanels and DisappearPanels lock;
    // without both listeners the key would stay locked after one of them.
    OnAppearCompleteListeners.Add(this, &BattlepassLocationPanels::UnlockEscape);
    OnDisappearCompleteListeners.Add(this, &BattlepassLocationPanels::UnlockEscape);
}

BattlepassLocationPanels::~BattlepassLocationPanels() = default;

void BattlepassLocationPanels::AppearPanels() {
    PanelsList::AppearPanels();
    Game::Keys().Lock(KeysManager::kBackKey);
}

void BattlepassLocationPanels::DisappearPanels(float duration) {
    PanelsList::DisappearPanels(duration);
    Game::Keys().Lock(KeysManager::kBackKey);
}

void BattlepassLocationPanels::UnlockEscape() {
    Game::Keys().Unlock(KeysManager::kBackKey);
}

// ---- location ----

namespace {
// Gives null when the pass adventure is not registered or has no settings, so callers check before
// building anything from it.
const BattlepassAdventureSettings* PassSettings() {
    AdventuresManager& adventures = Game::Adventures();
    if (!adventures.HasAdventure(BattlepassAdventure::kId)) return nullptr;
    const auto* pass = adventures.GetAdventure<BattlepassAdventure>(BattlepassAdventure::kId);
    return pass ? pass->Settings.get() : nullptr;
}
} // namespace

BattlepassLocation::BattlepassLocation()
    : Location(LocationId::Battlepass, TemplateName, Music), panels_(std::make_unique<BattlepassLocationPanels>()) {}

BattlepassLocation::~BattlepassLocation() {
    // The tween goes first because its frame callback runs on this object. The listeners are
    // removed here as well as in Stop, so none is left pointing at a destroyed location.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (Game::Built()) {
        DisableMouse();
        Game::Battlepass().OnChangeListeners.Remove(this, &BattlepassLocation::BattlepassChanged);
        Game::Mouse().OnMouseMoveListeners.Remove(this, &BattlepassLocation::ScratchOff);
    }
}

std::vector<std::string> BattlepassLocation::GetIdsToLoad() const {
    std::vector<std::string> ids = Location::GetIdsToLoad();
    if (const BattlepassAdventureSettings* settings = PassSettings()) {
        for (const Layer& layer : settings->GetLayers()) {
            for (const std::string& prefab : layer.Prefabs) ids.push_back(prefab);
        }
        if (!settings->GetLayersContainer().empty()) ids.push_back(settings->GetLayersContainer());
    }
    for (std::string& id : panels_->GetIdsToLoad()) ids.push_back(std::move(id));
    for (std::string& id : Game::Battlepass().GetIconsNames()) ids.push_back(std::move(id));
    // The pictures of every reward on the track.
    for (const DailyMissionReward* reward : Game::Battlepass().GetRewards()) {
        if (!reward->Reward) continue;
        for (const auto& item : reward->Reward->GetItems()) {
            std::string icon = item->GetIconTexture();
            // Many rewards can share a picture, so an icon already in the list is not added twice.
            if (!icon.empty() && std::find(ids.begin(), ids.end(), icon) == ids.end()) ids.push_back(std::move(icon));
        }
    }
    ids.emplace_back(TextsFile);
    ids.emplace_back(CheckSprite);
    return ids;
}

void BattlepassLocation::AddToScene() {
    Location::AddToScene();
    panels_->SetAutoHideByPopups(true);
    if (container_) container_->FitScreen();
    for (const auto& layer : layers_) layer->Update(false);
    // The move comes after the layers' update, so it uses the vehicle's padding as that update
    // left it.
    MoveToVehicle(0);
}

void BattlepassLocation::CreateGameObject() {
    // The texts are read before the objects are created, so captions made along with them can
    // already find their lines.
    ReadTexts();
    Location::CreateGameObject();
    engine::Node* node = GameObject();
    const BattlepassAdventureSettings* settings = PassSettings();
    if (!node || !settings) return;
    // The container must exist before the layers: they are created under its node, and the vehicle
    // layer is also given that node directly.
    container_ = std::make_unique<BattlepassLocationLayersContainer>(settings->GetLayersContainer(), node);
    engine::Node* parent = container_->GameObject();
    for (const Layer& layer : settings->GetLayers()) AddLayer(layer, parent);
    // A drag must not start under the missions popup, so the mouse listeners are dropped while it
    // is open and come back when it closes.
    panels_->Missions->OnPopupOpenListeners.Add(this, &BattlepassLocation::DisableMouse);
    panels_->Missions->OnPopupCloseListeners.Add(this, &BattlepassLocation::EnableMouse);
    for (const auto& layer : layers_) {
        // The first layer of exactly this type sets the track's width; a derived class would not
        // match. The position is then set again from the container's own X.
        if (typeid(*layer) == typeid(BattlepassLocationLayerTiles)) {
            container_->Width = layer->GetWidth();
            break;
        }
    }
    container_->SetLocalPositionX(container_->X());
}

// The track's and the panels' captions join the game's texts once they are loaded.
void BattlepassLocation::ReadTexts() {
    if (!Res::TextFiles().Has(TextsFile)) return;
    try {
        // Creating the location again reads the same file into the same texts; catching the
        // duplicate lets it open anyway.
        Game::Texts().Read(*Res::TextFiles().Find(TextsFile));
    } catch (const DuplicateTextId&) {
    }
}

void BattlepassLocation::CaptionPlaySign() {
    // A missing button, child or text component leaves the sign as it is. Start calls this after
    // opening the panels, when the button's node can be there.
    engine::Node* sign = panels_->BtnPlay ? panels_->BtnPlay->GameObject() : nullptr;
    engine::Node* caption = sign ? sign->Find(PlayCaptionChild) : nullptr;
    auto* label = caption ? caption->GetComponent<engine::Text>() : nullptr;
    if (label) label->SetText(Game::Texts().Get(PlayCaptionText));
}

void BattlepassLocation::AddLayer(const Layer& layer, engine::Node* parent) {
    std::unique_ptr<BattlepassLocationLayer> made;
    switch (layer.Type) {
        case LayerType::BackgroundTiles: made = std::make_unique<BattlepassLocationLayerTiles>(layer, parent); break;
        case LayerType::Rewards: made = std::make_unique<BattlepassLocationLayerRewards>(layer, parent); break;
        case LayerType::Markers: made = std::make_unique<BattlepassLocationLayerMarkers>(layer, parent); break;
        case LayerType::DecorationMultiple:
            made = std::make_unique<BattlepassLocationLayerDecorationsMultiple>(layer, parent);
            break;
        case LayerType::DecorationSingle:
            made = std::make_unique<BattlepassLocationLayerDecorationsSingle>(layer, parent);
            break;
        case LayerType::Vehicle: {
            const BattlepassAdventureSettings* settings = PassSettings();
            // The vehicle gets two callbacks into this location: one to limit a position to the
            // track, the other to bring the track along as it moves. Without settings its velocity
            // is 0.
            made = std::make_unique<BattlepassLocationLayerVehicle>(
                layer, parent, settings ? settings->GetVelocity() : 0.0f,
                container_ ? container_->GameObject() : nullptr,
                BattlepassLocationLayerVehicle::Clamp{this, &BattlepassLocation::Clamp},
                BattlepassLocationLayerVehicle::MoveTo{this, &BattlepassLocation::MoveToVehicle});
            break;
        }
        case LayerType::FinalReward: made = std::make_unique<BattlepassLocationLayerFinalRewards>(layer, parent); break;
        // Returning here keeps a null layer out of layers_, whose entries are used without a
        // check.
        default: engine::log::Warn("Season pass track: layer kind {} skipped", static_cast<int>(layer.Type)); return;
    }
    layers_.push_back(std::move(made));
}

float BattlepassLocation::Clamp(float x) const {
    return container_ ? container_->ClampPosition(x) : x;
}

BattlepassLocationLayerVehicle* BattlepassLocation::VehicleLayer() const {
    for (const auto& layer : layers_) {
        // The exact type match is what makes the static_cast below valid.
        if (typeid(*layer) == typeid(BattlepassLocationLayerVehicle))
            return static_cast<BattlepassLocationLayerVehicle*>(layer.get());
    }
    return nullptr;
}

void BattlepassLocation::MoveToVehicle(float offset) {
    const BattlepassLocationLayerVehicle* vehicle = VehicleLayer();
    if (!vehicle || !container_) return;
    // The container moves opposite to the vehicle: a padding of 10 and a half width of 1 put it at
    // -11, and an offset of 2 at -9.
    container_->SetLocalPositionX(-(vehicle->LeftPadding + vehicle->PrefabHalfWidth - offset));
}

void BattlepassLocation::Start() {
    Location::Start();
    panels_->OpenUnderPopups();
    CaptionPlaySign();
    BattlepassChanged();
    // BattlepassChanged has just raised the flag along with filling the progress panel; lowering
    // it leaves the layers alone until a later change.
    NeedUpdateLayers = false;
    BattlepassManager& manager = Game::Battlepass();
    manager.MakeRewardsShown();
    // When the missions popup opens here, the mouse stays off until its close listener turns it
    // on. Otherwise dragging is allowed at once.
    if (Game::Tutorial().IsShowed(TutorialId::BattlepassReward) && manager.HaveSmthToShow()) {
        panels_->Missions->OpenPopup();
    } else {
        EnableMouse();
        manager.ShowTutorialReward();
    }
    if (!tween_) tween_ = KivTween::Create();
    tween_ = KivTween::Reset(tween_, {this, &BattlepassLocation::OnTweenComplete});
    // This tween has no end of its own; it drives the glide and the delayed layer updates until
    // Stop kills it.
    tween_->DoInfin({this, [this] { UpdateEveryFixedFrame(); }});
    // The flag keeps a second Start without a Stop from adding the same listeners twice.
    if (!listening_) {
        manager.OnChangeListeners.Add(this, &BattlepassLocation::BattlepassChanged);
        Game::Mouse().OnMouseMoveListeners.Add(this, &BattlepassLocation::ScratchOff);
        listening_ = true;
    }
}

void BattlepassLocation::OnTweenComplete() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void BattlepassLocation::Stop() {
    Location::Stop();
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    DisableMouse();
    if (listening_) {
        Game::Battlepass().OnChangeListeners.Remove(this, &BattlepassLocation::BattlepassChanged);
        Game::Mouse().OnMouseMoveListeners.Remove(this, &BattlepassLocation::ScratchOff);
        listening_ = false;
    }
}

void BattlepassLocation::RemoveFromScene() {
    Location::RemoveFromScene();
    // After a Stop this does nothing, as DisableMouse returns at once when the mouse is already
    // off.
    DisableMouse();
    panels_->CloseFast();
}

void BattlepassLocation::OnBackKeyClick() {
    Location::OnBackKeyClick();
    Game::Locations().Goto(LocationId::Au18);
}

void BattlepassLocation::BattlepassChanged() {
    NeedUpdateLayers = true;
    const auto [prev, points, next, passed] = Game::Battlepass().GetStatusBarValues();
    const int32_t done = points - prev;
    const int32_t length = next - prev;
    // With 100 as the previous threshold, 130 points, 150 as the next and 2 passed, the bar is 30
    // / 50 = 0.6 full, the level shown is 3 and the caption reads 30/50. Equal thresholds would
    // divide by zero, so the bar is then shown full.
    const float fill = length != 0 ? static_cast<float>(done) / static_cast<float>(length) : 1.0f;
    if (BattlepassProgressPanel* panel = panels_->Progress)
        panel->SetProgress(fill, passed + 1, std::to_string(done) + "/" + std::to_string(length), 0);
}

void BattlepassLocation::EnableMouse() {
    if (mouse_enabled_) return;
    mouse_enabled_ = true;
    Game::Mouse().OnMouseDownListeners.Add(this, &BattlepassLocation::MouseDown);
    Game::Mouse().OnMouseUpListeners.Add(this, &BattlepassLocation::MouseUp);
}

void BattlepassLocation::DisableMouse() {
    if (!mouse_enabled_) return;
    mouse_enabled_ = false;
    // With the listener gone the release will not be heard, so the press is ended here; otherwise
    // the next pointer move would still drag the track and the glide would stay blocked.
    IsMouseDown = false;
    Game::Mouse().OnMouseDownListeners.Remove(this, &BattlepassLocation::MouseDown);
    Game::Mouse().OnMouseUpListeners.Remove(this, &BattlepassLocation::MouseUp);
}

float BattlepassLocation::PointerX(glm::vec2 screen) const {
    engine::Camera* camera = Game::Interfaces().Camera();
    // Without a camera, 100 screen pixels count as one unit: 250 gives 2.5.
    if (!camera) return screen.x / 100.0f;
    return camera->ScreenToWorldPoint({screen.x, 0.0f, engine::Camera::kFieldDistance}).x;
}

void BattlepassLocation::MouseDown(glm::vec2 position) {
    IsMouseDown = true;
    // The press sets the starting point, so the first move is measured from here and not from
    // where the last drag ended.
    LastX = PointerX(position);
}

void BattlepassLocation::MouseUp(glm::vec2) {
    // Delta keeps the last step of the drag, and the frame step turns it into the glide.
    IsMouseDown = false;
}

void BattlepassLocation::ScratchOff(glm::vec2 position) {
    if (!IsMouseDown) return;
    const float x = PointerX(position);
    // A pointer going left from 5 to 4 gives a Delta of 1, and going right gives a negative one.
    Delta = LastX - x;
    // This is updated even when Move refuses to act, so the track does not jump by the missed
    // distance once it may move again.
    LastX = x;
    Move();
}

void BattlepassLocation::Move() {
    // Drag and glide both pass through here, so an open popup, a locked mouse or a running
    // tutorial holds the track still for either.
    if (Game::Popups().CountOpened() > 0 || Game::Mouse().Locked() || Game::Tutorial().Active()) return;
    if (container_) container_->Move(Delta);
}

void BattlepassLocation::UpdateEveryFixedFrame() {
    if (container_) container_->FitScreen();
    // The flag stays raised while a popup or tutorial is up, so the change is drawn on a later
    // frame and not lost.
    if (NeedUpdateLayers && Game::Popups().CountOpened() <= 0 && !Game::Tutorial().Active()) {
        NeedUpdateLayers = false;
        for (const auto& layer : layers_) layer->Update(true);
    }
    // While the pointer is held only ScratchOff moves the track; gliding as well would apply the
    // same Delta again.
    if (IsMouseDown) return;
    // Division alone never brings Delta to zero, so a small enough step ends the glide.
    if (std::abs(Delta) <= MinDelta) {
        Delta = 0;
        return;
    }
    // Longer frames slow the glide more: when damping times frame time is 0.25, a Delta of 1
    // becomes 0.8. It fades even while Move is held back, so little or no glide is left after a
    // long popup.
    Delta = Delta / (1.0f + GlideDamping * engine::FrameTime::Delta());
    Move();
}

} // namespace peaks
