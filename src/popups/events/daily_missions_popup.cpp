/*
 * Shows the battlepass missions in a recycling list and pays the finished ones with an effect.
 * Appear starts the scroll area, which waits a moment and then collects the ready missions. Their
 * visible rows fade, medals fly to the progress bar and the other rows slide up. Only after that
 * are the missions paid through the battlepass manager, and the list starts over, or the popup
 * closes when no missions remain. Rows and lists hold plain mission pointers owned elsewhere, so a
 * rebuild of the missions must cancel the claim and empty the list before anything reads them
 * again.
 */
#include "popups/events/daily_missions_popup.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/battlepass_manager.h"
#include "events/daily_mission.h"
#include "popups/battlepass/battlepass_popups.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/elements/vertical_list.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;

namespace {

std::string Fraction(int32_t value, int32_t of) {
    return std::to_string(value) + "/" + std::to_string(of);
}

// Adds up the counts of all items in the reward, whatever their kind; a mission without a reward
// is worth 0.
int32_t RewardPoints(const DailyMission& mission) {
    int32_t points = 0;
    if (mission.Reward) {
        for (const auto& item : mission.Reward->GetItems()) points += item->GetCount();
    }
    return points;
}

// The height of a row template, measured once.
glm::vec2 TemplateSize(const char* prefab, glm::vec2& cached) {
    if (cached.y > 0) return cached;
    if (std::unique_ptr<engine::Node> node = Res::Prefabs().Instantiate(prefab)) {
        if (auto* rect = node->GetComponent<engine::RectTransform>()) cached = rect->SizeDelta();
    }
    // The fallback height of 1 also counts as measured, so a template that could not be read is
    // not instantiated again on later calls.
    if (cached.y <= 0) cached = {0, 1};
    return cached;
}

float SineInOut(float t) {
    return EaseFunctions::Calculate(EaseType::SineInOut, t);
}

} // namespace

// ---- progress bar ----

DailyMissionsPopupProgressBar::~DailyMissionsPopupProgressBar() {
    // The running tween calls back into this bar, so it must not outlive it.
    if (tween_) tween_->Kill();
}

void DailyMissionsPopupProgressBar::Init(engine::Text* text, engine::Image* image) {
    Text = text;
    ProgressBarStatus = image;
}

float DailyMissionsPopupProgressBar::Fill() const {
    const engine::Image* image = ProgressBarStatus.Peek();
    return image ? image->FillAmount() : 0.0f;
}

void DailyMissionsPopupProgressBar::SetFill(float value) {
    if (engine::Image* image = ProgressBarStatus.Peek()) image->SetFillAmount(value);
}

// The label changes at once while the fill eases towards its value. Going from 0.2 to 0.8 starts
// at 0.2, but going from 0.8 to 0.2 starts at 0, as the bar has moved on to a new segment. A
// duration of zero or less sets the fill directly.
void DailyMissionsPopupProgressBar::SetProgress(float progress, const std::string& text, float duration) {
    if (engine::Text* label = Text.Peek()) label->SetText(text);
    const float to = std::clamp(progress, 0.0f, 1.0f);
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (duration <= 0) {
        SetFill(to);
        return;
    }
    // A new segment starts from empty.
    const float from = Fill() > to ? 0.0f : Fill();
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->FromTo({this, [this](float v) { SetFill(v); }}, from, to, duration)->SetEase(EaseType::SineOut);
}

// ---- rows ----

DailyMissionsPopupItem::~DailyMissionsPopupItem() = default;

// The row kinds call this before they restore alpha and scale; a fade still running would
// otherwise overwrite those values on its next step.
void DailyMissionsPopupItem::SetDailyMission(DailyMission* mission) {
    // A recycled row may still be fading out from a claim that was dropped.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    mission_ = mission;
}

void DailyMissionsPopupItem::OnDestroy() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    CellView::OnDestroy();
}

std::string DailyMissionsPopupItem::Description(const DailyMission& mission) {
    std::string text = Game::Texts().Get(std::string(DailyMissionsPopup::TypePrefix) + mission.GetFullType());
    const std::string value = std::to_string(mission.MaxValue);
    // The search resumes behind the inserted number, so the new text is never scanned again. With
    // a value of 20 and a mark at position 8, it goes on from position 10.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

void DailyMissionsPopupItem::SetText(const char* path, const std::string& text) const {
    if (auto* label = ComponentAt<engine::Text>(GetNode(), path)) label->SetText(text);
}

// Sets alpha and scale at once, where ChangeToAnimation eases them. Images are reset to white, so
// a tint is lost, while texts keep their colour. Images without a sprite are left alone, as they
// would otherwise show as plain rectangles.
void DailyMissionsPopupItem::ChangeToFastAnimation(float delta) {
    engine::Node* node = GetNode();
    for (engine::Image* image : node->GetComponentsInChildren<engine::Image>(true)) {
        if (image->GetSprite()) image->SetColor({1, 1, 1, delta});
    }
    for (engine::Text* text : node->GetComponentsInChildren<engine::Text>(true)) {
        engine::Color colour = text->GetColor();
        colour.a = delta;
        text->SetColor(colour);
    }
    node->SetLocalScale({delta, delta, delta});
}

// Everything runs on the row's own tween, so giving the row another mission or destroying it stops
// the whole effect at once.
void DailyMissionsPopupItem::ChangeToAnimation(float delta, float duration) {
    tween_ = KivTween::Reset(tween_, nullptr);
    engine::Node* node = GetNode();
    for (engine::Image* image : node->GetComponentsInChildren<engine::Image>(true)) {
        if (image->GetSprite()) tween_->AlphaTo(image, delta, duration)->SetEase(EaseType::QuadIn);
    }
    for (engine::Text* text : node->GetComponentsInChildren<engine::Text>(true))
        tween_->AlphaTo(text, delta, duration)->SetEase(EaseType::QuadIn);
    tween_->ScaleTo(node, delta, duration)->SetEase(EaseType::QuadIn);
}

DailyMissionsPopupActiveItem::~DailyMissionsPopupActiveItem() = default;

glm::vec2 DailyMissionsPopupActiveItem::GetSize() {
    static glm::vec2 size{0.0f};
    return TemplateSize(PrefabName, size);
}

engine::Node* DailyMissionsPopupActiveItem::Icon() const {
    return GetNode()->Find("Icon");
}

// A null mission only clears the base state and leaves the visuals as they were. The bar is made
// on the first real mission and kept, since the same row is filled again and again as the list
// recycles it.
void DailyMissionsPopupActiveItem::SetDailyMission(DailyMission* mission) {
    DailyMissionsPopupItem::SetDailyMission(mission);
    if (!mission) return;
    if (!bar_) {
        bar_ = std::make_unique<DailyMissionsPopupProgressBar>();
        bar_->Init(ComponentAt<engine::Text>(GetNode(), "ProgressBar/ProgressBarText"),
                   ComponentAt<engine::Image>(GetNode(), "ProgressBar/ProgressBarStatus"));
    }
    // MoveMedal hides this icon when a medal takes its place, so a reused row has to show it
    // again.
    if (engine::Node* icon = Icon()) icon->SetActive(true);
    const float progress = mission->GetPercentageOfCompletance();
    // The shown value stops at the goal: 7 of 5 reads "5/5". The zero duration keeps a recycled
    // row from animating away from the fill of its former mission.
    bar_->SetProgress(progress, Fraction(std::min(mission->CurrentValue, mission->MaxValue), mission->MaxValue), 0);
    SetText("Description", Description(*mission));
    SetText("Count", std::to_string(RewardPoints(*mission)));
    // The mission's own picture on its badge.
    BattlepassManager& manager = Game::Battlepass();
    if (auto* badge = ComponentAt<engine::Image>(GetNode(), "Badge"))
        badge->SetSprite(ui_res::FindSprite(manager.GetIconBGByCondition(*mission)));
    if (auto* picture = ComponentAt<engine::Image>(GetNode(), "Badge/Picture"))
        picture->SetSprite(ui_res::FindSprite(manager.GetIconByCondition(*mission)));
    // This comes after the sprites are set because images without one are skipped, and a badge
    // picture missed here could keep the alpha of an earlier fade.
    ChangeToFastAnimation(1);
}

glm::vec2 DailyMissionsPopupBlockedItem::GetSize() {
    static glm::vec2 size{0.0f};
    return TemplateSize(PrefabName, size);
}

// A blocked row shows the same text for each mission and does not reveal what the mission will ask
// for.
void DailyMissionsPopupBlockedItem::SetDailyMission(DailyMission* mission) {
    DailyMissionsPopupItem::SetDailyMission(mission);
    ChangeToFastAnimation(1);
    SetText("Description", Game::Texts().Get(DailyMissionsPopup::BlockedText));
}

glm::vec2 DailyMissionsPopupInactiveItem::GetSize() {
    static glm::vec2 size{0.0f};
    return TemplateSize(PrefabName, size);
}

void DailyMissionsPopupInactiveItem::SetDailyMission(DailyMission* mission) {
    DailyMissionsPopupItem::SetDailyMission(mission);
    ChangeToFastAnimation(1);
    if (mission) SetText("Description", Description(*mission));
}

// ---- effects ----

DailyMissionsScrollAreaEffects::DailyMissionsScrollAreaEffects(std::vector<engine::Ref<DailyMissionsPopupItem>>& items)
    : Items(items) {}

DailyMissionsScrollAreaEffects::~DailyMissionsScrollAreaEffects() {
    if (tween_) tween_->Kill();
}

// With d as Duration, the medals set off at once, the claimed rows start to fade at d, the
// remaining rows slide from 2d to 3d, and the completion callback runs at 3.5d, when the list has
// come to rest. The missions are kept until then because nothing is paid before the end.
void DailyMissionsScrollAreaEffects::Disappear(const std::vector<DailyMissionsPopupItem*>& rows,
                                               OnComplete on_effect_complete, std::vector<DailyMission*> missions,
                                               float spacing, MoveMedal move_medal) {
    const float d = Duration;
    const auto height = [](const engine::Ref<DailyMissionsPopupItem>& row) {
        const DailyMissionsPopupItem* item = row.Peek();
        return item ? item->GetNode()->LocalPosition().y : 0.0f;
    };
    // Orders the rows from top to bottom by height; a row that is gone counts as height 0. Items
    // is a reference to the scroll area's own list, so the order changes there too.
    std::stable_sort(Items.begin(), Items.end(), [&](const auto& a, const auto& b) { return height(a) > height(b); });
    tween_ = KivTween::Reset(tween_, nullptr);
    removing_.clear();
    std::vector<engine::Node*> icons;
    int32_t total = 0;
    for (DailyMissionsPopupItem* row : rows) {
        removing_.emplace_back(row);
        // A row without an icon sends no medal, but its points still count in the total.
        if (engine::Node* icon = row->GetNode()->Find("Icon")) icons.push_back(icon);
        if (const DailyMission* mission = row->GetDailyMission()) total += RewardPoints(*mission);
        tween_->DoAfter({row, [row, d] { row->DisappearAnimation(d); }}, d);
    }
    staying_.clear();
    for (const auto& item : Items) {
        DailyMissionsPopupItem* row = item.Peek();
        if (row && std::find(rows.begin(), rows.end(), row) == rows.end()) staying_.emplace_back(row);
    }
    // The gap to close is one active row with its spacing for each claimed row: two rows of height
    // 100 with a spacing of 12 give a shift of 224.
    shift_ = (DailyMissionsPopupActiveItem::GetSize().y + spacing) * static_cast<float>(rows.size());
    on_complete_ = std::move(on_effect_complete);
    missions_ = std::move(missions);
    if (move_medal) move_medal(icons, total);
    tween_->DoAfter({this, &DailyMissionsScrollAreaEffects::SlideUp}, 2 * d);
    tween_->DoAfter({this, &DailyMissionsScrollAreaEffects::Complete}, 3.5f * d);
}

// Dropping the callback along with the tween means that an interrupted claim never reaches its
// completion, so its missions are not handed on for payment.
void DailyMissionsScrollAreaEffects::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    removing_.clear();
    staying_.clear();
    on_complete_ = nullptr;
    missions_.clear();
}

// Runs from the tween set up in Disappear. Each row moves relative to where it stands now, and one
// that was destroyed in the meantime is skipped.
void DailyMissionsScrollAreaEffects::SlideUp() {
    for (const auto& ref : staying_) {
        DailyMissionsPopupItem* row = ref.Peek();
        auto* rect = row ? row->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const glm::vec2 from = rect->AnchoredPosition();
        const glm::vec2 to = from + glm::vec2(0, shift_);
        tween_->FromTo({row, [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); }}, from, to, Duration)
            ->SetEase(EaseType::SineInOut);
    }
}

// The callback and missions are moved out first, so this object is already empty and ready for
// another run while the callback works.
void DailyMissionsScrollAreaEffects::Complete() {
    OnComplete done = std::move(on_complete_);
    on_complete_ = nullptr;
    std::vector<DailyMission*> missions = std::move(missions_);
    missions_.clear();
    if (done) done(std::move(missions));
}

// ---- scroll area ----

DailyMissionsPopupScrollArea::DailyMissionsPopupScrollArea()
    : effects_(std::make_unique<DailyMissionsScrollAreaEffects>(Items)) {}

DailyMissionsPopupScrollArea::~DailyMissionsPopupScrollArea() {
    if (tween_) tween_->Kill();
    mouse_.Unlock();
}

void DailyMissionsPopupScrollArea::Init(engine::RecyclingList* scroller, MoveMedal move_medal,
                                        engine::Callback<void()> hide_popup) {
    scroller_ = scroller;
    if (scroller) scroller->SetDataSource(this, this);
    move_medal_ = std::move(move_medal);
    hide_popup_ = std::move(hide_popup);
}

// Forgetting the known rows makes CellAt register each one again as the reloaded list asks for it.
void DailyMissionsPopupScrollArea::FillMissions() {
    Items.clear();
    missions_ = Game::Battlepass().GetSortedMissionsForScroll();
}

// The missions must be in place before the reload, since the list asks for their number, sizes and
// cells. The completing flag is raised already during the wait, which keeps the popup from being
// closed until CompleteMissions has found out whether there is something to claim.
void DailyMissionsPopupScrollArea::Start() {
    FillMissions();
    if (engine::RecyclingList* list = scroller_.Peek()) {
        list->ReloadData();
        list->RefreshActiveCellViews();
    }
    is_completing_ = true;
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->DoAfter({this, &DailyMissionsPopupScrollArea::CompleteMissions}, CompleteDelay);
}

void DailyMissionsPopupScrollArea::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void DailyMissionsPopupScrollArea::MissionsRebuilt(bool shown) {
    // The rebuild paid the ready missions itself, so a claim under way has nothing left to do.
    effects_->Stop();
    mouse_.Unlock();
    is_completing_ = false;
    // These pointers belong to the old set of missions, so they go before the reload; the list
    // then finds zero cells and asks for none of them.
    missions_.clear();
    Items.clear();
    if (engine::RecyclingList* list = scroller_.Peek()) list->ReloadData();
    tween_ = KivTween::Reset(tween_, nullptr);
    // A popup that is not on screen stays empty here, because its next Appear calls Start anyway.
    if (shown) tween_->DoAfter({this, &DailyMissionsPopupScrollArea::Start}, 0);
}

int DailyMissionsPopupScrollArea::NumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(missions_.size());
}

// The index must lie below the count from NumberOfCells; it is not checked here. Heights come from
// the templates, so no row has to exist yet.
float DailyMissionsPopupScrollArea::CellSize(engine::RecyclingList&, int data_index) {
    const DailyMission* mission = missions_[static_cast<size_t>(data_index)];
    if (mission->IsActive) return DailyMissionsPopupActiveItem::GetSize().y;
    if (mission->IsCompleted) return DailyMissionsPopupInactiveItem::GetSize().y;
    return DailyMissionsPopupBlockedItem::GetSize().y;
}

namespace {
template <class T>
T* MakeCell(engine::RecyclingList& list) {
    // The list is given a factory to make a row under this name. Without the prefab a bare node
    // stands in, and a missing RectTransform is added, so callers still get a row of the right
    // type that can be placed. The cast relies on each name being used for a single row type.
    return static_cast<T*>(list.GetCellView(T::PrefabName, [] {
        std::unique_ptr<engine::Node> node = Res::Prefabs().Instantiate(T::PrefabName);
        if (!node) node = std::make_unique<engine::Node>(T::PrefabName);
        if (!node->GetComponent<engine::RectTransform>()) node->AddComponent<engine::RectTransform>();
        node->AddComponent<T>();
        return node;
    }));
}
} // namespace

engine::CellView* DailyMissionsPopupScrollArea::CellAt(engine::RecyclingList& list, int data_index, int) {
    DailyMission* mission = missions_[static_cast<size_t>(data_index)];
    DailyMissionsPopupItem* cell = nullptr;
    if (mission->IsCompleted) {
        cell = MakeCell<DailyMissionsPopupInactiveItem>(list);
    } else if (mission->IsActive) {
        cell = MakeCell<DailyMissionsPopupActiveItem>(list);
    } else {
        cell = MakeCell<DailyMissionsPopupBlockedItem>(list);
    }
    // Images are replaced once for each newly registered row, not on each scroll. It has to happen
    // before SetDailyMission, which puts the mission's own sprites in place.
    const bool known = std::any_of(Items.begin(), Items.end(), [&](const auto& item) { return item.Peek() == cell; });
    if (!known) {
        Items.emplace_back(cell);
        ui_res::ReplaceImages(cell->GetNode());
    }
    cell->SetDailyMission(mission);
    return cell;
}

// Payment covers all ready missions of the manager, while the effect is only for rows on screen.
// If missions in rows 1, 2 and 3 are ready and the first visible index is 2, rows 2 and 3 fade but
// all three missions are paid.
void DailyMissionsPopupScrollArea::CompleteMissions() {
    std::vector<DailyMission*> ready;
    for (DailyMission* mission : Game::Battlepass().GetMissions()) {
        if (mission->IsReadyToComplete()) ready.push_back(mission);
    }
    // This is where the cycle of claims ends: with nothing ready, the flag drops and the popup can
    // be closed.
    if (ready.empty()) {
        is_completing_ = false;
        return;
    }
    // Held through the effect and released in OnEffectComplete; a rebuild of the missions or the
    // destructor also lets go of it.
    mouse_.Lock();
    engine::RecyclingList* list = scroller_.Peek();
    const int first_visible = list ? list->StartDataIndex() : 0;
    std::vector<DailyMissionsPopupItem*> rows;
    for (const auto& item : Items) {
        DailyMissionsPopupItem* row = item.Peek();
        if (!row || !row->GetNode()->ActiveSelf()) continue;
        if (std::find(ready.begin(), ready.end(), row->GetDailyMission()) == ready.end()) continue;
        if (row->CellIndex() >= first_visible) rows.push_back(row);
    }
    // With no ready row in view there is nothing to animate, so the missions are paid right away.
    if (rows.empty()) {
        OnEffectComplete(std::move(ready));
        return;
    }
    effects_->Disappear(rows, {this, &DailyMissionsPopupScrollArea::OnEffectComplete}, std::move(ready),
                        list ? list->Spacing() : 0.0f, move_medal_);
}

// The flag must drop before hide_popup_ is called: that callback is the popup's
// OnBlackScreenClick, which ignores the request while a claim is under way. If missions remain,
// Start raises the flag again and looks for more to claim.
void DailyMissionsPopupScrollArea::OnEffectComplete(std::vector<DailyMission*> missions) {
    is_completing_ = false;
    BattlepassManager& manager = Game::Battlepass();
    manager.CompleteMissions(missions);
    if (!manager.GetMissions().empty()) {
        Start();
    } else if (hide_popup_) {
        hide_popup_();
    }
    mouse_.Unlock();
}

// ---- popup ----

DailyMissionsPopup::DailyMissionsPopup()
    : scroll_area_(std::make_unique<DailyMissionsPopupScrollArea>()),
      progress_bar_(std::make_unique<DailyMissionsPopupProgressBar>()) {
    // Kept for the popup's whole life: a pooled list must not keep the old missions either.
    if (Game::Built()) Game::Battlepass().OnMissionsRebuiltListeners.Add(this, &DailyMissionsPopup::MissionsRebuilt);
}

// The tweens and both listeners point back at this popup. The change listener is removed here as
// well as in Disappear, which covers a popup destroyed while still shown; the manager is touched
// only while the game exists.
DailyMissionsPopup::~DailyMissionsPopup() {
    for (KivTween* tween : {timer_tween_, medal_tween_, appear_tween_}) {
        if (tween) tween->Kill();
    }
    appear_mouse_.Unlock();
    if (Game::Built()) {
        Game::Battlepass().OnChangeListeners.Remove(this, &DailyMissionsPopup::BattlepassChanged);
        Game::Battlepass().OnMissionsRebuiltListeners.Remove(this, &DailyMissionsPopup::MissionsRebuilt);
    }
}

DailyMissionsPopup* DailyMissionsPopup::Open(Done on_close) {
    auto* popup = CreateToOpen<DailyMissionsPopup>(PopupName);
    popup->OnPopupClose = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

// The rows are instantiated by name as soon as the list needs them, so their prefabs and the
// mission icons are requested together with the popup itself.
std::vector<std::string> DailyMissionsPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.emplace_back(DailyMissionsPopupActiveItem::PrefabName);
    ids.emplace_back(DailyMissionsPopupBlockedItem::PrefabName);
    ids.emplace_back(DailyMissionsPopupInactiveItem::PrefabName);
    for (std::string& id : Game::Battlepass().GetIconsNames()) ids.push_back(std::move(id));
    return ids;
}

void DailyMissionsPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_help_ = ComponentAt<KivButton>(view, "BtnHelp");
    title_ = ComponentAt<engine::Text>(view, "Header/Title");
    timer_text_ = ComponentAt<engine::Text>(view, "Header/TimerContainer/TimerText");
    level_text_ = ComponentAt<engine::Text>(view, "ProgressBarContainer/ProgressBarIcon2/ProgressBarIcon2Level");
    for (size_t i = 0; i < MedalsCount; ++i) medals_[i] = view->Find("Medal" + std::to_string(i));
    if (auto* title = title_.Peek()) title->SetText(Game::Texts().Get(TitleText));
    engine::RecyclingList* list = MakeVerticalRecyclingList(view->Find("ScrollAreaContainer/ScrollArea"));
    if (list) list->SetSpacing(12);
    // The scroll area knows nothing of the popup beyond these two callbacks: one flies the medals
    // for claimed rows, the other closes the popup once no missions are left.
    scroll_area_->Init(list, {this, &DailyMissionsPopup::MoveMedal}, {this, &DailyMissionsPopup::OnBlackScreenClick});
    progress_bar_->Init(ComponentAt<engine::Text>(view, "ProgressBarContainer/ProgressTextStatus"),
                        ComponentAt<engine::Image>(view, "ProgressBarContainer/ProgressBarStatus"));
}

void DailyMissionsPopup::Appear() {
    // Input stays locked until UnlockAfterAppear, half a second after the appearance has finished.
    appear_mouse_.Lock();
    if (engine::Node* view = GameObject()) {
        // A view made this frame is not laid out yet; the list measures its viewport now.
        for (const char* path : {"", "ScrollAreaContainer", "ScrollAreaContainer/ScrollArea"}) {
            engine::Node* node = *path ? view->Find(path) : view;
            if (auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr) rect->Layout();
        }
        for (const auto& medal : medals_) {
            if (engine::Node* node = medal.Peek()) node->SetActive(false);
        }
    }
    scroll_area_->Start();
    Game::Battlepass().OnChangeListeners.Add(this, &DailyMissionsPopup::BattlepassChanged);
    // The listener only reports later changes, so the bar and level are filled once by hand.
    BattlepassChanged();
    time_left_ = Game::Battlepass().GetTimeLeft();
    UpdateTimer();
    // The remaining time is asked for once and then counted down here each second, stopping at 0.
    timer_tween_ = KivTween::Reset(timer_tween_, nullptr);
    timer_tween_->DoEvery({this,
                           [this] {
                               time_left_ = std::max<int64_t>(time_left_ - 1, 0);
                               UpdateTimer();
                           }},
                          1.0f);
    Popup::Appear();
}

void DailyMissionsPopup::UpdateTimer() {
    if (engine::Text* timer = timer_text_.Peek())
        timer->SetText(ServerTime::SecsToText(std::max<int64_t>(time_left_, 0)));
}

void DailyMissionsPopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    // An empty list has no cell 0 to scroll to.
    if (engine::RecyclingList* list = scroll_area_->Scroller(); list && list->NumberOfCells() > 0)
        list->JumpToDataIndex(0, 0, 0, true, 0.25f, &SineInOut);
    appear_tween_ = KivTween::Reset(appear_tween_, nullptr);
    appear_tween_->DoAfter({this, &DailyMissionsPopup::UnlockAfterAppear}, 0.5f);
}

void DailyMissionsPopup::UnlockAfterAppear() {
    appear_mouse_.Unlock();
}

void DailyMissionsPopup::SetMouseListening(bool value) {
    // Leaving early on an unchanged value keeps the click handlers from being added twice.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    if (auto* close = btn_close_.Peek())
        system_popups::Listen(&close->OnClickListeners, value, this, &DailyMissionsPopup::OnBlackScreenClick);
    if (auto* help = btn_help_.Peek())
        system_popups::Listen(&help->OnClickListeners, value, this, &DailyMissionsPopup::OnHelpClick);
}

// The request is dropped, not queued, while a claim is awaited or running.
void DailyMissionsPopup::OnBlackScreenClick() {
    if (scroll_area_->IsCompleting()) return;
    Hide(OnPopupClose);
}

void DailyMissionsPopup::OnHelpClick() {
    // A claim under way holds the mouse, so no tap comes here during its effect. Between claims
    // the list only waits to look for ready missions again, and leaving then loses nothing: the
    // reopened list looks again. The information page reopens it with the same close callback.
    help_close_ = OnPopupClose;
    // Hide gets this callback in place of OnPopupClose, so whoever opened the popup is not told of
    // a close while the player reads the help.
    Hide({this, [this] { BattlepassInfographicPopup::Open({this, &DailyMissionsPopup::Reopen}); }});
}

void DailyMissionsPopup::Reopen() {
    Done on_close = std::move(help_close_);
    help_close_ = nullptr;
    Open(std::move(on_close));
}

// Undoes what Appear set up. The rebuild listener stays, as a hidden popup must still drop
// missions that no longer exist.
void DailyMissionsPopup::Disappear() {
    Popup::Disappear();
    Game::Battlepass().OnChangeListeners.Remove(this, &DailyMissionsPopup::BattlepassChanged);
    if (timer_tween_) timer_tween_->Kill();
    timer_tween_ = nullptr;
    scroll_area_->Stop();
}

// Only a popup that is appearing or open fills its list again; at other stages the list is just
// emptied.
void DailyMissionsPopup::MissionsRebuilt() {
    const Stage stage = GetStage();
    scroll_area_->MissionsRebuilt(stage == Stage::Appearing || stage == Stage::Open);
}

// The manager's values are totals, while the bar shows the current segment. With a start of 100,
// 130 points and an end of 200, the label reads "30/100" and the fill goes to 0.3; with 4 levels
// passed the icon shows 5. A segment of length 0 counts as full. MoveMedal builds on the two
// stored values.
void DailyMissionsPopup::BattlepassChanged() {
    const auto [start, points, end, passed] = Game::Battlepass().GetStatusBarValues();
    CurValue = points - start;
    NextValue = end - start;
    const float progress = NextValue != 0 ? static_cast<float>(CurValue) / static_cast<float>(NextValue) : 1.0f;
    progress_bar_->SetProgress(progress, Fraction(CurValue, NextValue), 0.5f);
    if (engine::Text* level = level_text_.Peek()) level->SetText(std::to_string(passed + 1));
}

namespace {
// The canvas lays out every medal from its anchored position each frame, so a flight moves that.
engine::Callback<void(glm::vec2)> MedalPlacer(engine::Node* medal) {
    return {medal, [medal](glm::vec2 place) {
                if (auto* rect = medal->GetComponent<engine::RectTransform>()) {
                    rect->SetAnchoredPosition(place);
                    rect->Layout();
                } else {
                    // Without a RectTransform the place is an ordinary local position, and the
                    // medal keeps its depth.
                    medal->SetLocalPosition({place, medal->LocalPosition().z});
                }
            }};
}

// Where the medal stands at a world point, in the terms that MedalPlacer takes.
glm::vec2 MedalPlace(engine::Node* medal, const glm::vec3& world) {
    engine::Node* parent = medal->Parent();
    const glm::vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    auto* rect = medal->GetComponent<engine::RectTransform>();
    if (!rect) return {local.x, local.y};
    const glm::vec2 kept = rect->AnchoredPosition();
    const glm::vec3 before = medal->LocalPosition();
    // Anchored and local positions differ by an offset that depends on the layout. Placing the
    // medal at anchored zero for a moment reveals it: if its local x is then -30 and the target's
    // local x is 50, the anchored x must be 80. Both positions are put back afterwards, so
    // measuring does not move the medal.
    rect->SetAnchoredPosition({0, 0});
    rect->Layout();
    const glm::vec3 origin = medal->LocalPosition();
    rect->SetAnchoredPosition(kept);
    medal->SetLocalPosition(before);
    return {local.x - origin.x, local.y - origin.y};
}
} // namespace

void DailyMissionsPopup::MoveMedal(std::vector<engine::Node*> objects, int32_t value) {
    // The bar cannot run past its segment: 30 points plus 90 in a segment of 100 stops at 100. The
    // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    medal_value_ = std::clamp(CurValue + value, 0, std::max(NextValue, 0));
    medal_tween_ = KivTween::Reset(medal_tween_, nullptr);
    // The bar's icon is measured now: while the popup was appearing it was neither laid out nor at
    // its full scale, and its place then was the popup's centre.
    if (engine::Node* view = GameObject()) {
        if (engine::Node* icon = view->Find("ProgressBarContainer/ProgressBarIcon"))
            medal_move_target_ = icon->WorldPosition();
    }
    // Icons and medals are paired by index, so rows beyond the number of medals send none. Their
    // points are still part of the value, which was summed over all claimed rows.
    for (size_t i = 0; i < objects.size() && i < MedalsCount; ++i) {
        engine::Node* medal = medals_[i].Peek();
        if (!medal) continue;
        medal->SetActive(true);
        // The medal takes over from the row's icon at the same spot, so the icon seems to fly off
        // by itself.
        objects[i]->SetActive(false);
        medal_tween_
            ->FromTo(MedalPlacer(medal), MedalPlace(medal, objects[i]->WorldPosition()),
                     MedalPlace(medal, medal_move_target_), MedalFlight)
            ->SetEase(EaseType::SineInOut)
            ->SetOnComplete({medal, [medal, this] {
                                 // The bar moves only when a medal lands, ahead of the payment.
                                 // Each medal brings it to the same final value, not to a share of
                                 // it, so it does not matter how many fly.
                                 const float progress =
                                     NextValue != 0 ? static_cast<float>(medal_value_) / static_cast<float>(NextValue)
                                                    : 1.0f;
                                 progress_bar_->SetProgress(progress, Fraction(medal_value_, NextValue), 0.5f);
                                 medal->SetActive(false);
                             }});
    }
}

} // namespace peaks
