/*
 * Runs the road map from loading its files to leaving for Au18. PreLoad brings in the settings,
 * LoadResources discards a world built from another file, and InitWorld ties each chest to a level
 * and a reward. pulse_view_ carries a marked chest from SetPulseEffect to Start and decides the
 * path there: with it come the effect, the reward popup and then TryFinishAdventure, without it
 * that check runs at once. The adventure reference can be empty, so the methods check it before
 * use.
 */
#include "worldmap/location/levels_road_location.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "economy/levels_manager.h"
#include "events/adventures_manager.h"
#include "events/challenges_manager.h"
#include "events/levels_road_adventure.h"
#include "locations/locations_manager.h"
#include "popups/events/levels_road_reward_popup.h"
#include "ui/effects/code_effects.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/panels/hud/counter_panels.h"
#include "worldmap/camera/loc_drag.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/location/map_levels.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view_texture.h"

namespace peaks {

// ---- panels ----

namespace {
constexpr float ReturnWidth = 150.0f;
} // namespace

LevelsRoadPanels::LevelsRoadPanels() : PanelsList("LevelsRoadPanels", false) {
    auto lives = std::make_unique<LivesPanel>();
    auto options = std::make_unique<OptionsPanel>();
    auto coins = std::make_unique<CoinsPanel>(CoinsPanelPrefabName::TopLeft, true, true);
    auto back = std::make_unique<BtnReturnPanel>();
    auto timer = std::make_unique<TimerPanel>();
    lives->SetHidingAlign(PanelHidingAlign::Top);
    coins->SetHidingAlign(PanelHidingAlign::Top);
    timer->SetHidingAlign(PanelHidingAlign::Top);
    // The way back stands in the top-left corner; lives and coins line up beside it.
    lives->SetShowedPositionOffset({ReturnWidth, 0.0f, 0.0f});
    // Coins end up at x 295 + 150 = 445, while lives stand at 150.
    coins->SetShowedPositionOffset({295.0f + ReturnWidth, 0.0f, 0.0f});
    // Ownership moves into the list and the locals are empty from here on, so the panels had to be
    // set up beforehand. The public fields are plain pointers to what the list owns.
    Lives = Add(std::move(lives));
    Options = Add(std::move(options));
    Coins = Add(std::move(coins));
    Return = Add(std::move(back));
    Timer = Add(std::move(timer));
}

LevelsRoadPanels::~LevelsRoadPanels() = default;

// ---- location ----

LevelsRoadLocation::LevelsRoadLocation()
    : ThemedLocation(LocationId::LevelsRoad, "Empty", "", ""),
      panels_(std::make_unique<LevelsRoadPanels>()),
      levels_(std::make_unique<LevelsRoadMapLevels>()) {}

LevelsRoadLocation::~LevelsRoadLocation() {
    // A load still running has a callback into this location, so it is ended with it.
    if (pre_loader_) pre_loader_->Kill();
}

peaks::LevelsManager* LevelsRoadLocation::LevelsManager() const {
    LevelsRoadAdventure* adventure = Adventure.Peek();
    return adventure ? adventure->LevelsManager.get() : nullptr;
}

glm::vec2 LevelsRoadLocation::CameraPosition() const {
    const glm::vec3 position = World().Camera().GetPosition();
    return {position.x, position.y};
}

void LevelsRoadLocation::SetAdventure(LevelsRoadAdventure* adventure) {
    Adventure = adventure;
}

LocViewChestTexture* LevelsRoadLocation::PulseView() const {
    return pulse_view_.Peek();
}

// A marked chest keeps the map open even after the event has ended, so that its reward can still
// be shown.
bool LevelsRoadLocation::CanShowLocation() const {
    const LevelsRoadAdventure* adventure = Adventure.Peek();
    return (adventure && adventure->IsActive()) || pulse_view_.Peek() != nullptr;
}

void LevelsRoadLocation::PreLoad(engine::Callback<void()> on_complete) {
    // A second call during a load replaces the first: the earlier callback is overwritten and
    // never runs, and its loader is killed.
    pre_loader_callback_ = std::move(on_complete);
    if (pre_loader_) pre_loader_->Kill();
    pre_loader_ = ResLoader::Create();
    LevelsRoadAdventure* adventure = Adventure.Peek();
    if (adventure) {
        // A road change empties the levels manager's settings: the new road's file is read even
        // when an earlier run has loaded it already. The file is loaded into the text files, where
        // it stays: a file once loaded is not handed to a reader again, so a road that comes round
        // a second time in the same run would find no settings.
        if (!ReadLevelsSettings()) pre_loader_->Add(adventure->LevelsSettingsFile);
        pre_loader_->Add(adventure->WorldSettingsFile);
    }
    pre_loader_->Load({this, &LevelsRoadLocation::OnPreLoadComplete}, nullptr);
}

// True also covers a missing adventure, where there is nothing to fetch. Settings that already
// hold levels end the call early, so calling it both before and after the load does not read them
// twice.
bool LevelsRoadLocation::ReadLevelsSettings() {
    LevelsRoadAdventure* adventure = Adventure.Peek();
    if (!adventure) return true;
    peaks::LevelsSettings& settings = adventure->LevelsManager->Settings;
    if (!settings.Levels.Empty()) return true;
    const std::string& file = adventure->LevelsSettingsFile;
    if (!Res::TextFiles().Has(file)) return false;
    settings.Init(*Res::TextFiles().Find(file), file);
    return true;
}

void LevelsRoadLocation::OnPreLoadComplete() {
    ResLoader* loader = pre_loader_;
    // Cleared before the callback runs, so PreLoading() is already false there and a new PreLoad
    // does not kill this loader again.
    pre_loader_ = nullptr;
    if (loader) loader->Kill();
    ReadLevelsSettings();
    // Moved to a local first: a callback that calls PreLoad stores a new one in the member, and
    // clearing the member afterwards would lose it.
    engine::Callback<void()> callback = std::move(pre_loader_callback_);
    pre_loader_callback_ = nullptr;
    if (callback) callback();
}

void LevelsRoadLocation::LoadResources() {
    const LevelsRoadAdventure* adventure = Adventure.Peek();
    WorldSettingsJsonFile = adventure ? adventure->WorldSettingsFile : std::string();
    if (World().Inited() && WorldSettingsJsonFile != built_world_file_) {
        // Another road: its world, markers and chests are built from its own files.
        DropPulseView();
        // The pulse mark, the chest map and the marker list all point at views of the old world,
        // so they are dropped before World().Clear(). InitWorld fills the new list.
        chests_.Clear();
        levels_ = std::make_unique<LevelsRoadMapLevels>();
        World().Clear();
    }
    ThemedLocation::LoadResources();
}

std::vector<std::string> LevelsRoadLocation::GetIdsToLoad() const {
    // The road has no story: no tutorials, quests, speeches or dialogues of its own.
    const std::string own = "levelsroad_";
    std::vector<std::string> ids;
    for (std::string& id : ThemedLocation::GetIdsToLoad()) {
        // rfind with position 0 tests only the start of the id: "levelsroad_x" is dropped,
        // "my_levelsroad_x" stays.
        if (id.rfind(own, 0) != 0) ids.push_back(std::move(id));
    }
    for (std::string& id : panels_->GetIdsToLoad()) ids.push_back(std::move(id));
    // The prefix "abc" asks for "abc_1", the road's first level.
    if (const LevelsRoadAdventure* adventure = Adventure.Peek()) ids.push_back(adventure->LevelNamePrefix + "_1");
    ids.push_back(WorldSettingsJsonFile);
    return ids;
}

void LevelsRoadLocation::InitWorld() {
    built_world_file_ = WorldSettingsJsonFile;
    ThemedLocation::InitWorld();
    levels_->Init(World());
    LevelsRoadAdventure* adventure = Adventure.Peek();
    for (LocViewChestTexture* chest : World().AllViews<LocViewChestTexture>()) {
        // Without an adventure every chest gets number 0 and no reward. AddToScene compares that
        // number with the completed count, so such a chest is taken off the map.
        const int number = adventure ? adventure->GetChestLevelNumberByName(chest->Id()) : 0;
        chest->SetLevelNumber(number);
        chest->SetReward(adventure ? adventure->FindLevelReward(number) : nullptr);
        chests_.Set(chest->Id(), chest);
    }
}

void LevelsRoadLocation::SetCameraPosition() {
    const std::vector<LocView*> views = World().AllViews();
    // The camera goes to the first view and keeps its own z; a world without views leaves it where
    // it is.
    if (views.empty()) return;
    const glm::vec2 position = views.front()->GetCameraPosition();
    LocWorldCamera& camera = World().Camera();
    camera.SetPositionForce({position.x, position.y, camera.GetPosition().z});
}

void LevelsRoadLocation::AddToScene() {
    ThemedLocation::AddToScene();
    levels_->StartListenUser();
    levels_->UpdateLevelMarkers();
    const LevelsRoadAdventure* adventure = Adventure.Peek();
    const int completed = adventure ? adventure->NumLevelsCompleted() : 0;
    bool removed = false;
    for (const auto& [id, chest] : chests_) {
        // With 5 levels completed, the chests of levels 3 and 5 go and that of level 8 stays. The
        // marked chest is kept although its level is completed, since the pulse needs its scene
        // object.
        if (chest == pulse_view_.Peek() || chest->LevelNumber() > completed) continue;
        World().RemoveFromRender(id);
        removed = true;
    }
    // The entry's redraw has run already; the collected chests leave with another one.
    if (removed) World().Redraw();
}

void LevelsRoadLocation::Start() {
    StartThemed();
    World().Drag().Stop();
    World().Zoom().Stop();
    panels_->OpenUnderPopups();
    panels_->SetAutoHideByPopups(true);
    panels_->SetTimerPanelListeners(this, &LevelsRoadLocation::UpdateTimer, true);
    // Called once by hand so that the panel shows the time left before its first change event.
    UpdateTimer();
    // No challenge runs on the road; the story maps switch them back on.
    Game::Challenges().SetEnabled(false);
    const Location* previous = Manager() ? Manager()->Previous() : nullptr;
    const bool from_story = previous && (previous->Id() == LocationId::Au18 || previous->Id() == LocationId::Au19);
    if (from_story) {
        // A chest marked by a win elsewhere is not the player's to open here.
        DropPulseView();
    } else if (pulse_view_.Peek()) {
        // This path leaves out TryFinishAdventure, which waits until the reward popup closes; run
        // here, it could leave the map for an ended event before the reward is seen.
        ShowPulseEffect();
        FinishInterruptedRedraw();
        return;
    }
    TryFinishAdventure();
    FinishInterruptedRedraw();
}

void LevelsRoadLocation::UpdateTimer() {
    const LevelsRoadAdventure* adventure = Adventure.Peek();
    panels_->Timer->SetTimeLeft(adventure ? adventure->RemainingTime() : 0);
}

void LevelsRoadLocation::SetPulseEffect(const std::string& level_marker) {
    DropPulseView();
    // The cast gives null for an unknown marker as well as for a view that is no chest; then
    // nothing is marked and Start takes its ordinary path. The earlier mark is already gone, so at
    // most one chest pulses.
    auto* view = dynamic_cast<LocViewChestTexture*>(World().FindView(level_marker));
    pulse_view_ = view;
    if (view) view->SetIsPulseView(true);
}

void LevelsRoadLocation::DropPulseView() {
    if (LocViewChestTexture* view = pulse_view_.Peek()) view->SetIsPulseView(false);
    pulse_view_.Reset();
}

void LevelsRoadLocation::ShowPulseEffect() {
    LocViewChestTexture* view = pulse_view_.Peek();
    engine::Node* object = view ? view->GetSceneObject() : nullptr;
    if (!object) return;
    // Locked only after the object is known to exist, because the unlock comes from the effect's
    // completion.
    Mouse.Lock();
    // Held in a member because the effect has to outlive this call.
    pulse_ = std::make_unique<PulseEffect>(object);
    pulse_->Play({this, &LevelsRoadLocation::OnPulseComplete});
}

void LevelsRoadLocation::OnPulseComplete() {
    // Unlocked before the adventure check, so the early return cannot leave the input locked.
    Mouse.Unlock();
    LevelsRoadAdventure* adventure = Adventure.Peek();
    if (!adventure) return;
    Game::Statistics().TrackAdventureProgress(*adventure, adventure->GetProgress());
    LevelsRoadRewardPopup::Open(adventure->GetCurrentRewardId(), adventure->GetCurrentReward(),
                                {this, &LevelsRoadLocation::OnRewardPopupClose});
}

void LevelsRoadLocation::OnRewardPopupClose() {
    if (LocViewChestTexture* view = pulse_view_.Peek()) {
        view->SetIsPulseView(false);
        // Hides the chest for the current stay; a later AddToScene leaves it out by its level
        // number.
        view->Hide();
    }
    pulse_view_.Reset();
    TryFinishAdventure();
}

// An active event keeps the player here. An ended or missing one leads to Au18, with HasLost
// cleared before the adventures are updated.
void LevelsRoadLocation::TryFinishAdventure() {
    LevelsRoadAdventure* adventure = Adventure.Peek();
    if (adventure && adventure->IsActive()) return;
    if (adventure) adventure->HasLost = false;
    Game::Adventures().TryUpdateAdventures();
    Game::Locations().Goto(LocationId::Au18);
}

void LevelsRoadLocation::Stop() {
    levels_->StopListenUser();
    // The same owner and method as in Start, so that exactly that subscription is taken away.
    panels_->SetTimerPanelListeners(this, &LevelsRoadLocation::UpdateTimer, false);
    ThemedLocation::Stop();
}

void LevelsRoadLocation::RemoveFromScene() {
    ThemedLocation::RemoveFromScene();
    // Panels() returns null for this location, so the road closes its own list itself.
    panels_->CloseFast();
}

void LevelsRoadLocation::OnBackKeyClick() {
    Game::Locations().Goto(LocationId::Au18);
}

} // namespace peaks
