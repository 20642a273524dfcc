/*
 * Gives each kind of offer its own rules on top of Sale and builds the right kind from the
 * settings' type. Most popups just open with the callback that lets the game go on. The triple
 * offer steps through its packs, the two-cooldown rule waits by whether something was bought, and
 * the lifebuoy has no fixed end. The piggy bank has two phases: it collects coins without a time
 * limit, then, once full, StartTimerTime starts the countdown for buying it.
 */
#include "economy/sale_kinds.h"

#include <algorithm>
#include <stdexcept>

#include "core/access/access_sources.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "economy/sale_buying.h"
#include "economy/sales_manager.h"
#include "locations/distributor.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/sidebar_manager.h"
#include "popups/shop/sale_popups.h"
#include "ui/loot_effects_manager.h"

namespace peaks {

namespace {

// How often the current location started in this run.
int CurrentLocationEnterCounts() {
    auto& sources = AccessSources::Current();
    return sources.LocationEnterCounts(sources.CurrentLocation());
}

// The map's sidebars add the icons now due and lay them out again.
void UpdateMapSidebars() {
    // Without a map there is no sidebar to update.
    if (const Location* map = Game::Locations().Map()) Game::Sidebars().Update(map->Id());
}

} // namespace

void SaleNovice::TryShowPopup(Action callback) {
    SaleNovicePopup::Open(*Settings, std::move(callback));
}

void SaleOneDay::TryShowPopup(Action callback) {
    SaleOneDayPopup::Open(*Settings, std::move(callback));
}

// The triple offer.

void SaleTriple::Start(int64_t time) {
    CurrentPackId = 1;
    Sale::Start(time);
}

void SaleTriple::UseSale(int32_t pack_id) {
    Sale::UseSale(pack_id);
    // Moves on to the next pack: buying pack 1 makes 2 the current one.
    ++CurrentPackId;
}

bool SaleTriple::CanFinishAfterBuy() const {
    // Holds the offer open until CurrentPackId has passed the last pack. If MaxPackId were 3, the
    // third purchase would move it to 4, and only then would the use limit be asked.
    if (CurrentPackId <= MaxPackId) return false;
    return Sale::CanFinishAfterBuy();
}

void SaleTriple::TryShowPopup(Action callback) {
    SaleTriplePopup::Open(*this, CurrentPackId, std::move(callback));
}

bool SaleTriple::IsCurrentPackIsFree() const {
    // Looks in option 1 at the pack one before CurrentPackId: with 2 it tests pack 1. A pack that
    // is not found gives false.
    const auto* pack = GetPack(1, CurrentPackId - 1);
    return pack && sale_buying::IsFree(*pack);
}

void SaleTriple::SetDefaultState() {
    Sale::SetDefaultState();
    CurrentPackId = 1;
}

void SaleTriple::SetState(const engine::json::object& data) {
    Sale::SetState(data);
    CurrentPackId = DictUtils::ReadInt(data, "CurrentPackId", 0);
}

engine::json::object SaleTriple::GetStates() const {
    auto data = Sale::GetStates();
    data["CurrentPackId"] = CurrentPackId;
    return data;
}

// Two cooldowns.

int64_t SaleTwoCooldowns::GetCooldown() const {
    // Finished at 1000 with a Cooldown of 600 and a NotBoughtCooldown of 100, the sale is ready at
    // 1600 after a purchase and at 1100 without one. Sale::Finish() clears LastPackBought and so
    // selects the second.
    if (LastPackBought) return Settings->Cooldown;
    const auto* own = dynamic_cast<const SaleTwoCooldownsSettings*>(Settings.get());
    return own ? own->NotBoughtCooldown : 0;
}

bool SaleTwoCooldowns::CooldownPassed() const {
    return Now() >= FinishedTime + GetCooldown();
}

void SaleSpecialOffer::Start(int64_t time) {
    // Comes first, so the distributor already finds the offer started.
    Sale::Start(time);
    // The new offer's popup can open at once.
    Game::Distributor().Start();
}

void SaleSpecialOffer::Finish(int64_t time) {
    Sale::Finish(time);
    manager_.ClearSaleShowPopup(Id());
}

void SaleSpecialOffer::TryShowPopup(Action callback) {
    SaleSpecialOfferPopup::Open(*Settings, std::move(callback));
}

// The lifebuoy.

int64_t SaleLifebuoy::GetEndTime() const {
    // There is no planned end, so finishing through Sale::Finish() records the present moment, and
    // CanBeFinished needs no time test.
    return Now();
}

bool SaleLifebuoy::CanBeFinished() const {
    return Started() && !Finished();
}

void SaleLifebuoy::DoTriggerActions(SaleTriggerType, const std::vector<std::any>& data) {
    Action go_on;
    if (!data.empty()) {
        // The pointer form gives null instead of throwing when the value is not exactly an Action.
        if (const auto* callback = std::any_cast<Action>(&data[0])) go_on = *callback;
    }
    if (IsActive()) {
        SaleLifebuoyPopup::Open(*Settings, std::move(go_on));
    } else {
        // With no popup to wait for, the caller's flow goes on at once.
        go_on();
    }
}

void SaleLifebuoy::TryShowPopup(Action callback) {
    SaleLifebuoyPopup::Open(*Settings, std::move(callback));
}

// The piggy bank.

SaleSafe::SaleSafe(SalesManager& manager, std::shared_ptr<const SaleSettings> settings)
    : Sale(manager, std::move(settings)) {
    const auto* own = dynamic_cast<const SaleSafeSettings*>(Settings.get());
    CoinsMultiplier = own ? own->Multiplier : 1;
}

void SaleSafe::Start(int64_t time) {
    Sale::Start(time);
    const auto* option = GetActiveOption();
    // Fixed at the start from the first item of the active option's first pack, so a later change
    // of option does not move the goal. Without a pack it is 0.
    TargetCoins = option && !option->Packs.empty() ? sale_buying::FirstRewardCount(option->Packs.front()) : 0;
}

void SaleSafe::Finish(int64_t time) {
    // Does the base's work itself and empties the bank for the next round. Sale::Finish() works
    // out GetEndTime before calling this, so clearing StartTimerTime does not spoil the recorded
    // time.
    FinishedTime = time;
    PopupShowCount = 0;
    Icon = nullptr;
    StartTimerTime = 0;
    CoinsCount = 0;
}

void SaleSafe::DoTriggerActions(SaleTriggerType, const std::vector<std::any>& data) {
    if (!IsActive() || data.empty()) return;
    int32_t coins = 0;
    // any_cast matches the exact type only, so both integer widths are tried and any other value
    // is ignored.
    if (const auto* small = std::any_cast<int32_t>(&data[0])) {
        coins = *small;
    } else if (const auto* wide = std::any_cast<int64_t>(&data[0])) {
        coins = static_cast<int32_t>(*wide);
    } else {
        return;
    }
    // The bank grows by the multiplied amount, while CoinsReceived keeps the plain win: 50 coins
    // at a multiplier of 3 add 150 and leave 50 there.
    CoinsCount += coins * CoinsMultiplier;
    CoinsReceived = coins;
    // The coins fly into the bank's icon once the player is back on the map.
    if (coins > 0 && StartTimerTime == 0) Game::LootEffects().Add(std::make_unique<SaleSafeLootEffect>(this));
}

void SaleSafe::OnIconAppear() {
    // The countdown starts once, when the bank has reached its target and the current location has
    // started at least twice in this run.
    if (StartTimerTime != 0 || CoinsCount < TargetCoins || CurrentLocationEnterCounts() <= 1) return;
    // Set before the popup and the sidebars, since the remaining time and the end time are
    // computed from it.
    StartTimerTime = Now();
    SaleSafeFullPopup::Open(*this, nullptr);
    UpdateMapSidebars();
}

bool SaleSafe::IsActive() const {
    // While the bank fills, GetRemainingTime gives -1, so the base's test would call it inactive.
    // The zero check keeps it running without a limit.
    return Started() && !Finished() && (StartTimerTime == 0 || GetRemainingTime(Now()) > 0);
}

int64_t SaleSafe::GetRemainingTime(int64_t now) const {
    if (StartTimerTime == 0) return -1;
    return StartTimerTime + Settings->Duration - now;
}

int64_t SaleSafe::GetEndTime() const {
    return StartTimerTime + Settings->Duration;
}

bool SaleSafe::CanBeFinished() const {
    // Without the StartTimerTime check, a bank still filling would have its end at 0 + Duration,
    // long past on the clock, and would be finished early.
    return Started() && !Finished() && StartTimerTime != 0 && Now() >= GetEndTime();
}

bool SaleSafe::CooldownPassed() const {
    // A bought bank may return at once; an unbought one waits out the cooldown.
    return Sale::CooldownPassed() || LastPackBought;
}

void SaleSafe::TryShowPopup(Action callback) {
    if (HasTimer()) {
        SaleSafeFullPopup::Open(*this, std::move(callback));
    } else {
        SaleSafePopup::Open(*this, std::move(callback));
    }
}

std::string SaleSafe::GetIconPrefab() const {
    return HasTimer() ? "SaleSafeFullIcon" : "SaleSafeInProgressIcon";
}

std::string SaleSafe::GetIconTexture() const {
    return HasTimer() ? "sale_safe_full_icon" : "sale_safe_in_progress_icon";
}

std::string SaleSafe::GetIconTitleText() const {
    return std::to_string(TargetCoins);
}

void SaleSafe::SetDefaultState() {
    Sale::SetDefaultState();
    StartTimerTime = 0;
    CoinsCount = 0;
    TargetCoins = 0;
}

void SaleSafe::SetState(const engine::json::object& data) {
    Sale::SetState(data);
    StartTimerTime = DictUtils::ReadLong(data, "StartTimerTime", 0);
    CoinsCount = DictUtils::ReadInt(data, "CoinsCount", 0);
    // A saved state without this key gets the default target, because 0 would make the bank full
    // straight away.
    TargetCoins = DictUtils::ReadInt(data, "TargetCoins", kDefaultTargetCoins);
}

engine::json::object SaleSafe::GetStates() const {
    auto data = Sale::GetStates();
    data["StartTimerTime"] = StartTimerTime;
    data["CoinsCount"] = CoinsCount;
    data["TargetCoins"] = TargetCoins;
    return data;
}

const Price* SaleSafe::GetPrice() const {
    const auto* option = GetActiveOption();
    if (!option || option->Packs.empty()) return nullptr;
    return sale_buying::GetPrice(option->Packs.front().GetBuyingSettings());
}

std::unique_ptr<Sale> SalesFactory::Create(SalesManager& manager, std::shared_ptr<const SaleSettings> settings) {
    switch (settings->Type) {
        case SaleType::NovicePack: return std::make_unique<SaleNovice>(manager, std::move(settings));
        case SaleType::Safe: return std::make_unique<SaleSafe>(manager, std::move(settings));
        case SaleType::OneDaySale: return std::make_unique<SaleOneDay>(manager, std::move(settings));
        case SaleType::Triple: return std::make_unique<SaleTriple>(manager, std::move(settings));
        case SaleType::SpecialOffer: return std::make_unique<SaleSpecialOffer>(manager, std::move(settings));
        case SaleType::Lifebuoy: return std::make_unique<SaleLifebuoy>(manager, std::move(settings));
    }
    // Reached only when no case matched, so settings has not been moved from and its type can
    // still be read.
    throw std::invalid_argument("Unknown sale type " + std::to_string(static_cast<int32_t>(settings->Type)));
}

} // namespace peaks
