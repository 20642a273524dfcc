/*
 * Holds what the factor kinds share: the stored active and cooldown state, the cooldown clock and
 * the one-time draw of thresholds. A kind with counters of its own calls the base GetState and
 * SetState first and then adds its keys.
 */
#include "economy/game_factor.h"

#include "core/dict_utils.h"
#include "economy/game_factor_inputs.h"

namespace peaks {

std::string GameFactor::ToString() const {
    // The kind's class name is its id but for the few whose id was shortened or renamed.
    std::string name = GetId();
    if (name == "TournamentProgressionFactor") name = "TournamentProgressFactor";
    if (name == "TimeSinceLastPurchase") name = "TimeSinceLastPurchaseFactor";
    if (name == "LotteryProgressionFactor") name = "LotteryProgressFactor";
    if (name == "MiniEventProgression") name = "MiniEventProgressionFactor";
    return std::string(IsActive ? "+" : "-") + " " + name;
}

engine::json::object GameFactor::GetState() const {
    engine::json::object state;
    state["IsActive"] = IsActive;
    state["IsCoolingDown"] = IsCoolingDown;
    state["TimeCooldownStartedAt"] = CooldownStartedAt;
    return state;
}

void GameFactor::SetState(const engine::json::object& state) {
    IsActive = DictUtils::ReadBool(state, "IsActive", false);
    IsCoolingDown = DictUtils::ReadBool(state, "IsCoolingDown", false);
    CooldownStartedAt = DictUtils::ReadLong(state, "TimeCooldownStartedAt", 0);
}

void GameFactor::StartCooldown(int64_t now) {
    // A factor whose settings give no cooldown never enters the cooling state.
    if (GetCooldown() == 0) return;
    IsCoolingDown = true;
    CooldownStartedAt = now;
}

// Ends the cooldown once its full length has passed: started at 1000 with a length of 600, it ends
// at the first call with now at 1600 or later.
void GameFactor::UpdateCooldown(int64_t now) {
    // A cooldown stored without its start stays until something starts it afresh.
    if (IsCoolingDown && CooldownStartedAt != 0 && now >= CooldownStartedAt + GetCooldown()) {
        IsCoolingDown = false;
        CooldownStartedAt = 0;
    }
}

void GameFactor::ChooseRequiredValueIfNeeded(int32_t& counter, const IntValue& value) {
    // Any other value is a threshold already drawn and is kept, so repeated checks compare with
    // the same number until -1 is put back.
    if (counter == -1) counter = value.GetValue();
}

GameFactorInputs& GameFactor::In() {
    return GameFactorInputs::Current();
}

} // namespace peaks
