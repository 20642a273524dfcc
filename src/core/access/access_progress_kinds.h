#pragma once

#include <cstdint>

#include "core/access/access_enums.h"
#include "core/access/access_min_max.h"

namespace peaks {

// Conditions on the player's progress and holdings: levels, tutorials, timestamps, boosters,
// coins, upgrades, A/B groups and event currencies.

class AccessLevelsCompleted : public AccessMinMax {
public:
    int32_t GetCurrentValue() override;
};

class AccessLevelsToEnd : public AccessMinMax {
public:
    int32_t GetCurrentValue() override;
};

class AccessTutorialShowed : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t Id = 0;
};
class AccessTutorialNotShowed : public AccessTutorialShowed {
public:
    bool IsEnabled() override { return !AccessTutorialShowed::IsEnabled(); }
};

class AccessHasTimestamp : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    peaks::TimestampId TimestampId = peaks::TimestampId::None;
};
class AccessNotHasTimestamp : public AccessHasTimestamp {
public:
    bool IsEnabled() override { return !AccessHasTimestamp::IsEnabled(); }
};

class AccessBoosterCount : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    peaks::BoosterId BoosterId = peaks::BoosterId::None;
};

class AccessBoosterNumUsed : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    peaks::BoosterId BoosterId = peaks::BoosterId::None;
};

class AccessCoinsCount : public AccessMinMax {
public:
    int32_t GetCurrentValue() override;
};

class AccessUpgradeStage : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    int32_t Upgrade = 0;
};

// Holds when the player has a group in the campaign and it is this one; a player without a group
// is in none, although a missing group reads as 0 elsewhere.
class AccessABCampaignGroup : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t Campaign = 0;
    int32_t Group = 0;
};

// The currency's name is read leniently: an unknown one is None.
class AccessCurrency : public AccessMinMax {
public:
    void Init(const AccessJson& data) override;
    int32_t GetCurrentValue() override;
    peaks::CurrencyType CurrencyType = peaks::CurrencyType::None;
};

class AccessCurrencyEnabled : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    peaks::CurrencyType CurrencyType = peaks::CurrencyType::None;
};

} // namespace peaks
