/*
 * Decides when each history factor modifier is on and builds modifiers from their settings.
 * UpdateStatus asks the kind's WantsToBeActive for its wish, then applies duration and cooldown;
 * IsActive and ActivationTime are the state that is saved and restored. The wishes compare the
 * current GameFactorInputs with thresholds from the settings.
 */
#include "economy/history_factor_modifiers.h"

#include <stdexcept>
#include <typeinfo>

#include "core/dict_utils.h"
#include "economy/game_factor_inputs.h"

namespace peaks {

void HistoryFactorModifier::UpdateStatus() {
    const int64_t now = GameFactorInputs::Current().Now();
    const bool wants = WantsToBeActive();
    // Both limits run from the last activation, whose time is kept after switching off. With
    // activation at 1000, Duration 60 and Cooldown 300, an update at 1060 leaves it on, one at
    // 1061 turns it off, and it can return from 1301. The return below keeps it from going off and
    // on again in one call.
    if (IsActive) {
        if (!wants || ActivationTime + Duration() < now) IsActive = false;
        return;
    }
    const bool cooling_down = ActivationTime + Cooldown() >= now;
    if (wants && !cooling_down) {
        IsActive = true;
        ActivationTime = now;
    }
}

engine::json::object HistoryFactorModifier::GetState() const {
    engine::json::object state;
    state["IsActive"] = IsActive;
    state["ActivationTime"] = ActivationTime;
    return state;
}

void HistoryFactorModifier::SetState(const engine::json::object& state) {
    IsActive = DictUtils::ReadBool(state, "IsActive", false);
    ActivationTime = DictUtils::ReadLong(state, "ActivationTime", 0);
}

bool PlayerEngagedModifier::WantsToBeActive() const {
    // The static cast relies on Create pairing this class with these settings.
    const auto& own = static_cast<const PlayerEngagedModifierSettings&>(*BaseSettings);
    auto& in = GameFactorInputs::Current();
    return in.SessionNum() >= own.MinSessions && in.AvgSessionLength() >= own.AvgSessionTime;
}

bool ResourcesAmountModifier::WantsToBeActive() const {
    const auto& own = static_cast<const ResourcesAmountModifierSettings&>(*BaseSettings);
    auto& in = GameFactorInputs::Current();
    return in.Coins() >= own.CoinsAmount || in.BoostersInCoins() >= own.BoostersInCoinsAmount ||
           in.PrestartBoostersInCoins() >= own.PreboostersInCoinsAmount;
}

bool TimeSinceLastPaymentModifier::WantsToBeActive() const {
    const auto& own = static_cast<const TimeSinceLastPaymentModifierSettings&>(*BaseSettings);
    auto& in = GameFactorInputs::Current();
    if (in.LevelsCompleted() < own.LevelsComplete) return false;
    // A player with no purchases qualifies without the timestamp being read.
    return in.PurchasesMade() == 0 || in.Now() - in.LastPurchaseTimestamp() >= own.TimeSinceLastPayment;
}

std::unique_ptr<HistoryFactorModifier> HistoryFactorModifiersFactory::Create(
    const std::shared_ptr<const HistoryFactorModifierSettings>& settings) {
    if (std::dynamic_pointer_cast<const PlayerEngagedModifierSettings>(settings)) {
        return std::make_unique<PlayerEngagedModifier>(settings);
    }
    if (std::dynamic_pointer_cast<const ResourcesAmountModifierSettings>(settings)) {
        return std::make_unique<ResourcesAmountModifier>(settings);
    }
    if (std::dynamic_pointer_cast<const TimeSinceLastPaymentModifierSettings>(settings)) {
        return std::make_unique<TimeSinceLastPaymentModifier>(settings);
    }
    // A null pointer fails each cast above and ends here, and typeid must not dereference it.
    const HistoryFactorModifierSettings* record = settings.get();
    throw std::invalid_argument(std::string("Unknown modifier settings type: ") +
                                (record ? typeid(*record).name() : "null"));
}

} // namespace peaks
