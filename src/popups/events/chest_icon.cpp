/*
 * Drives a chest's animation and the reward items laid out over it, all timed on one shared tween.
 * ShowReward drops what was there, builds each item invisible and schedules its entrance;
 * HideReward schedules the exits and ends in Clear. The scheduled callbacks hold raw pointers to
 * entries of items_, so the tween is killed or reset before those entries are destroyed. Calls
 * that need the view or its animator do nothing when it is gone.
 */
#include "popups/events/chest_icon.h"

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "economy/reward.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "popups/level/reward_widgets.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
engine::Animator* AnimatorOf(engine::Node* view) {
    return view ? view->GetComponent<engine::Animator>() : nullptr;
}
} // namespace

ChestIcon::ChestIcon(engine::Node* view) : view_(view) {
    engine::Node* container = view ? view->Find("RewardsContainer") : nullptr;
    container_ = container ? container : view;
    SetLook();
}

ChestIcon::~ChestIcon() {
    if (tween_) tween_->Kill();
    for (auto& item : items_) item->Clear();
}

engine::Node* ChestIcon::RewardsContainer() const {
    return container_.Peek();
}

void ChestIcon::Show(bool on) {
    if (engine::Node* view = view_.Peek()) view->SetActive(on);
}

void ChestIcon::Reset() {
    if (auto* animator = AnimatorOf(view_.Peek())) animator->SetTrigger("Reset");
}

void ChestIcon::AppearFromTop() {
    if (auto* animator = AnimatorOf(view_.Peek())) animator->SetTrigger("AppearFromTop");
}

void ChestIcon::SetOpenedState(bool is_open) {
    is_open_ = is_open;
    if (auto* animator = AnimatorOf(view_.Peek())) animator->SetBool("IsOpen", is_open);
    SetLook();
}

void ChestIcon::SetLook() {
    engine::Node* view = view_.Peek();
    if (!view) return;
    if (engine::Node* closed = view->Find("Closed")) closed->SetActive(!is_open_);
    if (engine::Node* opened = view->Find("Opened")) opened->SetActive(is_open_);
}

void ChestIcon::ShowReward(const Reward& reward, Done on_complete, bool with_appear_duration) {
    Clear();
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->DoAfter([] { Game::Sounds().Play(Sound); }, ShowDelay);
    // With three items and the fall counted, the items appear at 1.0, 1.1 and 1.2 s; without it,
    // at 0.5, 0.6 and 0.7 s. The completion time below is 1.3 s either way.
    const float appear = with_appear_duration ? AppearDuration : 0.0f;
    float delay = ShowDelay + appear;
    for (const auto& item : reward.GetItems()) {
        std::unique_ptr<RewardPopupItem> view = RewardPopupItem::Create(item.get(), container_.Peek());
        if (view) {
            RewardPopupItem* shown = view.get();
            shown->SetAlpha(0.0f);
            tween_->DoAfter({shown, [shown] { shown->PlayAppearEffect(); }}, delay);
            items_.push_back(std::move(view));
        }
        // The slot is used up even when no view could be made for the item, so the later ones keep
        // their times.
        delay += RewardShowInterval;
    }
    const float done = static_cast<float>(reward.ItemsCount()) * RewardShowInterval + ShowDelay + AppearDuration;
    tween_->DoAfter(std::move(on_complete), done);
}

void ChestIcon::HideReward() {
    if (items_.empty()) return;
    tween_ = KivTween::Reset(tween_, nullptr);
    float delay = 0.0f;
    for (auto& item : items_) {
        RewardPopupItem* shown = item.get();
        tween_->DoAfter({shown, [shown] { shown->PlayTakeEffect(); }}, delay);
        delay += 0.1f;
    }
    // The delay already stands one step past the last item: three items leave at 0, 0.1 and 0.2 s
    // and Clear runs at 0.3 s.
    tween_->DoAfter({this, &ChestIcon::Clear}, delay);
}

void ChestIcon::Clear() {
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    for (auto& item : items_) {
        item->Clear();
        if (engine::Node* node = item->GameObject()) node->Destroy();
    }
    items_.clear();
    engine::Node* container = container_.Peek();
    // When the chest itself serves as the container, its children include the closed and opened
    // looks, so they must not be swept away with the items.
    if (container && container != view_.Peek()) {
        for (size_t at = container->ChildCount(); at > 0; --at) container->Child(at - 1)->Destroy();
    }
}

} // namespace peaks
