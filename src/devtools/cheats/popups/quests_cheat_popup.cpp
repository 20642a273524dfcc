/*
 * Lets a developer mark quests of the current map as completed and rebuilds the map's progress
 * from the marks. The popup owns the data and the list; on Appear the list has the data filled
 * from the managers, with the quests' dependencies kept as a graph. A click on a row changes the
 * graph, and the rows are then refreshed from it. The managers stay untouched until Apply, which
 * runs once the popup has hidden, clears the map's progress, replays the marked quests and reloads
 * the map.
 */
#include "devtools/cheats/popups/quests_cheat_popup.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "content/resources/res.h"
#include "core/access/access.h"
#include "core/access/access_quest_kinds.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/startup/extended_resources.h"
#include "core/texts_manager.h"
#include "devtools/cheats/popups/cheat_popups_common.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/chapters_manager.h"
#include "quests/popups/quests_popup_list.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/loading_icon.h"
#include "ui/ui_resources.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

constexpr const char* kMarkCompleted = "popup_mark_completed";
constexpr const char* kMarkCancelled = "popup_mark_cancelled";
constexpr float kLoadingIconDelay = 0.25f;

} // namespace

// ---- data ----

QuestsCheatPopupData::QuestsCheatPopupData() = default;
QuestsCheatPopupData::~QuestsCheatPopupData() = default;

// Starts from nothing each time, so marks that were never applied are dropped and the managers'
// present state is shown.
void QuestsCheatPopupData::Fill() {
    QuestsNodes.Destroy();
    QuestsDict.clear();
    Quests.clear();
    OnMap = false;
    Location = Game::Locations().GetCurrentLocationId();
    // Outside a story map there is nothing to list, and Apply has nothing to do.
    const QuestsLocationSettings* settings = Game::Quests().Settings.FindLocation(Location);
    if (!settings) return;
    OnMap = true;
    for (const QuestSettings* quest : settings->Quests) {
        Quests.push_back(quest);
        QuestsDict[quest->Id] = quest;
        QuestsNodes.GetNode(quest)->Enabled = Game::Quests().States.Completed(quest->Id);
    }
    // Dependencies are bound in a second pass because a quest may require one that comes later in
    // the settings, and the dictionary must be complete before it is searched.
    for (const QuestSettings* quest : Quests) {
        if (!quest->Access) continue;
        for (AccessQuestCompleted* condition : quest->Access->Find<AccessQuestCompleted>()) {
            auto required = QuestsDict.find(condition->QuestId);
            // A condition on a quest that this location does not list stops the fill with an
            // exception.
            if (required == QuestsDict.end()) {
                throw std::runtime_error(fmt::format("Undefined quest with id={0}", condition->QuestId));
            }
            // The required quest goes first, as the parent. If quest 7 requires quest 3, marking 7
            // also marks 3, and unmarking 3 also unmarks 7.
            QuestsNodes.Bind(required->second, quest);
        }
    }
}

bool QuestsCheatPopupData::GetSelected(const QuestSettings* quest) {
    return QuestsNodes.GetNode(quest)->Enabled;
}

void QuestsCheatPopupData::SetSelected(const QuestSettings* quest, bool completed) {
    QuestsNodes.GetNode(quest)->Enabled = completed;
}

void QuestsCheatPopupData::SelectParents(const QuestSettings* quest) {
    QuestsNodes.ActivateParents(quest);
}

void QuestsCheatPopupData::DeselectChildren(const QuestSettings* quest) {
    QuestsNodes.DeactivateChildren(quest);
}

void QuestsCheatPopupData::Apply() {
    if (!OnMap) return;
    const LocationId loc = Location;
    const int64_t now = Game::ServerTime().Now();
    std::vector<const QuestSettings*> selected = QuestsNodes.GetActivated();
    std::vector<int32_t> all;
    for (const QuestSettings* quest : Quests) all.push_back(quest->Id);

    QuestsManager& quests = Game::Quests();
    // All the map's quests are cleared, not just the unmarked ones, and the marked ones are then
    // completed anew with one shared time.
    quests.Clear(loc, all);
    for (const QuestSettings* quest : selected) quests.Complete(quest->Id, now);
    quests.SaveQuestsVersion(loc);

    ChaptersManager& chapters = Game::Chapters();
    std::vector<int32_t> chapter_ids;
    for (const ChapterSettings* chapter : chapters.Settings.GetByLoc(loc)) chapter_ids.push_back(chapter->Id);
    chapters.Clear(chapter_ids);
    // Completing a chapter can make another one ready, so the search is repeated after each. With
    // chapters 1 and 2 ready in turn it finds 1, then 2, then no positive id, and ends. It relies
    // on Complete changing what the next search finds.
    for (int32_t id = chapters.FindWantsComplete(loc); id > 0; id = chapters.FindWantsComplete(loc)) {
        chapters.Complete(id, now);
    }

    std::vector<int32_t> upgrade_ids;
    for (const UpgradeSettings* upgrade : Game::Upgrades().Settings.GetByLoc(loc)) upgrade_ids.push_back(upgrade->Id);
    // Upgrades are cleared before the rewards are taken, so this step cannot wipe anything a
    // reward gives.
    Game::Upgrades().Clear(upgrade_ids);

    for (const QuestSettings* quest : selected) {
        if (quest->Reward) quest->Reward->Take();
    }
    quests.States.GetLocation(loc);
    // New quests are started only now, when completed quests and chapters are both rebuilt, since
    // what may start depends on them.
    quests.StartNew(loc);

    // Kept in a member because loading goes on after this method returns.
    ResourcesLoader = std::make_unique<ProgressResourcesLoader>();
    ResourcesLoader->Init();
    // With nothing to load, the finishing step is called directly and no icon is made.
    if (ResourcesLoader->ResCount() == 0) {
        OnExtResLoaded();
        return;
    }
    LoadingIcon* icon = LoadingIcon::CreateImage();
    icon->Show(Game::Interfaces().CanvasNode(), {0, 0}, kLoadingIconDelay);
    ResLoadingIcon = icon;
    ResourcesLoader->Start({this, &QuestsCheatPopupData::OnExtResLoaded});
}

// Reached from the loader or straight from Apply. In the second case there is no icon, so the
// reference is checked before use. A current location that is not a ThemedLocation is left as it
// is.
void QuestsCheatPopupData::OnExtResLoaded() {
    if (LoadingIcon* icon = ResLoadingIcon.Peek()) icon->Kill();
    ResLoadingIcon.Reset();
    if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Current())) map->CheatRegoto();
}

// ---- row ----

glm::vec2 QuestsCheatPopupItem::Size() {
    // Measured on first use and kept for all rows. A height of zero means there is no measurement
    // yet, so a failed one is tried again next time.
    if (SizeValue.y <= 0.0f) SizeValue = cheat_popups::MeasureRow(PrefabName);
    return SizeValue;
}

void QuestsCheatPopupItem::Awake() {
    FindChildren();
}

void QuestsCheatPopupItem::FindChildren() {
    engine::Node* root = GetNode();
    icon_ = ComponentAt<engine::Image>(root, "Icon");
    icon_add_ = ComponentAt<engine::Image>(root, "IconAdd");
    mark_ = ComponentAt<InteractiveObject>(root, "MarkCompleted");
    mark_image_ = ComponentAt<engine::Image>(root, "MarkCompleted");
    quest_id_ = ComponentAt<engine::Text>(root, "QuestId");
    quest_name_ = ComponentAt<engine::Text>(root, "QuestName");
    // The boxes are the sizes the template gives the pictures, noted before any picture is put in.
    // Read later, they could be the size of the last picture instead.
    for (auto [image, box] : {std::pair{icon_.Peek(), &icon_box_}, std::pair{icon_add_.Peek(), &icon_add_box_}}) {
        if (image) *box = image->GetNode()->GetComponent<engine::RectTransform>()->SizeDelta();
    }
}

void QuestsCheatPopupItem::SetMouseListening(bool on) {
    // Repeated calls with the same value are ignored, so the mark never gets the handler twice.
    if (on == listening_) return;
    listening_ = on;
    InteractiveObject* mark = mark_.Peek();
    if (!mark) return;
    if (on) {
        mark->OnClickListeners.Add(this, &QuestsCheatPopupItem::OnMarkClick);
    } else {
        mark->OnClickListeners.Remove(this, &QuestsCheatPopupItem::OnMarkClick);
    }
}

void QuestsCheatPopupItem::OnMarkClick() {
    OnMarkClickListeners.Invoke(this);
}

void QuestsCheatPopupItem::SetQuest(const QuestSettings* quest, bool selected) {
    // Covers a row that is given its quest before Awake has run; the mark shows whether the
    // children have been looked up.
    if (!mark_) FindChildren();
    quest_ = quest;
    selected_ = selected;
    if (!quest) return;
    // The quest's pictures at their own proportions, within the boxes the row gives them.
    ShowQuestPicture(icon_.Peek(), quest->Icon, icon_box_);
    ShowQuestPicture(icon_add_.Peek(), quest->IconAdd, icon_add_box_);
    if (auto* name = quest_name_.Peek()) name->SetText(Game::Texts().Get(quest->Name));
    if (auto* id = quest_id_.Peek()) {
        // Quest 15 of chapter 2 reads "2. 15 ".
        id->SetText(fmt::format("{0}. {1} ", Game::Chapters().GetQuestChapter(quest->Id), quest->Id));
    }
    Redraw();
}

void QuestsCheatPopupItem::SetSelected(bool selected) {
    selected_ = selected;
    Redraw();
}

// A completed quest gets the completed mark and half-transparent texts, so the open ones stand
// out.
void QuestsCheatPopupItem::Redraw() {
    cheat_popups::ShowSprite(mark_image_.Peek(), selected_ ? kMarkCompleted : kMarkCancelled);
    const float alpha = selected_ ? 0.5f : 1.0f;
    for (engine::Text* text : {quest_id_.Peek(), quest_name_.Peek()}) {
        if (text) text->SetAlpha(alpha);
    }
}

// ---- list ----

void QuestsCheatPopupScrollArea::Init(engine::RecyclingList* scroller, QuestsCheatPopupData* data) {
    scroller_ = scroller;
    data_ = data;
    // Forgetting the rows of an earlier list makes CellAt set up those of the new one.
    Items.clear();
    if (scroller) scroller->SetDataSource(this, this);
}

// The data is filled first because the list asks for the number of cells while reloading, and the
// layout comes before the reload so that the list has its room by then.
void QuestsCheatPopupScrollArea::Reload() {
    data_->Fill();
    if (engine::RecyclingList* list = scroller_.Peek()) {
        cheat_popups::LayOut(list);
        list->ReloadData();
        list->RefreshActiveCellViews();
    }
}

int QuestsCheatPopupScrollArea::NumberOfCells(engine::RecyclingList&) {
    return data_ ? static_cast<int>(data_->Quests.size()) : 0;
}

float QuestsCheatPopupScrollArea::CellSize(engine::RecyclingList&, int) {
    return QuestsCheatPopupItem::Size().y;
}

// The list hands back a row it can reuse, or has a new one made from the template. A reused row
// still shows its former quest until SetQuest replaces it.
engine::CellView* QuestsCheatPopupScrollArea::CellAt(engine::RecyclingList& list, int data_index, int) {
    auto* item = static_cast<QuestsCheatPopupItem*>(list.GetCellView(
        QuestsCheatPopupItem::PrefabName, [] { return cheat_popups::MakeRow(QuestsCheatPopupItem::PrefabName); }));
    // Only a row not seen before is set up. Adding the handler again on reuse would make one click
    // toggle the mark twice, which changes nothing.
    const bool known = std::any_of(Items.begin(), Items.end(), [item](auto& ref) { return ref.Peek() == item; });
    if (!known) {
        Items.emplace_back(item);
        ui_res::ReplaceImages(item->GetNode());
        item->SetMouseListening(true);
        item->OnMarkClickListeners.Add(this, &QuestsCheatPopupScrollArea::OnMarkClick);
    }
    if (data_ && data_index >= 0 && data_index < static_cast<int>(data_->Quests.size())) {
        const QuestSettings* quest = data_->Quests[static_cast<size_t>(data_index)];
        // The mark comes from the data, since the row's own flag belongs to the quest it showed
        // before.
        item->SetQuest(quest, data_->GetSelected(quest));
    }
    return item;
}

// Marking a quest also marks everything it requires; unmarking it also unmarks everything that
// depends on it. This keeps the marks a state the game's conditions allow.
void QuestsCheatPopupScrollArea::OnMarkClick(QuestsCheatPopupItem* item) {
    const QuestSettings* quest = item ? item->Quest() : nullptr;
    if (!quest || !data_) return;
    const bool was = item->Selected();
    item->SetSelected(!was);
    data_->SetSelected(quest, !was);
    if (was) {
        data_->DeselectChildren(quest);
    } else {
        data_->SelectParents(quest);
    }
    // The change may have spread to other quests, so every known row is read again from the data.
    // Quests without a row get their mark in CellAt when scrolled into view.
    for (auto& ref : Items) {
        if (QuestsCheatPopupItem* row = ref.Peek(); row && row->Quest())
            row->SetSelected(data_->GetSelected(row->Quest()));
    }
}

// ---- popup ----

QuestsCheatPopup::QuestsCheatPopup()
    : ScrollArea(std::make_unique<QuestsCheatPopupScrollArea>()), Data(std::make_unique<QuestsCheatPopupData>()) {}

QuestsCheatPopup::~QuestsCheatPopup() = default;

QuestsCheatPopup* QuestsCheatPopup::Open() {
    // The row kinds must be known before a row is made from its template.
    cheat_popups::RegisterKinds();
    auto* popup = CreateToOpen<QuestsCheatPopup>(kName);
    popup->LoadAndShow();
    return popup;
}

// Adds to the base popup's ids what the rows need: texts, template, marks and the quests'
// pictures. A quest may have no picture, and empty names are left out.
std::vector<std::string> QuestsCheatPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.emplace_back(QuestsTexts);
    ids.emplace_back(QuestsCheatPopupItem::PrefabName);
    ids.emplace_back(cheat_popups::kMarksAtlas);
    for (const QuestSettings* quest : Game::Quests().Settings.GetLocQuests(Game::Locations().GetCurrentLocationId())) {
        if (!quest->Icon.empty()) ids.push_back(quest->Icon);
        if (!quest->IconAdd.empty()) ids.push_back(quest->IconAdd);
    }
    return ids;
}

void QuestsCheatPopup::InitList(engine::RecyclingList* list) {
    // The list keeps a plain pointer to the data, which this popup owns.
    ScrollArea->Init(list, Data.get());
}

// Texts are read before the reload because rows look up quest names as they are filled, and the
// rows are ready before the base class shows the popup.
void QuestsCheatPopup::Appear() {
    cheat_popups::ReadTextTable(QuestsTexts);
    ScrollArea->Reload();
    Popup::Appear();
}

void QuestsCheatPopup::ApplyData() {
    Data->Apply();
}

} // namespace peaks
