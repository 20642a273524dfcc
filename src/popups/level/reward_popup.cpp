/*
 * Runs a reward window from opening to pooled reuse. The static openers fill the public fields
 * through one shared helper and then call LoadAndShow, because the list of assets to load depends
 * on the reward. CreateGameObject finds the nodes and labels, and Appear builds the item views and
 * queues their effects on tween_. A click or Back moves the close callback into Hide, Disappear
 * plays the closing steps on the same tween_, and Clear drops what belongs to one opening. Nodes
 * are held through refs that are checked before use, so a prefab without one of the labels loses
 * just that part.
 */
#include "popups/level/reward_popup.h"

#include <algorithm>
#include <stdexcept>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/items_placer.h"
#include "core/items_wrapper.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/reward_items.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/raccoon_anim.h"
#include "popups/level/reward_widgets.h"
#include "quests/chapters_manager.h"
#include "tween/kiv_tween.h"
#include "ui/effects/code_effects.h"
#include "ui/items/item_views.h"
#include "ui/labels.h"
#include "ui/placement.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_resources.h"

namespace peaks {

RewardPopup::RewardPopup() : typewriter_(std::make_unique<TypewriterEffect>()) {
    TextsFileName = TextsFile;
}

RewardPopup::~RewardPopup() {
    // Steps queued on the tween point at this popup and its views, so it must be stopped before
    // they go.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

RewardPopup* RewardPopup::OpenWith(int32_t chapter_id, std::shared_ptr<const peaks::Reward> reward, Action on_close,
                                   const std::string& title_id) {
    // Counted before the popup is created, so the number covers requests to open and not finished
    // appearances.
    ++OpenCount();
    auto* popup = CreateToOpen<RewardPopup>(Prefab);
    popup->TextsFileName = TextsFile;
    popup->ChapterId = chapter_id;
    popup->Reward = std::move(reward);
    popup->TitleTextId = title_id;
    popup->OnCloseCallback = std::move(on_close);
    // A pooled popup keeps nothing of its last opening: each opener sets its own subtitle.
    popup->SubtitleString.clear();
    popup->SubtitleId.clear();
    return popup;
}

RewardPopup* RewardPopup::Open(const std::string& sub_title, std::shared_ptr<const peaks::Reward> reward,
                               Action on_close) {
    RewardPopup* popup = OpenWith(-1, std::move(reward), std::move(on_close), TitleId);
    popup->SubtitleString = sub_title;
    // Comes last: GetIdsToLoad reads Reward, and Appear reads the title and subtitle fields, so
    // they must be in place before loading starts.
    popup->LoadAndShow();
    return popup;
}

RewardPopup* RewardPopup::Open(int32_t chapter_id, std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    RewardPopup* popup = OpenWith(chapter_id, std::move(reward), std::move(on_close), TitleId);
    popup->LoadAndShow();
    return popup;
}

RewardPopup* RewardPopup::Open(std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    // -1 stands for no chapter, which makes the subtitle come from SubtitleString.
    return Open(-1, std::move(reward), std::move(on_close));
}

RewardPopup* RewardPopup::OpenSale(std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    RewardPopup* popup = OpenWith(-1, std::move(reward), std::move(on_close), TitleSaleId);
    popup->LoadAndShow();
    return popup;
}

RewardPopup* RewardPopup::OpenCustomTitle(const std::string& title_id, const std::string& sub_title_id,
                                          std::shared_ptr<const peaks::Reward> reward, Action on_close) {
    RewardPopup* popup = OpenWith(-1, std::move(reward), std::move(on_close), title_id);
    popup->SubtitleId = sub_title_id;
    popup->LoadAndShow();
    return popup;
}

RewardPopup* RewardPopup::OpenCheat() {
    RewardJson json;
    RewardItemJson coins;
    coins.Type = "Coins";
    coins.Count = 100;
    RewardItemJson fan;
    fan.Type = "PrestartBooster";
    fan.Count = 1;
    fan.Id = "Fan";
    json.Items = {coins, fan};
    std::shared_ptr<const peaks::Reward> reward = peaks::Reward::TryCreate(json);
    return Open(1, std::move(reward), nullptr);
}

// Returns a reference so that a caller can set the count back to 0 as well as read it.
int& RewardPopup::OpenCount() {
    static int count = 0;
    return count;
}

std::vector<std::string> RewardPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    // MakeFallbackRow builds its slots from this prefab, so it is requested whatever the number of
    // items.
    ids.push_back(ItemPrefab);
    ids.push_back(Sound);
    // Asks a temporary animation object for the ids, since raccoon_ does not exist until
    // CreateGameObject makes it.
    for (auto& id : RaccoonAnim(RaccoonAnimSetType::Happy).GetIdsToLoad()) ids.push_back(std::move(id));
    if (Reward) {
        for (const auto& item : Reward->GetItems())
            if (item->HasIconTexture()) {
                // Kinds drawn without a picture answer an empty id, which is nothing to load.
                if (std::string id = item->GetIconTexture(); !id.empty()) ids.push_back(std::move(id));
            }
    }
    return ids;
}

void RewardPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* root = GameObject();
    // Without a root the members below stay unset, which is why the later methods test them for
    // null.
    if (!root) return;
    raccoon_ = std::make_unique<RaccoonAnim>(RaccoonAnimSetType::Happy);
    raccoon_object_ = root->Find("LeftContainer/RaccoonAnim");
    if (engine::Node* raccoon = raccoon_object_.Peek()) {
        raccoon_->SetGameObject(raccoon);
        if (MobileAdaptationScreen::IsSquareScreen()) SetPlace(raccoon, PlaceOf(raccoon) + OffsetSquareScreen);
    }
    if (engine::Node* title = root->Find("RightContainer/TitleText")) {
        title_ = FindLabel(title);
        // Disappear moves the title up and leaves it there, so Appear needs this place to put it
        // back when the popup is reused.
        title_text_start_pos_ = PlaceOf(title);
    }
    subtitle_ = FindLabel(root->Find("RightContainer/SubtitleText"));
    tap_to_continue_ = std::make_unique<LevelWinPopupTapToContinue>();
    tap_to_continue_->Init(FindLabel(root->Find("TapToContinue")), Game::Texts().Get(TapToContinueId));
    items_container_ = root->Find("RightContainer/RewardItemsContainerNew");
    items_wrapper_ = root->GetComponent<ItemsWrapper>();
}

void RewardPopup::Appear() {
    engine::Node* root = GameObject();
    // Must come before the tween is filled below, because the loop there queues one effect for
    // each view made here.
    PlaceItems();
    if (engine::Text* title = title_.Peek()) {
        SetPlace(title->GetNode(), title_text_start_pos_);
        typewriter_->Play(title, Game::Texts().Get(TitleTextId));
    }
    Game::Sounds().Play(Sound);
    if (engine::Text* subtitle = subtitle_.Peek()) subtitle->SetText(SubtitleTextToShow());
    if (raccoon_) raccoon_->PlayAnim(RaccoonAnimType::Appear, {this, &RewardPopup::PlayRaccoonIdleAnim});
    if (tap_to_continue_) tap_to_continue_->Appear();
    if (root) root->SetLocalScale({1, 1, 1});

    // Reset takes the previous tween and gives back the one to fill, so no step may be added
    // before it. OnAppearComplete is called when the queued steps are done.
    tween_ = KivTween::Reset(tween_, {this, &RewardPopup::OnAppearComplete});
    if (engine::Text* subtitle = subtitle_.Peek()) {
        subtitle->SetAlpha(0.0f);
        tween_->AlphaTo(subtitle, 1.0f, SubtitleFadeDuration);
    }
    tween_->Wait(ItemsWait);
    for (size_t k = 0; k < item_views_.size(); ++k) {
        // The cast holds because both PlaceItems calls in this file ask for ItemViewType::Reward
        // views.
        auto* view = static_cast<RewardItemView*>(item_views_[k].get());
        // Items start one after another: three items get delays of 0.1, 0.2 and 0.3.
        tween_->DoAfter({view, &RewardItemView::PlayAppearEffect}, ItemStep * static_cast<float>(k + 1));
    }
}

void RewardPopup::PlayRaccoonIdleAnim() {
    if (raccoon_) raccoon_->PlayAnimLoop(RaccoonAnimType::Idle);
}

std::string RewardPopup::SubtitleTextToShow() const {
    if (ChapterId == -1) return SubtitleString;
    if (SubtitleId.empty()) {
        const ChapterSettings* chapter = Game::Chapters().Settings.Find(ChapterId);
        // A chapter id missing from the settings turns the placeholder into empty text instead of
        // failing.
        return ReplaceAll(Game::Texts().Get(SubtitleChapterId), "[chapter_id]", chapter ? chapter->IdStr : "");
    }
    return Game::Texts().Get(SubtitleId);
}

// One view per item on the arrangement drawn for that many items. A count that no arrangement
// was drawn for (the season pass's leftovers can come in any number) gets a plain wrapping row,
// so the popup always comes up and gives the input back.
void RewardPopup::PlaceItems() {
    // Views of the previous arrangement go first, then its node, so no view is left pointing at
    // slots that are being destroyed.
    item_views_.clear();
    if (engine::Node* old = items_.Peek()) old->Destroy();
    items_ = nullptr;
    engine::Node* container = items_container_.Peek();
    if (!container || !Reward) return;
    const size_t count = Reward->GetItems().size();
    engine::Node* arrangement = nullptr;
    if (auto* wrapper = items_wrapper_.Peek()) {
        if (auto prefab = wrapper->GetPrefab(static_cast<int>(count)))
            arrangement = ui_res::Instantiate(prefab->Id(), container);
    }
    if (arrangement) {
        auto* placer = arrangement->GetComponent<ItemsPlacer>();
        try {
            // Thrown to share the catch below, so a missing placer and a placer that refuses the
            // items both end in the fallback row.
            if (!placer) throw std::invalid_argument("no ItemsPlacer");
            item_views_ = placer->PlaceItems(Reward->GetItems(), ItemViewType::Reward);
        } catch (const std::exception& e) {
            // The log reads the arrangement's name, so it has to run before Destroy.
            engine::log::Error("RewardPopup: the arrangement {} does not fit {} items: {}", arrangement->Name(), count,
                               e.what());
            arrangement->Destroy();
            arrangement = nullptr;
            item_views_.clear();
        }
    }
    if (!arrangement) {
        arrangement = MakeFallbackRow(container, count);
        // Not checked for null, because MakeFallbackRow adds the placer itself.
        auto* placer = arrangement->GetComponent<ItemsPlacer>();
        item_views_ = placer->PlaceItems(Reward->GetItems(), ItemViewType::Reward);
    }
    items_ = arrangement;
    ui_res::ReplaceImages(arrangement);
}

engine::Node* RewardPopup::MakeFallbackRow(engine::Node* container, size_t count) {
    engine::Node* row = container->CreateChild("ItemsRow");
    auto* rect = row->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    std::vector<engine::Node*> slots;
    glm::vec2 cell{220.0f, 220.0f};
    for (size_t i = 0; i < count; ++i) {
        engine::Node* slot = ui_res::Instantiate(ItemPrefab, row);
        if (!slot) {
            // An empty slot stands in when the prefab cannot be instantiated, which keeps the
            // number of slots equal to the number of items.
            slot = row->CreateChild(ItemPrefab);
            slot->AddComponent<engine::RectTransform>();
        } else if (auto* slot_rect = slot->GetComponent<engine::RectTransform>(); i == 0 && slot_rect) {
            // The first slot sets the cell size for the whole grid; 220 by 220 remains when it has
            // no RectTransform.
            cell = slot_rect->SizeDelta();
        }
        slot->SetName("Item" + std::to_string(i + 1));
        slots.push_back(slot);
    }
    // At least one column, so the division below never divides by zero.
    const int columns = std::max(1, std::min(static_cast<int>(count), FallbackColumns));
    // Rounds up: 7 items in 4 columns give (7 + 3) / 4 = 2 rows. Zero items still count as one
    // row, since 0 rows would make the height negative (-40) and spoil the scale.
    const int rows = count == 0 ? 1 : static_cast<int>((count + columns - 1) / columns);
    // With 7 items and 220 cells this is 4 * 220 + 3 * 40 = 1000 wide and 2 * 220 + 40 = 480 high.
    const glm::vec2 size{columns * cell.x + (columns - 1) * FallbackSpacing,
                         rows * cell.y + (rows - 1) * FallbackSpacing};
    rect->SetSizeDelta(size);
    auto* grid = row->AddComponent<engine::GridLayout>();
    grid->SetCellSize(cell);
    grid->SetSpacing({FallbackSpacing, FallbackSpacing});
    grid->SetConstraint(engine::GridLayout::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetChildAlignment(engine::LayoutGroup::Alignment::UpperCenter);
    // The row shrinks to fit the space the popup has for items.
    float scale = 1.0f;
    if (auto* area = container->GetComponent<engine::RectTransform>()) {
        const glm::vec2 room = area->Size();
        // The tighter side decides and the row is never enlarged: a 1000 by 480 row in a room of
        // 800 by 600 gets min(1, 0.8, 1.25) = 0.8. A room with a zero side is ignored, which would
        // otherwise scale the row to nothing.
        if (room.x > 0 && room.y > 0) scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    }
    row->SetLocalScale({scale, scale, 1});
    auto* placer = row->AddComponent<ItemsPlacer>();
    placer->SetViews(slots);
    return row;
}

void RewardPopup::Close() {
    // The callback leaves the member before Hide starts, so Clear cannot drop it, and a second
    // click during the closing passes an empty one instead of running it twice.
    Action callback = std::move(OnCloseCallback);
    OnCloseCallback = nullptr;
    Hide(std::move(callback));
}

void RewardPopup::Disappear() {
    if (raccoon_) raccoon_->PlayAnim(RaccoonAnimType::Disappear, nullptr);
    if (tap_to_continue_) tap_to_continue_->Disappear();
    if (BlackScreen* black = GetBlackScreen()) black->Hide(DisappearAnimDuration);
    // Replaces the appearing steps, so closing early does not leave item effects or the subtitle
    // fade still running.
    tween_ = KivTween::Reset(tween_, nullptr);
    if (engine::Text* title = title_.Peek()) {
        engine::Node* node = title->GetNode();
        // Starts from where the title is now, not from the stored place; a title at y 300 ends at
        // 900.
        const glm::vec3 from = PlaceOf(node);
        tween_
            ->FromTo({this,
                      [this](glm::vec3 place) {
                          // Looks the label up on each step, so a title destroyed during the rise
                          // is skipped.
                          if (auto* t = title_.Peek()) SetPlace(t->GetNode(), place);
                      }},
                     from, from + glm::vec3{0.0f, TitleRise, 0.0f}, TitleRiseDuration)
            ->SetEase(EaseType::BackIn);
    }
    if (engine::Text* subtitle = subtitle_.Peek()) tween_->AlphaTo(subtitle, 0.0f, SubtitleFadeDuration);
    const size_t n = item_views_.size();
    // Leaves 0.7 after the last item starts its take effect: with three items that start is at 0.3
    // and the end at 1.0. This outlasts the 0.6 fade of the black screen, and with no items the
    // end still comes at 0.7.
    tween_->DoAfter({this, &RewardPopup::OnDisappearComplete}, ItemStep * static_cast<float>(n) + CloseExtra);
    for (size_t k = 0; k < n; ++k) {
        auto* view = static_cast<RewardItemView*>(item_views_[k].get());
        tween_->DoAfter({view, &RewardItemView::PlayTakeEffect}, ItemStep * static_cast<float>(k + 1));
    }
}

void RewardPopup::Clear() {
    // Killed before the views are destroyed, because its queued steps hold raw pointers to them.
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    // The typewriter runs apart from tween_, so killing the tween does not stop it.
    typewriter_->Finish();
    if (tap_to_continue_) tap_to_continue_->Stop();
    Popup::Clear();
    for (auto& view : item_views_) {
        // The node is reached through its view, so it has to be destroyed before the list of views
        // is emptied.
        if (engine::Node* node = view->GameObject()) node->Destroy();
    }
    item_views_.clear();
    // The arrangement goes too: the next opening may have another number of items.
    if (engine::Node* old = items_.Peek()) old->Destroy();
    items_ = nullptr;
    // Releases whatever the callback captured when the popup is cleared without going through
    // Close.
    OnCloseCallback = nullptr;
}

engine::Text* RewardPopup::TitleText() const {
    return title_.Peek();
}
engine::Text* RewardPopup::SubtitleText() const {
    return subtitle_.Peek();
}
engine::Node* RewardPopup::Raccoon() const {
    return raccoon_object_.Peek();
}
// Null before the first PlaceItems and again after Clear.
engine::Node* RewardPopup::Items() const {
    return items_.Peek();
}

} // namespace peaks
