/*
 * Ties each started, uncompleted quest of a location to one map icon. The collection compares the
 * quests with the icons it holds, kills those no longer needed and makes the missing ones, which
 * stay unseen until the manager calls Show. Scene objects pass through a pool shared by all
 * collections: Kill puts them in and building takes them out. A click locks the mouse, flies the
 * camera to the icon and opens the quest's popup on arrival.
 */
#include "worldmap/icons/quest_map_icon.h"

#include <set>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "economy/gems_manager.h"
#include "economy/price.h"
#include "engine/scene/node.h"
#include "quests/chapters_manager.h"
#include "quests/quest_popup_manager.h"
#include "quests/quests_manager.h"
#include "ui/buttons/kiv_button.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

// Icon objects are never destroyed: they wait here, deactivated, for the next quest on any map.
std::vector<engine::Ref<engine::Node>>& IconsPool() {
    static std::vector<engine::Ref<engine::Node>> pool = [] {
        std::vector<engine::Ref<engine::Node>> made;
        made.reserve(QuestMapIcon::PoolInitialCapacity);
        return made;
    }();
    return pool;
}

} // namespace

QuestMapIcon::QuestMapIcon(const peaks::QuestSettings& quest, ThemedLocation& location, engine::Node* parent,
                           glm::vec2 icon_position)
    : MapIcon(QuestIconPrefab, parent, icon_position), quest_(quest), location_(location) {}

QuestMapIcon::~QuestMapIcon() {
    if (IsListening()) QuestMapIcon::SetListeners(false);
    // An icon destroyed during the camera flight still holds the lock taken by OnQuestClick, so it
    // is released here.
    mouse_.Unlock();
}

// Entries whose node is gone stay in the list until TakeGameObject drops them, so only live ones
// are counted.
size_t QuestMapIcon::PooledCount() {
    size_t count = 0;
    for (const auto& ref : IconsPool())
        if (ref.Peek()) ++count;
    return count;
}

std::vector<std::string> QuestMapIcon::GetIdsToLoad() const {
    std::vector<std::string> ids = MapIcon::GetIdsToLoad();
    if (!quest_.Icon.empty()) ids.push_back(quest_.Icon);
    return ids;
}

bool QuestMapIcon::ResPreloaded() const {
    if (!Game::Quests().ResPreloaded(quest_.Id)) return false;
    const int32_t chapter = Game::Chapters().GetQuestChapter(quest_.Id);
    // A chapter of 0 skips this check, leaving the quest's own resources to decide.
    if (chapter != 0) return Game::Chapters().ResPreloaded(chapter);
    return true;
}

// Being loaded is not enough: if the quest's content is not preloaded yet, OnLoadComplete shows
// nothing, and a later Show has to try again.
bool QuestMapIcon::CanVisible() const {
    return location_.CanShowQuestIcons() && IsLoaded() && ResPreloaded();
}

engine::Node* QuestMapIcon::GetNewGameObject() {
    return TakeGameObject(IconsPool());
}

// The base call comes first because it fills object_. A pooled object still bears its last quest's
// name, so the name is set anew and the parts are looked up again.
void QuestMapIcon::BuildGameObject() {
    MapIcon::BuildGameObject();
    engine::Node* object = object_.Peek();
    if (!object) return;
    object->SetName(quest_.Name);
    engine::Node* button_node = object->Find("QuestButton");
    button_ = button_node ? button_node->GetComponent<KivButton>() : nullptr;
    icon_gems_ = object->FindDeep("IconGems");
}

// The base adds 1 to this depth: a camera at z = -10 puts the icon at z = -9.
float QuestMapIcon::CameraZ() const {
    return location_.World().Camera().CameraZ();
}

glm::vec3 QuestMapIcon::GetIconPosition() const {
    return {icon_position_.x, icon_position_.y, location_.World().Camera().GetPosition().z};
}

void QuestMapIcon::Appear() {
    MapIcon::Appear();
    // Must follow the base call, since UpdateState does nothing until the icon has appeared.
    UpdateState();
}

void QuestMapIcon::UpdateState() {
    if (!IsAppeared()) return;
    // A quest without a price that holds now cannot be paid for.
    const Price* price = quest_.GetPrice();
    const bool affordable = price && price->CanSpend();
    if (KivButton* button = button_.Peek()) {
        button->SetTexture(quest_.Icon);
        button->SetNativeSize();
        button->SetFakeDisabled(!affordable);
    }
    if (engine::Node* gems = icon_gems_.Peek()) gems->SetActive(affordable);
}

// The button is known only after BuildGameObject, so the object must be built before listeners are
// added. Removal checks that the game is still built because an icon may be destroyed after it.
void QuestMapIcon::SetListeners(bool value) {
    MapIcon::SetListeners(value);
    KivButton* button = button_.Peek();
    if (value) {
        if (button) button->OnClickListeners.Add(this, &QuestMapIcon::OnQuestClick);
        Game::Gems().OnChangeListeners.Add(this, &QuestMapIcon::OnGemsChange);
    } else {
        if (button) button->OnClickListeners.Remove(this, &QuestMapIcon::OnQuestClick);
        if (Game::Built()) Game::Gems().OnChangeListeners.Remove(this, &QuestMapIcon::OnGemsChange);
    }
}

// Zoom and move share one duration, so they end together. The lock lasts until OpenPopup, which
// keeps the flight from being disturbed by another click.
void QuestMapIcon::OnQuestClick() {
    mouse_.Lock();
    MapWorld& world = location_.World();
    if (quest_.CameraZoom > 0)
        world.Zoom().SetZoom(quest_.CameraZoom, CameraFlightDuration);
    else
        world.Zoom().SetBaseZoom(CameraFlightDuration);
    // The camera keeps its own depth and moves only in x and y.
    const glm::vec3 to{icon_position_.x, icon_position_.y, world.Camera().GetPosition().z};
    world.Camera().Move(to, CameraFlightDuration, {this, &QuestMapIcon::OpenPopup});
}

void QuestMapIcon::OpenPopup() {
    mouse_.Unlock();
    QuestPopupManager::OpenMapQuestPopup(quest_, this);
}

void QuestMapIcon::Kill() {
    // Saved before the base call, which clears object_. The base also removes the click listener
    // and deactivates the object, so the next quest to use it starts without this icon's handler.
    // An icon that never appeared has nothing to pool.
    if (engine::Node* object = object_.Peek()) IconsPool().emplace_back(object);
    MapIcon::Kill();
}

// The collection ----------------------------------------------------------------------------------

QuestIconsCollection::QuestIconsCollection() = default;

// Kill is needed besides destruction: the destructors leave the scene object standing in the
// canvas, while Kill deactivates and pools it.
QuestIconsCollection::~QuestIconsCollection() {
    for (auto& [id, icon] : current_icons_dict_)
        if (icon) icon->Kill();
}

// With icons for quests 1 and 2 and started quests 2 and 3, wanted begins as 2 and 3. Quest 2 is
// struck off and keeps its icon, quest 1 goes to gone, and the 3 left in wanted gets a new icon.
void QuestIconsCollection::CreateOrFreeIcons(ThemedLocation& location, engine::Node* canvas,
                                             const MapIconsViewDataCollection& view_data_collection) {
    const std::vector<const QuestSettings*> quests = Game::Quests().GetStartedNotCompleted(location.Id());
    std::set<int32_t> wanted;
    for (const QuestSettings* quest : quests) wanted.insert(quest->Id);
    // Icons of quests still wanted stay; the others go back to the pool.
    std::vector<int32_t> gone;
    for (auto& [id, icon] : current_icons_dict_) {
        if (wanted.erase(id) != 0) continue;
        gone.push_back(id);
    }
    // Erased in a second pass, so the dictionary does not change while it is being walked.
    for (int32_t id : gone) {
        if (auto* icon = current_icons_dict_.Find(id)) (*icon)->Kill();
        current_icons_dict_.Erase(id);
    }
    for (const QuestSettings* quest : quests) {
        if (wanted.count(quest->Id) == 0) continue;
        // The quest's name serves as the view id; a quest without such a view on the map stands at
        // its camera position.
        const glm::vec2 position = view_data_collection.TryGetOrDefault(quest->Name, quest->CameraPosition);
        auto icon = std::make_unique<QuestMapIcon>(*quest, location, canvas, position);
        icon->Init();
        current_icons_dict_.Set(quest->Id, std::move(icon));
    }
}

std::vector<MapIcon*> QuestIconsCollection::GetAll() const {
    std::vector<MapIcon*> icons;
    for (const auto& [id, icon] : current_icons_dict_) icons.push_back(icon.get());
    return icons;
}

// Null when the quest has no icon now. The collection keeps ownership, and the pointer ends with
// the icon.
QuestMapIcon* QuestIconsCollection::Find(int32_t quest_id) const {
    const auto* icon = current_icons_dict_.Find(quest_id);
    return icon ? icon->get() : nullptr;
}

} // namespace peaks
