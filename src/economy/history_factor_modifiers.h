#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/game_factor_settings.h"
#include "engine/base/json.h"

namespace peaks {

// Tunes the history factor while the player is in some state (engaged, rich, long unpaying):
// while active it lends its length, wins and losses modifiers to the factor. It stays active at
// most Duration seconds and cannot turn active again until Cooldown seconds after it last did.
class HistoryFactorModifier {
public:
    explicit HistoryFactorModifier(std::shared_ptr<const HistoryFactorModifierSettings> settings)
        : BaseSettings(std::move(settings)) {}
    virtual ~HistoryFactorModifier() = default;

    virtual std::string Name() const = 0;
    virtual std::string StatisticsName() const = 0;
    // Applies the activity rule to what the kind wants now.
    virtual void UpdateStatus();
    virtual void OnLevelWin() {}
    virtual void OnLevelLose() {}

    const IntValue& LengthModifier() const { return BaseSettings->LengthModifier; }
    const IntValue& WinsModifier() const { return BaseSettings->WinsModifier; }
    const IntValue& LossesModifier() const { return BaseSettings->LossesModifier; }
    int32_t Cooldown() const { return BaseSettings->Cooldown; }
    int32_t Duration() const { return BaseSettings->Duration; }

    engine::json::object GetState() const;
    void SetState(const engine::json::object& state);

    bool IsActive = false;
    int64_t ActivationTime = 0;
    std::shared_ptr<const HistoryFactorModifierSettings> BaseSettings;

protected:
    virtual bool WantsToBeActive() const { return false; }
};

class PlayerEngagedModifier : public HistoryFactorModifier {
public:
    using HistoryFactorModifier::HistoryFactorModifier;
    std::string Name() const override { return "PlayerEngagedModifier"; }
    std::string StatisticsName() const override { return "PlayerEngaged"; }

protected:
    bool WantsToBeActive() const override;
};

class ResourcesAmountModifier : public HistoryFactorModifier {
public:
    using HistoryFactorModifier::HistoryFactorModifier;
    std::string Name() const override { return "ResourcesAmountModifier"; }
    std::string StatisticsName() const override { return "ResourcesAmount"; }

protected:
    bool WantsToBeActive() const override;
};

class TimeSinceLastPaymentModifier : public HistoryFactorModifier {
public:
    using HistoryFactorModifier::HistoryFactorModifier;
    std::string Name() const override { return "TimeSinceLastPaymentModifier"; }
    std::string StatisticsName() const override { return "TimeLastPay"; }

protected:
    bool WantsToBeActive() const override;
};

class HistoryFactorModifiersFactory {
public:
    // A record of no known class raises "Unknown modifier settings type: " and the class.
    static std::unique_ptr<HistoryFactorModifier> Create(
        const std::shared_ptr<const HistoryFactorModifierSettings>& settings);
};

} // namespace peaks
