/*
 * Starts the introduction on map Au19 from a button icon. CreateOrFreeIcons asks CanCreate whether
 * the icon belongs on the map and brings the current state in line, so it can be called again at
 * any time. A click runs through the cartoon act, or past it, into OnMultShowComplete, which sets
 * Au19FirstVisit; CanCreate then answers false and the following CreateOrFreeIcons frees the icon.
 * Icon objects outlive their icons in a static pool that Kill fills and GetNewGameObject draws
 * from.
 */
#include "worldmap/icons/start_adventure_map_icon.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/scene/node.h"
#include "locations/dummy_location.h"
#include "locations/locations_manager.h"
#include "quests/quests_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/panels/hud/button_panels.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_acts.h"

namespace peaks {

namespace {

// Made with room for one: the icon is made at most once a visit.
std::vector<engine::Ref<engine::Node>>& IconsPool() {
    static std::vector<engine::Ref<engine::Node>> pool = [] {
        std::vector<engine::Ref<engine::Node>> made;
        made.reserve(StartAdventureMapIcon::PoolInitialCapacity);
        return made;
    }();
    return pool;
}

// The icon's caption lies in the quests panel's table, which the panel reads only when it loads,
// and the icon is built before the map's panels. A table read before ends at its first id.
void ReadCaptionTexts() {
    // With the table not loaded this returns quietly, and the caller still asks for the caption.
    if (!Res::TextFiles().Has(BtnQuestsPanel::TextsFile)) return;
    try {
        Game::Texts().Read(*Res::TextFiles().Find(BtnQuestsPanel::TextsFile));
    } catch (const DuplicateTextId&) {
    }
}

// The map's act scripts by name (the location's own Start starts the dictionary).
void StartAct(ThemedLocation& location, const char* name, engine::Callback<void()> on_complete) {
    location.Acts().ActsDictionary::Start(name, std::move(on_complete));
}

} // namespace

StartAdventureMapIcon::StartAdventureMapIcon(ThemedLocation& location, engine::Node* parent, glm::vec2 icon_position)
    : MapIcon(IconPrefab, parent, icon_position), location_(location) {}

StartAdventureMapIcon::~StartAdventureMapIcon() {
    // The button's object may go on living in the pool, so its click list must not keep a pointer
    // to the destroyed icon.
    if (button_) button_->OnClickListeners.Remove(this, &StartAdventureMapIcon::OnBtnStartAdventureClick);
}

engine::Node* StartAdventureMapIcon::GetNewGameObject() {
    return TakeGameObject(IconsPool());
}

// The base call comes first because object_ is read right after it. A prefab without a "Button"
// child or its component leaves button_ null, and SetListeners then connects nothing.
void StartAdventureMapIcon::BuildGameObject() {
    MapIcon::BuildGameObject();
    engine::Node* object = object_.Peek();
    engine::Node* button_node = object ? object->Find("Button") : nullptr;
    KivButton* button = button_node ? button_node->GetComponent<KivButton>() : nullptr;
    button_ = button;
    if (!button || !Game::Built()) return;
    if (!Game::Texts().Has(BtnStartAdventureTextId)) ReadCaptionTexts();
    button->SetText(Game::Texts().Get(BtnStartAdventureTextId));
}

std::vector<std::string> StartAdventureMapIcon::GetIdsToLoad() const {
    std::vector<std::string> ids = MapIcon::GetIdsToLoad();
    // Asks for the table by name so that ReadCaptionTexts can find it among the text files.
    ids.emplace_back(BtnQuestsPanel::TextsFile);
    return ids;
}

float StartAdventureMapIcon::CameraZ() const {
    return location_.World().Camera().CameraZ();
}

glm::vec3 StartAdventureMapIcon::GetIconPosition() const {
    // One unit above the camera's own z: a camera at z -10 gives -9.
    return {icon_position_.x, icon_position_.y, CameraZ() + 1};
}

void StartAdventureMapIcon::Appear() {
    MapIcon::Appear();
    UpdateState();
}

void StartAdventureMapIcon::SetListeners(bool value) {
    MapIcon::SetListeners(value);
    KivButton* button = button_.Peek();
    if (!button) return;
    if (value)
        button->OnClickListeners.Add(this, &StartAdventureMapIcon::OnBtnStartAdventureClick);
    else
        button->OnClickListeners.Remove(this, &StartAdventureMapIcon::OnBtnStartAdventureClick);
}

void StartAdventureMapIcon::OnBtnStartAdventureClick() {
    // A player who already has this timestamp skips the cartoon and goes directly to the step that
    // follows it.
    if (Game::Timestamps().Has(TimestampId::IntroCartoon)) {
        OnMultShowComplete();
        return;
    }
    // The cartoon plays in its own location; the dummy brings the player back to this map.
    if (auto* dummy = dynamic_cast<DummyLocation*>(Game::Locations().FindOrCreate(LocationId::Dummy))) {
        dummy->MapLocationId = location_.Id();
        dummy->NextLocationId = location_.Id();
        dummy->SwitchEffectType = LocationSwitchEffectType::BlackScreen;
    }
    StartAct(location_, Au19IntroMultActName, {this, &StartAdventureMapIcon::OnMultShowComplete});
}

void StartAdventureMapIcon::OnMultShowComplete() {
    // Marked before the scene starts, not after it ends, so an icon update during the scene
    // already frees the icon.
    Game::Timestamps().Set(TimestampId::Au19FirstVisit);
    StartAct(location_, Au19IntroSceneActName, nullptr);
}

void StartAdventureMapIcon::Kill() {
    // The object is taken before the base Kill runs, and the null check keeps empty entries out of
    // the pool.
    if (engine::Node* object = object_.Peek()) IconsPool().emplace_back(object);
    MapIcon::Kill();
}

// The collection ----------------------------------------------------------------------------------

StartAdventureIconsCollection::StartAdventureIconsCollection() = default;

StartAdventureIconsCollection::~StartAdventureIconsCollection() {
    // The icon's destructor only removes its click listener; Kill is what returns the object to
    // the pool.
    if (icon_) icon_->Kill();
}

// Before the game is built only the location counts. Afterwards Au19 with no first visit and 0
// completed quests gives true, and a single completed quest gives false.
bool StartAdventureIconsCollection::CanCreate(const ThemedLocation& location) const {
    if (location.Id() != LocationId::Au19) return false;
    if (Game::Built() && Game::Timestamps().Has(TimestampId::Au19FirstVisit)) return false;
    return !Game::Built() || Game::Quests().GetNumCompletedQuest(LocationId::Au19) == 0;
}

void StartAdventureIconsCollection::CreateOrFreeIcons(ThemedLocation& location, engine::Node* canvas) {
    if (CanCreate(location)) {
        if (icon_) return;
        const QuestsLocationSettings* settings =
            Game::Built() ? Game::Quests().Settings.FindLocation(LocationId::Au19) : nullptr;
        // The position comes from the first quest, so without one no icon is made and a later call
        // tries again.
        if (!settings || settings->Quests.empty() || !settings->Quests.front()) return;
        icon_ = std::make_unique<StartAdventureMapIcon>(location, canvas, settings->Quests.front()->IconPosition);
        icon_->Init();
        return;
    }
    if (!icon_) return;
    // Kill has to precede reset, as it needs the icon alive to hand its object over.
    icon_->Kill();
    icon_.reset();
}

std::vector<MapIcon*> StartAdventureIconsCollection::GetAll() const {
    if (!icon_) return {};
    return {icon_.get()};
}

} // namespace peaks
