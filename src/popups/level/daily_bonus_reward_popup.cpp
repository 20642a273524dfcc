// UNBUILT: the popup comes in a moment.
#include "popups/level/daily_bonus_reward_popup.h"

#include "core/items_wrapper.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/reward_icons.h"

namespace peaks {

RewardDailyBonusPopup::RewardDailyBonusPopup() : icons_(std::make_unique<RewardIcons>()) {}
RewardDailyBonusPopup::~RewardDailyBonusPopup() = default;
RewardDailyBonusPopup* RewardDailyBonusPopup::Create(const peaks::Reward* reward) {
    auto* popup = CreateToOpen<RewardDailyBonusPopup>(PopupName);
    popup->Reward = reward;
    return popup;
}
void RewardDailyBonusPopup::Open() {
    LoadAndShow();
}
std::vector<std::string> RewardDailyBonusPopup::GetIdsToLoad() const {
    return Popup::GetIdsToLoad();
}
void RewardDailyBonusPopup::Load() {
    Popup::Load();
}
void RewardDailyBonusPopup::CreateGameObject() {
    Popup::CreateGameObject();
}
void RewardDailyBonusPopup::Appear() {
    Popup::Appear();
}
void RewardDailyBonusPopup::Disappear() {
    Popup::Disappear();
}
void RewardDailyBonusPopup::AcceptAndClose() {
    OnAcceptListeners.Invoke();
    Hide();
}
void RewardDailyBonusPopup::FlyIcons() {}
void RewardDailyBonusPopup::OnIconsComplete() {}
std::vector<std::string> RewardDailyBonusPopup::BaseIdsToLoad() const {
    return Popup::GetIdsToLoad();
}

engine::Text* RewardDailyBonusPopup::Title() const {
    return title_.Peek();
}

engine::Text* RewardDailyBonusPopup::TapToTake() const {
    return tap_to_take_.Peek();
}

} // namespace peaks
