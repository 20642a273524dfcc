#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/game_factor_settings.h"
#include "engine/base/json.h"

namespace peaks {

class GameFactorInputs;

// One aspect of the player's recent history that can ask for the next deal's outcome. A factor
// activates in the activation pass before a deal when its condition holds, counts every result,
// and deactivates after a result once its goal is reached, optionally followed by a cooldown.
// The twelve kinds are in game_factor_kinds.h; GameFactorsManager drives them.
class GameFactor {
public:
    explicit GameFactor(std::shared_ptr<const GameFactorSettings> settings) : Settings(std::move(settings)) {}
    virtual ~GameFactor() = default;

    virtual std::string ToString() const;
    virtual std::string GetId() const = 0;
    virtual bool TryActivate() = 0;
    virtual bool TryDeactivate() = 0;
    virtual std::string GetStatisticsName() const { return GetId(); }
    virtual void OnLevelWin() {}
    // A win helped by boosters after the draw pile ran out counts as a loss unless a kind says
    // otherwise.
    virtual void OnPseudoWin() { OnLevelLose(); }
    virtual void OnLevelLose() {}
    virtual engine::json::object GetState() const;
    virtual void SetState(const engine::json::object& state);

    int64_t GetCooldown() const { return Settings->Cooldown; }
    LevelSeedCategory GetSeedCategory() const { return Settings->TargetOutcome; }
    void StartCooldown(int64_t now);
    void UpdateCooldown(int64_t now);
    // Draws the counter from `value` when it holds -1 (nothing drawn yet).
    static void ChooseRequiredValueIfNeeded(int32_t& counter, const IntValue& value);

    bool IsCoolingDown = false;
    bool IsActive = false;
    int64_t CooldownStartedAt = 0;
    std::shared_ptr<const GameFactorSettings> Settings;

protected:
    static GameFactorInputs& In();
};

} // namespace peaks
