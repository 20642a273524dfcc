#pragma once

#include <memory>

#include "economy/sale.h"

namespace peaks {

class Price;

// The beginner pack: the base rules with its own popup and icon.
class SaleNovice : public Sale {
public:
    using Sale::Sale;
    void TryShowPopup(Action callback) override;
    std::string GetIconPrefab() const override { return "SaleNoviceIcon"; }
};

// The one-day sale: the base rules with the popup its settings name.
class SaleOneDay : public Sale {
public:
    using Sale::Sale;
    void TryShowPopup(Action callback) override;
    std::string GetIconPrefab() const override { return "SaleOneDayIcon"; }
};

// Three packs sold one after another; the offer finishes only after the third.
class SaleTriple : public Sale {
public:
    static constexpr int32_t MaxPackId = 3;

    using Sale::Sale;
    void Start(int64_t time) override;
    void UseSale(int32_t pack_id) override;
    bool CanFinishAfterBuy() const override;
    void TryShowPopup(Action callback) override;
    void SetDefaultState() override;
    void SetState(const engine::json::object& data) override;
    engine::json::object GetStates() const override;
    std::string GetIconPrefab() const override { return "SaleTripleIcon"; }

    bool IsUsedPack(int32_t pack_id) const { return pack_id < CurrentPackId; }
    bool IsCurrentPack(int32_t pack_id) const { return pack_id == CurrentPackId; }
    // Whether the pack just bought (the one before the current) was free.
    bool IsCurrentPackIsFree() const;
    void UpdateCurrentPack() { ++CurrentPackId; }

    int32_t CurrentPackId = 1;
};

// The special offer and the lifebuoy wait longer after a run that ended unbought.
class SaleTwoCooldowns : public Sale {
public:
    using Sale::Sale;
    int64_t GetCooldown() const;
    bool CooldownPassed() const override;
};

// The special offer: starting it runs the distributor again so its popup can open at once, and
// finishing it forgets that its popup was shown in this run.
class SaleSpecialOffer : public SaleTwoCooldowns {
public:
    using SaleTwoCooldowns::SaleTwoCooldowns;
    void Start(int64_t time) override;
    void Finish(int64_t time) override;
    void TryShowPopup(Action callback) override;
    std::string GetIconPrefab() const override { return "SaleSpecialOfferIcon"; }
};

// The lifebuoy: offered between the table's exit button and the pre-lose popup, it lasts while
// its popup is open and shows no countdown.
class SaleLifebuoy : public SaleTwoCooldowns {
public:
    using SaleTwoCooldowns::SaleTwoCooldowns;
    bool HasTimer() const override { return false; }
    int64_t GetEndTime() const override;
    bool CanBeFinished() const override;
    void DoTriggerActions(SaleTriggerType type, const std::vector<std::any>& data) override;
    void TryShowPopup(Action callback) override;
    std::string GetIconPrefab() const override { return "SaleOneDayIcon"; }
};

// The piggy bank: collects coins from won levels and, once full, starts its countdown when its
// icon next shows on the map.
class SaleSafe : public Sale {
public:
    // The target of a bank stored before it kept one.
    static constexpr int32_t kDefaultTargetCoins = 2000;

    SaleSafe(SalesManager& manager, std::shared_ptr<const SaleSettings> settings);

    bool Marked() const override { return false; }
    void Start(int64_t time) override;
    void Finish(int64_t time) override;
    void DoTriggerActions(SaleTriggerType type, const std::vector<std::any>& data) override;
    void OnIconAppear() override;
    bool IsActive() const override;
    int64_t GetRemainingTime(int64_t now) const override;
    int64_t GetEndTime() const override;
    bool CanBeFinished() const override;
    bool HasTimer() const override { return StartTimerTime > 0; }
    // Full: once a run. Collecting: once since the last purchase or finish, and only once it holds
    // coins, so that an empty bank does not greet the player with nothing to show.
    bool CanShowPopup() const override { return HasTimer() || (PopupShowCount <= 0 && CoinsCount > 0); }
    bool CooldownPassed() const override;
    void TryShowPopup(Action callback) override;
    std::string GetIconPrefab() const override;
    std::string GetIconTexture() const override;
    std::string GetIconTitleText() const override;
    void SetDefaultState() override;
    void SetState(const engine::json::object& data) override;
    engine::json::object GetStates() const override;

    // The price of the first pack of the active option; null when there is none.
    const Price* GetPrice() const;
    int32_t GetCoinsCount() const { return CoinsCount; }
    void SetCoinsCount(int32_t count) { CoinsCount = count; }
    void StartTimer(int64_t time) { StartTimerTime = time; }
    void ResetCoinsReceived() { CoinsReceived = 0; }

    int64_t StartTimerTime = 0;
    int32_t CoinsCount = 0;
    int32_t CoinsReceived = 0;
    int32_t TargetCoins = 0;
    int32_t CoinsMultiplier = 1;
};

class SalesFactory {
public:
    // An unknown type raises "Unknown sale type {0}".
    static std::unique_ptr<Sale> Create(SalesManager& manager, std::shared_ptr<const SaleSettings> settings);
};

} // namespace peaks
