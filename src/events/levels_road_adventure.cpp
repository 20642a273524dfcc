/*
 * Runs the levels road as an adventure with its own LevelsManager, apart from the main road's. A
 * start clears the old level states, steps to the next road in the queue and picks that road's
 * files; Update picks them again from LastActiveLevelsRoad, which is what makes a restored save
 * find its files. A sidebar click preloads the location, and the player is sent there once that
 * load reports back.
 */
#include "events/levels_road_adventure.h"

#include "core/dict_utils.h"
#include "core/game.h"
#include "economy/levels_settings.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "scripted/tutorials_manager.h"
#include "worldmap/location/levels_road_location.h"

namespace peaks {

namespace {
// Only the id is filled in, so SettingsFiles stays empty and UpdateSettingsFile finds no road to
// switch to.
std::shared_ptr<const LevelsRoadAdventureSettings> DefaultSettings() {
    auto settings = std::make_shared<LevelsRoadAdventureSettings>();
    settings->Id = LevelsRoadAdventure::kId;
    return settings;
}

bool PreviousIs(LocationId id) {
    const Location* previous = Game::Locations().Previous();
    return previous && previous->Id() == id;
}
} // namespace

LevelsRoadAdventure::LevelsRoadAdventure(std::shared_ptr<const LevelsRoadAdventureSettings> settings)
    : Adventure(*settings), LevelsManager(std::make_unique<peaks::LevelsManager>()) {
    // Keyed by road name, since UpdateSettingsFile looks a road up by the name taken from
    // LevelsRoadQueue.
    for (const LevelsRoadAdventureSettingsFiles& files : settings->SettingsFiles) SettingsFiles.Set(files.Name, files);
}

LevelsRoadAdventure::LevelsRoadAdventure() : LevelsRoadAdventure(DefaultSettings()) {}

LevelsRoadAdventure::~LevelsRoadAdventure() {
    // The flag is true only while the listener is registered, so a pending tutorial cannot call
    // back into a destroyed adventure.
    if (waiting_tutorial_ && Game::Built())
        Game::Tutorial().OnCompleteListeners.Remove(this, &LevelsRoadAdventure::OnTutorialsComplete);
}

bool LevelsRoadAdventure::CanBeFinished() const {
    // The first test keeps a road with no total yet from counting as done, as 0 completed would
    // equal 0 levels.
    return NumLevelsCompleted() > 0 && NumLevelsCompleted() == LevelsManager->Settings.NumTotal;
}

bool LevelsRoadAdventure::GetCanGotoLocation() const {
    LocationsManager& locations = Game::Locations();
    return PreviousIs(LocationId::LevelsRoad) && locations.IsSolitaire() && LevelsManager->NextLevelInLevelsSettings();
}

std::string LevelsRoadAdventure::GetNextLevelsRoadInQueue() const {
    if (LastActiveLevelsRoad.empty()) return LevelsRoadQueue.front();
    for (size_t at = 0; at < LevelsRoadQueue.size(); ++at) {
        // The modulo closes the rotation: Indonesia at 0 leads to (0 + 1) % 2 = 1, Garden, and
        // Garden leads to (1 + 1) % 2 = 0, Indonesia again.
        if (LevelsRoadQueue[at] == LastActiveLevelsRoad) return LevelsRoadQueue[(at + 1) % LevelsRoadQueue.size()];
    }
    // A stored name that is not in the queue starts the rotation over.
    return LevelsRoadQueue.front();
}

void LevelsRoadAdventure::UpdateSettingsFile() {
    if (LastActiveLevelsRoad.empty()) return;
    const LevelsRoadAdventureSettingsFiles* files = SettingsFiles.Find(LastActiveLevelsRoad);
    if (!files) return;
    // Another road's levels must not be read over the settings of the last one.
    if (files->LevelsSettingsFile != LevelsSettingsFile) LevelsManager->ClearSettings();
    LevelsSettingsFile = files->LevelsSettingsFile;
    WorldSettingsFile = files->WorldSettingsFile;
}

const Reward* LevelsRoadAdventure::GetCurrentReward() const {
    const LevelSettings* level = LevelsManager->GetCurrentLevel();
    return level ? level->Reward.get() : nullptr;
}

int32_t LevelsRoadAdventure::GetCurrentRewardId() const {
    return LevelsManager->GetCurrentLevelIndex();
}

const Reward* LevelsRoadAdventure::FindLevelReward(int32_t level_number) const {
    return LevelsManager->FindReward(level_number);
}

int32_t LevelsRoadAdventure::GetChestLevelNumberByName(const std::string& name) const {
    return LevelsManager->Settings.GetLevelNumberByName(name);
}

void LevelsRoadAdventure::OnPreLoadComplete() {
    LevelNamePrefix = LevelsManager->Settings.LevelNamePrefix;
    Game::Locations().Goto(LocationId::LevelsRoad);
}

bool LevelsRoadAdventure::IsActive() const {
    // The second half keeps the adventure active past its end while a level begun from the road is
    // in play and another follows it.
    return (Adventure::IsActive() && !CanBeFinished() && !Finished()) || GetCanGotoLocation();
}

void LevelsRoadAdventure::OnStart() {
    HasLost = true;
    LevelsManager->States.Clear();
    // The road must change before UpdateSettingsFile, which reads LastActiveLevelsRoad; the other
    // way round, the run would keep the previous road's files.
    LastActiveLevelsRoad = GetNextLevelsRoadInQueue();
    UpdateSettingsFile();
}

void LevelsRoadAdventure::Update() {
    UpdateSettingsFile();
}

void LevelsRoadAdventure::OnSidebarClick() {
    auto* location = dynamic_cast<LevelsRoadLocation*>(Game::Locations().FindOrCreate(LocationId::LevelsRoad));
    if (!location) return;
    Location = location;
    location->SetAdventure(this);
    // The location gets its adventure before the preload starts, and OnPreLoadComplete makes the
    // actual move.
    location->PreLoad({this, &LevelsRoadAdventure::OnPreLoadComplete});
}

void LevelsRoadAdventure::OnIconAppear() {
    TutorialsManager& tutorials = Game::Tutorial();
    // The icon can appear again before the tutorial is over; the waiting flag then stops a second
    // listener from being added.
    if (tutorials.IsShowed(TutorialId::AdventureLevelsRoadStart) || waiting_tutorial_) return;
    tutorials.Show(TutorialId::AdventureLevelsRoadStart);
    waiting_tutorial_ = true;
    tutorials.OnCompleteListeners.Add(this, &LevelsRoadAdventure::OnTutorialsComplete);
}

void LevelsRoadAdventure::OnTutorialsComplete() {
    waiting_tutorial_ = false;
    Game::Tutorial().OnCompleteListeners.Remove(this, &LevelsRoadAdventure::OnTutorialsComplete);
    Game::Tutorial().SetShowed(static_cast<int32_t>(TutorialId::AdventureLevelsRoadStart));
}

void LevelsRoadAdventure::OnLevelWin(int32_t currency) {
    (void)currency;
    LevelsRoadLocation* location = Location.Peek();
    if (!location) return;
    if (PreviousIs(LocationId::LevelsRoad) || PreviousIs(LocationId::Solitaire))
        location->SetPulseEffect(LevelsManager->GetNextLevelMarker());
}

std::string LevelsRoadAdventure::GetWinLevelStatSourceSuffix() const {
    return "_" + LevelsManager->Settings.LevelNamePrefix;
}

int32_t LevelsRoadAdventure::GetLevelsTotal() const {
    return LevelsManager->Settings.NumTotal;
}

int32_t LevelsRoadAdventure::GetProgress() const {
    // The index counts from 0 and the progress from 1: index 4 gives 5.
    return LevelsManager->GetCurrentLevelIndex() + 1;
}

engine::json::object LevelsRoadAdventure::GetState() const {
    engine::json::object state = Adventure::GetState();
    state["LevelsManager"] = LevelsManager->GetStates();
    state["LastActiveLevelsRoad"] = LastActiveLevelsRoad;
    return state;
}

void LevelsRoadAdventure::SetState(const engine::json::object* state) {
    Adventure::SetState(state);
    if (!state) return;
    if (const auto* levels = state->if_contains("LevelsManager"); levels && levels->is_object())
        LevelsManager->ReadStates(&levels->get_object());
    // A save without the key gives an empty name, so the next start takes the first road of the
    // queue.
    LastActiveLevelsRoad = DictUtils::ReadString(*state, "LastActiveLevelsRoad", "");
}

} // namespace peaks
