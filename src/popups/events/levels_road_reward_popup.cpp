/*
 * Shows one chest out of the set under the popup's root node and pays attention to two taps: the
 * first opens the chest and reveals its reward, the second closes the popup. The reward id doubles
 * as the index of the chest among the root's children. A lock held during the reveal makes taps in
 * between do nothing, and the close callback is handed on when the popup hides.
 */
#include "popups/events/levels_road_reward_popup.h"

#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/reward.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/events/chest_icon.h"
#include "popups/level/reward_widgets.h"

namespace peaks {

LevelsRoadRewardPopup::LevelsRoadRewardPopup() = default;
LevelsRoadRewardPopup::~LevelsRoadRewardPopup() = default;

// The reward is dereferenced at the first tap, not here, so it must stay valid until then.
LevelsRoadRewardPopup* LevelsRoadRewardPopup::Open(int32_t reward_id, const peaks::Reward* reward, Done on_close) {
    auto* popup = CreateToOpen<LevelsRoadRewardPopup>(PopupName);
    popup->RewardId = reward_id;
    popup->Reward = reward;
    popup->OnClose = std::move(on_close);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> LevelsRoadRewardPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.emplace_back(RewardPopupItem::PrefabName);
    return ids;
}

void LevelsRoadRewardPopup::CreateGameObject() {
    Popup::CreateGameObject();
    chests_.clear();
    engine::Node* view = GameObject();
    if (!view) return;
    // One icon per child, in child order, so chests_[2] wraps child 2 and is the one shown for
    // reward id 2.
    for (size_t at = 0; at < view->ChildCount(); ++at) chests_.push_back(std::make_unique<ChestIcon>(view->Child(at)));
}

void LevelsRoadRewardPopup::Appear() {
    // An id that is negative or past the last chest matches nothing, which leaves this null and
    // every chest hidden.
    chest_icon_ = nullptr;
    for (size_t at = 0; at < chests_.size(); ++at) {
        const bool shown = static_cast<int32_t>(at) == RewardId;
        chests_[at]->Show(shown);
        if (shown) chest_icon_ = chests_[at].get();
    }
    if (chest_icon_) {
        chest_icon_->Clear();
        chest_icon_->Close();
    }
    RewardShown = false;
    engine::Node* chest = RewardId >= 0 && static_cast<size_t>(RewardId) < chests_.size() && GameObject()
                              ? GameObject()->Child(static_cast<size_t>(RewardId))
                              : nullptr;
    engine::Node* prompt = chest ? chest->Find("TapToContinue") : nullptr;
    if (auto* text = prompt ? prompt->GetComponent<engine::Text>() : nullptr) {
        tap_to_continue_ = std::make_unique<LevelWinPopupTapToContinue>();
        tap_to_continue_->Init(text, Game::Texts().Get(TapToContinueId));
        tap_to_continue_->Appear();
    }
    Popup::Appear();
}

void LevelsRoadRewardPopup::Disappear() {
    if (tap_to_continue_) tap_to_continue_->DisappearFast();
    Popup::Disappear();
}

void LevelsRoadRewardPopup::OpenChest() {
    if (chest_icon_) chest_icon_->Open();
}

void LevelsRoadRewardPopup::OnBlackScreenClick() {
    if (reward_lock_.Locked()) return;
    if (!RewardShown) {
        OpenChest();
        if (chest_icon_ && Reward) {
            reward_lock_.Lock();
            chest_icon_->ShowReward(*Reward, {this, &LevelsRoadRewardPopup::OnRewardShown}, false);
        } else {
            // With no chest or no reward there is no reveal to wait for, so the next tap closes
            // the popup.
            RewardShown = true;
        }
        return;
    }
    if (chest_icon_) {
        chest_icon_->HideReward();
        chest_icon_->Clear();
    }
    // Moved out first because Clear() resets OnClose; the callback now travels with Hide().
    Done done = std::move(OnClose);
    OnClose = nullptr;
    Hide(std::move(done));
}

void LevelsRoadRewardPopup::OnRewardShown() {
    reward_lock_.Unlock();
    RewardShown = true;
}

void LevelsRoadRewardPopup::Clear() {
    if (tap_to_continue_) tap_to_continue_->Stop();
    Popup::Clear();
    if (chest_icon_) chest_icon_->Clear();
    // Releases the lock even if the popup is cleared before OnRewardShown() runs.
    reward_lock_.Unlock();
    OnClose = nullptr;
}

} // namespace peaks
