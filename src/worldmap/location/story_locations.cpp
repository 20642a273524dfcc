#include "worldmap/location/story_locations.h"
#include "worldmap/location/levels_road_location.h"

#include "worldmap/characters/loc_characters_manager.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "economy/levels_manager.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/system/application.h"
#include "events/challenges_manager.h"
#include "locations/distributor.h"
#include "locations/locations_factory.h"
#include "locations/sidebar_manager.h"
#include "popups/shop/quit_popup.h"
#include "quests/chapters_manager.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/characters_emotions.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials/tutorial_texts.h"
#include "scripted/tutorials_manager.h"
#include "ui/panels/hud/button_panels.h"
#include "ui/panels/panels_list.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location_acts.h"
#include "worldmap/location/themed_location_panels.h"

namespace peaks {

namespace {

constexpr const char* CountShowIntroTutorial = "countShowIntroTutorial";
constexpr const char* CountShowIntroDialogue = "countShowIntroDialogue";
constexpr int32_t IntroDialogue = 92651;
constexpr TutorialId MapTutorialBeforeFirstLevel = TutorialId::MapTutorialBeforeFirstLevel;
constexpr TutorialId MapTutorialBeforeFirstLevelPlayBtn = TutorialId::MapTutorialBeforeFirstLevelPlayBtn;
constexpr TutorialId MapTutorialAfterFirstLevel = TutorialId::MapTutorialAfterFirstLevel;

int LevelsCompleted() {
    return Game::Levels().NumCompleted();
}

} // namespace

StoryLocation::StoryLocation(LocationId id, const StoryTraits& traits)
    : ThemedLocation(id, "Empty", traits.Music, traits.PreloadGroup),
      traits_(traits),
      panels_(std::make_unique<ThemedLocationPanels>(id)) {
    // Each story map's own quests button comes last.
    if (id == LocationId::Au19) {
        panels_->Add(std::make_unique<BtnQuestsAu19Panel>());
    } else {
        panels_->Add(std::make_unique<BtnQuestsAu18Panel>());
    }
}

StoryLocation::~StoryLocation() = default;

std::string StoryLocation::FileId(const char* suffix) const {
    return std::string(traits_.Prefix) + suffix;
}

ThemedLocationPanels* StoryLocation::Panels() {
    return panels_.get();
}

void StoryLocation::LoadResources() {
    WorldSettingsJsonFile = FileId("_world_settings");
    ThemedLocation::LoadResources();
}

std::vector<std::string> StoryLocation::GetWorldIdsToLoad() const {
    std::vector<std::string> ids = ThemedLocation::GetWorldIdsToLoad();
    for (const char* suffix : {"_quests_settings", "_chapters_settings", "_upgrades_settings", "_dialogues_settings",
                               "_dialogues_heads_settings"})
        ids.push_back(FileId(suffix));
    return ids;
}

std::vector<std::string> StoryLocation::GetIdsToLoad() const {
    std::vector<std::string> ids = ThemedLocation::GetIdsToLoad();
    for (std::string& id : panels_->GetIdsToLoad()) ids.push_back(std::move(id));
    for (std::string& id : const_cast<StoryLocation*>(this)->Shadow().GetIdsToLoad()) ids.push_back(std::move(id));
    for (const char* id : {"map_tutorials", "map_tutorials_texts", "solitaire_tutorials", "solitaire_tutorials_texts",
                           TutorialHeadsFile, "reward_popup_texts"})
        ids.emplace_back(id);
    return ids;
}

// The map's story files, read the first time it loads in a run and kept; a file that did not
// load is skipped (its loader has said why). The dialogues are loaded on every entry instead (Start).
void StoryLocation::InitSettings() {
    auto read = [this](const char* suffix, auto&& reader) {
        const std::string id = FileId(suffix);
        if (!Res::TextFiles().Has(id)) return;
        if (const std::string* text = Res::TextFiles().Find(id)) reader(*text);
    };
    read("_quests_settings", [](const std::string& text) { Game::Quests().Settings.Read(text); });
    read("_chapters_settings", [](const std::string& text) { Game::Chapters().Settings.Read(text); });
    read("_upgrades_settings", [](const std::string& text) { Game::Upgrades().Settings.Read(text); });
    read("_dialogues_heads_settings", [](const std::string& text) { CharactersEmotions::Read(text); });
}

void StoryLocation::LoadDialogues() {
    // The dialogues manager keeps the dialogues of one file only, and both maps share it: each
    // entry brings back this map's own.
    // A dialogues file that did not load brings nothing back.
    const std::string id = FileId("_dialogues_settings");
    if (!Res::TextFiles().Has(id)) return;
    // Their lines' texts joined the game's texts with the map's other tables (AddToScene).
    if (const std::string* text = Res::TextFiles().Find(id)) Game::Dialogues().Load(*text);
}

void StoryLocation::ResetRenderList() {
    std::vector<std::string> ids = Game::Upgrades().GetViews(Id());
    for (std::string& id :
         (traits_.LegacyCharacters ? Characters().GetRenderedViewsLegacy() : Characters().GetRenderedViews()))
        ids.push_back(std::move(id));
    World().ResetRenderedViews(ids);
}

void StoryLocation::SetCameraPosition() {
    if (NumVisitsThisSession != 0) {
        World().SetCameraPosition(ExitCameraPosition);
    } else {
        World().SetCameraPosition(Game::Quests().GetCameraPositionToActiveQuest(Id()));
    }
}

void StoryLocation::AddToScene() {
    ThemedLocation::AddToScene();
    // The map's own tutorials first, then those shared by both maps and the card table's.
    ReadTutorialTexts("map_tutorials_texts");
    ReadTutorialTexts("solitaire_tutorials_texts");
    ReadTutorialHeads();
    for (const std::string& file :
         {FileId("_tutorials"), std::string("map_tutorials"), std::string("solitaire_tutorials")}) {
        if (Res::TextFiles().Has(file)) Game::Tutorial().Settings().Read(file);
    }
    // The first map's residents set off while the switch effect still lifts (its legacy render
    // list starts the enabled ones as well).
    if (traits_.LegacyCharacters) Characters().Start();
    Shadow().Show(GameObject());
}

void StoryLocation::Start() {
    LoadDialogues();
    Game::Challenges().SetEnabled(true);
    StartThemed();
    FinishInterruptedRedraw();
}

// The sales start before the start acts, which can run through to the distributor at once: the
// popups and icons it shows are those of the sales this arrival started.
void StoryLocation::OnStarted() {
    // The second arrival in a run counts as coming back to the game.
    if (EnterCounts == 2) Game::Sales().StartByTrigger(SaleTriggerType::OnPseudoLogin);
    Game::Sales().StartByTrigger(SaleTriggerType::OnMapEnter);
}

void StoryLocation::PlayActs() {
    Acts().ActsDictionary::Start(traits_.OnLoadActName, {this, &StoryLocation::StartAfterPopups});
}

void StoryLocation::StartAfterPopups() {
    // The distributor opens the panels once the popups due on entering are done.
    panels_->OnAppearCompleteListeners.Add(this, &StoryLocation::OnPanelsAppear);
    Game::Distributor().Start();
}

void StoryLocation::OnPanelsAppear() {
    panels_->OnAppearCompleteListeners.Remove(this, &StoryLocation::OnPanelsAppear);
    TryShowTutorial();
}

void StoryLocation::TryShowTutorial() {
    engine::SettingsStore& store = engine::Services::Store();
    if (LevelsCompleted() > 1 || store.GetInt(CountShowIntroTutorial) != 0 ||
        store.GetInt(CountShowIntroDialogue) != 0) {
        ShowIntroTutorial();
        return;
    }
    // The panels give way to the dialogue and come back when it ends; the map's tutorial
    // follows then.
    Game::Dialogues().OnCompleteListeners.Add(this, &StoryLocation::SetIntroDialogueShowed);
    panels_->OnAppearCompleteListeners.Add(this, &StoryLocation::ShowIntroTutorial);
    Game::Dialogues().Show(IntroDialogue);
    // A dialogue that could not show has ended already, and the panels never left.
    if (!Game::Dialogues().IsActive) ShowIntroTutorial();
}

void StoryLocation::ShowIntroTutorial() {
    panels_->OnAppearCompleteListeners.Remove(this, &StoryLocation::ShowIntroTutorial);
    engine::SettingsStore& store = engine::Services::Store();
    const int completed = LevelsCompleted();
    if (completed == 0) {
        if (store.GetInt(CountShowIntroTutorial) == 0) {
            store.SetInt(CountShowIntroTutorial, 1);
            Game::Tutorial().Show(MapTutorialBeforeFirstLevel);
        } else {
            Game::Tutorial().Show(MapTutorialBeforeFirstLevelPlayBtn);
        }
    } else if (completed == 1 && !Game::Tutorial().IsShowed(MapTutorialAfterFirstLevel)) {
        Game::Tutorial().Show(MapTutorialAfterFirstLevel);
    }
}

void StoryLocation::SetIntroDialogueShowed() {
    Game::Dialogues().OnCompleteListeners.Remove(this, &StoryLocation::SetIntroDialogueShowed);
    engine::Services::Store().SetInt(CountShowIntroDialogue, 1);
}

void StoryLocation::Stop() {
    ThemedLocation::Stop();
    Game::Distributor().StopCompletely();
    panels_->SetAutoHideByPopups(false);
}

void StoryLocation::RemoveFromScene() {
    ThemedLocation::RemoveFromScene();
    panels_->CloseFast();
}

void StoryLocation::OnBackKeyClick() {
    QuitPopup::Open(nullptr, {this, &StoryLocation::Quit});
}

void StoryLocation::Quit() {
    if (auto* app = engine::Application::Current()) app->Quit();
}

Au18::Au18() : StoryLocation(LocationId::Au18, {"au18", Music, OnLoadActName, "", true}) {}

bool Au18::CanShowQuestIcons() const {
    return LevelsCompleted() >= 1;
}

Au19::Au19() : StoryLocation(LocationId::Au19, {"au19", Music, OnLoadActName, Preload, false}) {}

bool Au19::CanShowQuestIcons() const {
    return Game::Timestamps().Has(TimestampId::Au19FirstVisit) || Game::Quests().GetNumCompletedQuest(Id()) > 0;
}

} // namespace peaks

namespace peaks {

namespace {

template <class T>
std::unique_ptr<Location> Make(LocationId) {
    return std::make_unique<T>();
}

} // namespace

void RegisterStoryLocations() {
    LocationsFactory::Register(LocationId::Au18, &Make<Au18>);
    LocationsFactory::Register(LocationId::Au19, &Make<Au19>);
    LocationsFactory::Register(LocationId::LevelsRoad, &Make<LevelsRoadLocation>);
}

} // namespace peaks
