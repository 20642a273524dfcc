// UNBUILT: see the header.
#include "popups/shop/daily_bonus_popup.h"

#include "core/game.h"
#include "economy/daily_bonus_manager.h"
#include "engine/base/log.h"
#include "popups/level/daily_bonus_reward_popup.h"

namespace peaks {

namespace {

RewardDailyBonusPopup*& Shown() {
    static RewardDailyBonusPopup* popup = nullptr;
    return popup;
}

void OnRewardDailyBonusAccept() {
    if (RewardDailyBonusPopup* popup = Shown()) popup->OnAcceptListeners.Remove(&OnRewardDailyBonusAccept);
    Shown() = nullptr;
    Game::DailyBonus().Accept();
}

} // namespace

RewardDailyBonusPopup* DailyBonusPopup::Open(const DailyBonusGroupSettings& group, int32_t day) {
    const DailyBonusDaySettings* settings = group.FindDay(day);
    if (!settings || !settings->Reward) {
        engine::log::Info("DailyBonusPopup: day {} has no reward", day);
        return nullptr;
    }
    RewardDailyBonusPopup* popup = RewardDailyBonusPopup::Create(settings->Reward.get());
    if (RewardDailyBonusPopup* before = Shown()) before->OnAcceptListeners.Remove(&OnRewardDailyBonusAccept);
    Shown() = popup;
    popup->OnAcceptListeners.Add(&OnRewardDailyBonusAccept);
    popup->Open();
    return popup;
}

} // namespace peaks
