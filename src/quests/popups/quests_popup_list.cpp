/*
 * Feeds the recycling list with the quests on offer and animates a bought row out of it. A tap
 * passes from the row's button through the row's event to the scroll area's event, where the owner
 * listens. The owner then calls Disappear, which locks the input and runs the effects: slide left,
 * move up, complete. Only then is the quest erased, the list reloaded, the input released and the
 * owner called back. The effects work on the scroll area's own Quests and Items through pointers,
 * so both must stay untouched by others while a removal plays.
 */
#include "quests/popups/quests_popup_list.h"

#include <glm/gtc/epsilon.hpp>

#include <algorithm>

#include "core/game.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "core/texts_manager.h"
#include "economy/price.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "quests/popups/quests_popup_settings.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

using level_popups::ComponentAt;

engine::RectTransform* RectOf(const QuestsPopupItem* item) {
    return item ? item->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
}

float RowY(const QuestsPopupItem* item) {
    const engine::RectTransform* rect = RectOf(item);
    // The fallback reads the node itself, so the item must not be null here, although RectOf
    // accepts null.
    return rect ? rect->AnchoredPosition().y : item->GetNode()->LocalPosition().y;
}

// Rows are laid out by the list through their anchored positions, which the canvas keeps; the
// animation moves those, not the node's own place.
void MoveRow(KivTween* tween, QuestsPopupItem* item, glm::vec2 from, glm::vec2 to, float duration, EaseType ease,
             float delay) {
    engine::RectTransform* rect = RectOf(item);
    if (!rect) return;
    // Each call adds one movement to the tween it is given, which lets MoveUp drive several rows
    // with a single tween.
    tween
        ->FromTo(engine::Callback<void(glm::vec2)>(rect, [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); }), from,
                 to, duration)
        ->SetEase(ease)
        ->SetDelay(delay);
}

} // namespace

void ShowQuestPicture(engine::Image* image, const std::string& sprite, glm::vec2 box) {
    if (!image) return;
    engine::SpritePtr found = ui_res::FindSprite(sprite);
    engine::Node* node = image->GetNode();
    // Tested before the sprite is moved into the image, because the pointer is empty after that.
    node->SetActive(found != nullptr);
    image->SetSprite(std::move(found));
    if (!image->GetSprite()) return;
    image->SetNativeSize();
    const glm::vec2 size = node->GetComponent<engine::RectTransform>()->SizeDelta();
    float scale = 1.0f;
    // A 300 by 200 picture in a 150 by 150 box gets min(1, 0.5, 0.75) = 0.5 and shows as 150 by
    // 100. The 1 keeps small pictures from being enlarged, and a side of zero leaves the scale at
    // 1.
    if (size.x > 0 && size.y > 0 && box.x > 0 && box.y > 0) scale = std::min({1.0f, box.x / size.x, box.y / size.y});
    node->SetLocalScale({scale, scale, 1});
}

// ---- row ----

glm::vec2 QuestsPopupItem::Size() {
    // Zero means not measured yet. If the template or its "Bg" can't be found the value stays
    // zero, and the next call measures again.
    if (glm::all(glm::epsilonEqual(SizeValue, glm::vec2(0), 1e-5f))) {
        // Measured on a throwaway copy of the row, outside the scene.
        engine::Node holder("QuestsPopupItemMeasure");
        if (engine::Node* row = ui_res::Instantiate(PrefabName, &holder)) {
            engine::Node* bg = row->Find("Bg");
            auto* rect = bg ? bg->GetComponent<engine::RectTransform>() : nullptr;
            if (rect) SizeValue = rect->SizeDelta();
        }
    }
    return SizeValue;
}

void QuestsPopupItem::Awake() {
    FindChildren();
}

void QuestsPopupItem::FindChildren() {
    engine::Node* root = GetNode();
    btn_buy_ = ComponentAt<KivButton>(root, "BtnBuy");
    icon_ = ComponentAt<engine::Image>(root, "Icon");
    icon_add_ = ComponentAt<engine::Image>(root, "IconAdd");
    tmp_ = ComponentAt<engine::Text>(root, "Tmp");
    // The boxes have to be read while the images still have their template size: ShowQuestPicture
    // sets the native size of the sprite and would otherwise be fitting pictures to an earlier
    // picture.
    if (auto* i = icon_.Peek()) icon_box_ = i->GetNode()->GetComponent<engine::RectTransform>()->SizeDelta();
    if (auto* i = icon_add_.Peek()) icon_add_box_ = i->GetNode()->GetComponent<engine::RectTransform>()->SizeDelta();
    // The price shows the gem through its sprite tag.
    if (auto* b = btn_buy_.Peek()) level_popups::UseFontIcons(ComponentAt<engine::Text>(b->GetNode(), "Image/Text"));
}

void QuestsPopupItem::SetQuest(QuestSettings* quest) {
    quest_ = quest;
    // A null quest is stored, but the row goes on showing its previous contents.
    if (!quest) return;
    // Covers a row that is given its quest before Awake has looked up the children.
    if (!btn_buy_) FindChildren();
    if (auto* b = btn_buy_.Peek()) {
        // A quest with no price that applies now cannot be paid for: its button says nothing.
        const Price* price = quest->GetPrice();
        b->SetText(price ? price->GetBtnText() : std::string());
        b->SetMaterial({});
    }
    ShowQuestPicture(icon_.Peek(), quest->Icon, icon_box_);
    ShowQuestPicture(icon_add_.Peek(), quest->IconAdd, icon_add_box_);
    if (auto* t = tmp_.Peek()) t->SetText(Game::Texts().Get(quest->Name));
}

void QuestsPopupItem::SetMouseListening(bool value) {
    // Repeated calls with the same value are dropped, so the click listener is added once and
    // removed once.
    if (value == listening_) return;
    listening_ = value;
    KivButton* b = btn_buy_.Peek();
    if (!b) return;
    if (value) {
        b->OnClickListeners.Add(this, &QuestsPopupItem::OnBtnBuyClick);
    } else {
        b->OnClickListeners.Remove(this, &QuestsPopupItem::OnBtnBuyClick);
    }
}

void QuestsPopupItem::OnBtnBuyClick() {
    OnBtnBuyClickListeners.Invoke(this);
}

glm::vec3 QuestsPopupItem::GetItemBtnBuyPosition() const {
    const KivButton* b = btn_buy_.Peek();
    // Without a button the result is the zero point, which a caller can't tell from a real
    // position there.
    return b ? GameCoords::WorldToCanvas(b->GetNode()->WorldPosition()) : glm::vec3(0);
}

// ---- removal of a bought row ----

QuestsPopupScrollAreaEffects::~QuestsPopupScrollAreaEffects() {
    // The tween calls back into this object, so it is killed along with it.
    if (tween_) tween_->Kill();
}

void QuestsPopupScrollAreaEffects::Init(const QuestsPopupSettings* settings, std::vector<QuestSettings*>* quests,
                                        std::vector<engine::Ref<QuestsPopupItem>>* items) {
    // The vectors belong to the scroll area and are read afresh in MoveUp, so changes made to them
    // in between are seen.
    settings_ = settings;
    quests_ = quests;
    items_ = items;
}

int QuestsPopupScrollAreaEffects::SortByY(const QuestsPopupItem* a, const QuestsPopupItem* b) {
    // The highest y is the top row, so -100 comes before -220. Equal rows give 1 both ways round;
    // MoveUp only tests for less than zero, which makes that a tie and keeps the ordering valid
    // for the sort.
    return RowY(a) > RowY(b) ? -1 : 1;
}

void QuestsPopupScrollAreaEffects::Disappear(QuestsPopupItem* item, Done callback) {
    // Has to come first, since Stop clears the item, the quest and the callback that are stored
    // next.
    Stop();
    item_ = item;
    // Remembered now because MoveUp may give this row another quest before the removal is
    // reported.
    quest_ = item ? item->Quest() : nullptr;
    on_complete_ = std::move(callback);
    tween_ = KivTween::Reset(tween_, {this, &QuestsPopupScrollAreaEffects::MoveUp});
    engine::RectTransform* rect = RectOf(item);
    if (!rect) {
        // With no rectangle to move, a plain wait keeps the sequence going on to MoveUp.
        tween_->Wait(settings_->MoveLeftDuration);
        return;
    }
    const glm::vec2 at = rect->AnchoredPosition();
    // Goes left by the row's own width and 20 more: a row 600 wide at x 0 ends at -620. Its y is
    // unchanged, which MoveUp relies on to find its place among the others.
    MoveRow(tween_, item, at, {at.x - 20.0f - rect->Size().x, at.y}, settings_->MoveLeftDuration,
            settings_->MoveLeftEase, 0.0f);
}

void QuestsPopupScrollAreaEffects::MoveUp() {
    tween_ = KivTween::Reset(tween_, {this, &QuestsPopupScrollAreaEffects::OnComplete});
    QuestsPopupItem* removed = item_.Peek();
    const float row_height = QuestsPopupItem::Size().y;
    std::vector<QuestsPopupItem*> rows;
    // Items also holds views the list has put aside, so only rows active in the scene take part.
    for (auto& ref : *items_)
        if (QuestsPopupItem* row = ref.Peek(); row && row->GetNode()->ActiveInHierarchy()) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QuestsPopupItem* a, const QuestsPopupItem* b) { return SortByY(a, b) < 0; });
    const auto removed_at = std::find(rows.begin(), rows.end(), removed);
    // k is the first row below the one that left. If that row isn't among the active ones, k is
    // the row count and the loop moves nothing.
    const size_t k = removed_at == rows.end() ? rows.size() : static_cast<size_t>(removed_at - rows.begin()) + 1;
    bool started = false;
    for (size_t i = k; i < rows.size(); ++i) {
        QuestsPopupItem* row = rows[i];
        const glm::vec2 at = RectOf(row)->AnchoredPosition();
        // Each row starts a little after the one above it. With rows A, B, C, D and B bought, k is
        // 2: C starts at once, D after one delay, and B returns after two.
        MoveRow(tween_, row, at, {at.x, at.y + row_height}, settings_->MoveUpDuration, settings_->MoveUpEase,
                settings_->MoveUpDelay * static_cast<float>(i - k));
        started = true;
    }
    // The row that left comes back under the last one with the quest after it, if there is one.
    QuestsPopupItem* last = rows.empty() ? nullptr : rows.back();
    // When the bought row was the bottom one, there is no row under which it could come back.
    if (removed && last && last != removed) {
        // Looks up the quest following the last visible one. Quests still contains the bought
        // quest at this point, but only the place after the last row matters.
        const auto shown = std::find(quests_->begin(), quests_->end(), last->Quest());
        if (shown != quests_->end() && shown + 1 != quests_->end()) {
            removed->SetQuest(*(shown + 1));
            const glm::vec2 last_at = RectOf(last)->AnchoredPosition();
            // Ends where the last row stood before moving up. With that row at -400 and a height
            // of 120, it moves to -280 while this one rises from -520 to -400. The x is set to 0
            // because the row had slid off to the left.
            MoveRow(tween_, removed, {0, last_at.y - row_height}, {0, last_at.y}, settings_->MoveUpDuration,
                    settings_->MoveUpEase, settings_->MoveUpDelay * static_cast<float>(rows.size() - k));
            started = true;
        }
    }
    // Nothing to move still takes the usual time, and the tween needs something to run so that
    // OnComplete follows.
    if (!started) tween_->Wait(settings_->MoveUpDuration);
}

void QuestsPopupScrollAreaEffects::OnComplete() {
    // Callback and quest are taken out before Stop clears them. The call comes last, so the
    // receiver finds the effects idle and may start another removal.
    Done callback = std::move(on_complete_);
    QuestSettings* quest = quest_;
    Stop();
    if (callback) callback(quest);
}

void QuestsPopupScrollAreaEffects::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    item_ = nullptr;
    quest_ = nullptr;
    on_complete_ = nullptr;
}

// ---- the list ----

QuestsPopupScrollArea::QuestsPopupScrollArea() : Effects(std::make_unique<QuestsPopupScrollAreaEffects>()) {}

QuestsPopupScrollArea::~QuestsPopupScrollArea() {
    // Releases the input if the list goes away in the middle of a removal, when OnEffectComplete
    // would not run.
    Mouse.Unlock();
}

void QuestsPopupScrollArea::Init(engine::RecyclingList* scroller, const QuestsPopupSettings* settings) {
    scroller_ = scroller;
    settings_ = settings;
    // Rows from an earlier scroller are forgotten, so CellAt sets up each view of the new one.
    Items.clear();
    if (scroller) scroller->SetDataSource(this, this);
    Effects->Init(settings, &Quests, &Items);
}

void QuestsPopupScrollArea::Start() {
    // Quests must be filled before the reload, which asks NumberOfCells and CellAt about them.
    FillQuests();
    if (engine::RecyclingList* list = scroller_.Peek()) {
        // A popup made this frame has not been laid out yet, and the list would see no room for
        // more than its first row.
        std::vector<engine::RectTransform*> chain;
        for (engine::Node* node = list->GetNode(); node; node = node->Parent())
            if (auto* rect = node->GetComponent<engine::RectTransform>()) chain.push_back(rect);
        // The chain was gathered from the list up to the root and is walked backwards, so each
        // parent has its size before its children are laid out against it.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Layout();
        if (engine::ScrollView* scroll = list->Scroller(); scroll && scroll->Content()) scroll->Content()->Layout();
        list->ReloadData();
        list->RefreshActiveCellViews();
    }
}

int QuestsPopupScrollArea::SortByStartedTime(const QuestSettings* a, const QuestSettings* b) {
    const QuestsManager& quests = Game::Quests();
    // Start times 105 and 104 put the first quest ahead, as 105 >= 104 + 1. Equal times give 1
    // both ways, which FillQuests treats as a tie.
    return quests.GetStartedTime(a->Id) >= quests.GetStartedTime(b->Id) + 1 ? -1 : 1;
}

void QuestsPopupScrollArea::FillQuests() {
    Quests.clear();
    const LocationId location = Game::Locations().GetCurrentLocationId();
    QuestsManager& manager = Game::Quests();
    // The debug list takes the location's quests in settings order, whether started or not, and
    // starts none.
    if (settings_ && settings_->DebugEnabled) {
        for (QuestSettings* quest : manager.Settings.GetLocQuests(location)) {
            Quests.push_back(quest);
            if (static_cast<int>(Quests.size()) >= settings_->DebugCount) break;
        }
        return;
    }
    // Starts what has become available first, so that those quests are already among the started
    // ones read below.
    manager.StartNew(location);
    // The manager hands out const quests, while the rows need the changeable ones from the
    // settings. An id not found there is left out.
    for (const QuestSettings* quest : manager.GetStartedNotCompleted(location))
        if (QuestSettings* found = manager.Settings.Find(quest->Id)) Quests.push_back(found);
    // The stable sort keeps the manager's order for quests started at the same time.
    std::stable_sort(Quests.begin(), Quests.end(),
                     [](const QuestSettings* a, const QuestSettings* b) { return SortByStartedTime(a, b) < 0; });
}

int QuestsPopupScrollArea::NumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(Quests.size());
}

float QuestsPopupScrollArea::CellSize(engine::RecyclingList&, int) {
    return QuestsPopupItem::Size().y;
}

engine::CellView* QuestsPopupScrollArea::CellAt(engine::RecyclingList& list, int data_index, int) {
    auto* item = static_cast<QuestsPopupItem*>(list.GetCellView(QuestsPopupItem::PrefabName, [] {
        engine::Node holder("QuestsPopupItemHolder");
        engine::Node* row = ui_res::Instantiate(QuestsPopupItem::PrefabName, &holder);
        // Detached because the holder is destroyed on return and would take the row with it.
        return row ? row->Detach() : std::unique_ptr<engine::Node>();
    }));
    // A view is set up only the first time it is seen. It keeps its listeners when recycled, and
    // adding them again for each quest would be wrong.
    const bool known = std::any_of(Items.begin(), Items.end(), [item](auto& ref) { return ref.Peek() == item; });
    if (!known) {
        Items.emplace_back(item);
        ui_res::ReplaceImages(item->GetNode());
        item->SetMouseListening(true);
        item->OnBtnBuyClickListeners.Add(this, &QuestsPopupScrollArea::OnItemBuyClick);
    }
    if (data_index >= 0 && data_index < static_cast<int>(Quests.size()))
        item->SetQuest(Quests[static_cast<size_t>(data_index)]);
    return item;
}

void QuestsPopupScrollArea::OnItemBuyClick(QuestsPopupItem* item) {
    OnBtnBuyClickListeners.Invoke(item);
}

void QuestsPopupScrollArea::Disappear(QuestsPopupItem* item, engine::Callback<void()> callback) {
    on_effect_complete_ = std::move(callback);
    // Held until OnEffectComplete, across both steps of the animation.
    Mouse.Lock();
    Effects->Disappear(item, {this, &QuestsPopupScrollArea::OnEffectComplete});
}

void QuestsPopupScrollArea::OnEffectComplete(QuestSettings* quest) {
    // Erased by value, not by row, because the row may already show the next quest. A quest that
    // isn't in the list changes nothing.
    if (const auto found = std::find(Quests.begin(), Quests.end(), quest); found != Quests.end()) Quests.erase(found);
    if (engine::RecyclingList* list = scroller_.Peek()) {
        // The animation moved the rows by hand; the reload makes the list place them again from
        // the shortened Quests.
        list->ReloadData();
        list->RefreshActiveCellViews();
    }
    Mouse.Unlock();
    // Moved to a local and cleared before the call, so a callback that starts another removal can
    // store its own without losing it.
    engine::Callback<void()> callback = std::move(on_effect_complete_);
    on_effect_complete_ = nullptr;
    if (callback) callback();
}

} // namespace peaks
