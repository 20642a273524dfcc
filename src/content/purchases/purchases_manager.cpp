#include "content/purchases/purchases_manager.h"

#include <stdexcept>

#include "content/purchases/purchase_links.h"
#include "content/server/game_links.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/buying_settings.h"
#include "economy/reward.h"
#include "economy/shop_manager.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

PurchasesManager::PurchasesManager() = default;
PurchasesManager::~PurchasesManager() = default;

void PurchasesManager::ReadSettings(std::string_view json) {
    settings_.Init(json);
}

void PurchasesManager::InitComplete(bool success) {
    initialized_ = success;
    OnInitializedListeners.Invoke(success);
}

bool PurchasesManager::ReadyToExecute() const {
    return initialized_ && executing_purchase_settings_ == nullptr && links::InternetReachable();
}

void PurchasesManager::Execute(const std::string& name, Completion callback) {
    const PurchaseSettings* settings = settings_.Find(name);
    if (!settings) {
        throw std::logic_error("Cant execute purchase " + name + ". There is not such purchase in dictionary");
    }
    if (executing_purchase_settings_) {
        throw std::logic_error("Cant execute purchase " + name + ". " + executing_purchase_settings_->Name +
                               " is not completed");
    }
    MouseLocker.Lock();
    executing_callback_ = std::move(callback);
    executing_purchase_settings_ = settings;
    ExecuteReally(name, PurchaseCompletion(this, &PurchasesManager::ExecuteComplete));
}

void PurchasesManager::ExecuteComplete(bool success, const Purchase* purchase) {
    Completion callback = std::move(executing_callback_);
    if (success) {
        ++purchases_made_;
        last_purchase_timestamp_ = Game::ServerTime().Now();
        if (purchase && executing_purchase_settings_) executing_purchase_settings_->TrackSuccessfulPurchase(*purchase);
        OnChangeListeners.Invoke();
    }
    StopExecuting();
    callback(success);
}

void PurchasesManager::StopExecuting() {
    MouseLocker.Unlock();
    executing_purchase_settings_ = nullptr;
    executing_callback_ = nullptr;
}

std::string PurchasesManager::GetPriceText(const std::string& name) const {
    const PurchaseSettings* settings = settings_.Find(name);
    return "$" + (settings ? engine::FormatShortest(settings->Price) : std::string("0"));
}

std::string PurchasesManager::GetCurrencyCode(const std::string&) const {
    return "USD";
}

double PurchasesManager::GetPrice(const std::string&) const {
    return 0.01;
}

void PurchasesManager::TryAddLostPurchase(const Purchase& purchase) {
    if (!settings_.Contains(purchase.Name)) {
        engine::log::Error("Cant find settings for lost purchase {}", purchase.Name);
        return;
    }
    lost_purchases_.push_back(purchase);
    OnChangeListeners.Invoke();
}

bool PurchasesManager::TryAcceptLostPurchases(engine::Callback<void()> callback) {
    auto& grants = unbuilt::purchase_grants::Current();
    auto sells = [](const std::function<bool(const std::string&)>& has, const std::string& name) {
        return has && has(name);
    };
    for (size_t at = 0; at < lost_purchases_.size();) {
        const Purchase& waiting = lost_purchases_[at];
        const PurchaseSettings* settings = settings_.Find(waiting.Name);
        if (!settings) {
            lost_purchases_.erase(lost_purchases_.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        const std::string& name = waiting.Name;
        const ShopSlotSettings* slot = Game::Shop().FindSettingsByPurchaseName(name);
        const bool shop_slot = slot != nullptr;
        const bool wheel_unit = !shop_slot && sells(grants.has_wheel_unit, name);
        const bool sale_pack = !shop_slot && !wheel_unit && sells(grants.has_sale_pack, name);
        // The season pass's golden ticket is sold by no slot, wheel or sale; it was paid for, so
        // it is granted rather than dropped.
        const bool ticket = !shop_slot && !wheel_unit && !sale_pack && sells(grants.is_golden_ticket, name);
        if (!shop_slot && !wheel_unit && !sale_pack && !ticket) {
            // Nothing sells it now: it stays stored, since the player paid, and the walk goes on.
            ++at;
            continue;
        }
        const Purchase purchase = waiting;
        lost_purchases_.erase(lost_purchases_.begin() + static_cast<std::ptrdiff_t>(at));
        // A shop slot's reward is taken (and reported) before the payment; the rest are granted
        // after it. The count rises after the report, so a first purchase reaches the
        // first-payment report while PurchasesMade still reads what it did before.
        if (slot && slot->Buying.Reward) slot->Buying.Reward->TakeWithStatisticsTrack(StatSource::LostPurchase);
        Game::Statistics().TrackRealPayment(purchase, *settings);
        if (shop_slot) {
            if (grants.open_shop_slot_popup) {
                grants.open_shop_slot_popup(purchase.Name, callback);
            } else {
                callback();
            }
            ++purchases_made_;
        } else {
            ++purchases_made_;
            if (wheel_unit) grants.spin_wheel(purchase.Name, callback);
            if (sale_pack) grants.take_sale_pack(purchase.Name, callback);
            if (ticket) grants.grant_golden_ticket(callback);
        }
        return true;
    }
    return false;
}

engine::json::object PurchasesManager::GetStates() const {
    engine::json::array lost;
    for (const auto& purchase : lost_purchases_) lost.push_back(purchase.GetStates());
    engine::json::object states;
    states["lost"] = std::move(lost);
    states["purchasesMade"] = purchases_made_;
    states["lastPurchaseTimestamp"] = last_purchase_timestamp_;
    return states;
}

void PurchasesManager::ReadStates(const engine::json::object* dictionary) {
    if (!dictionary) return;
    purchases_made_ = DictUtils::ReadInt(*dictionary, "purchasesMade", 0);
    last_purchase_timestamp_ = DictUtils::ReadLong(*dictionary, "lastPurchaseTimestamp", 0);
    for (const auto& item : DictUtils::ReadList(*dictionary, "lost")) {
        if (item.is_null()) continue;
        Purchase purchase;
        purchase.ReadStates(item.is_object() ? &item.get_object() : nullptr);
        lost_purchases_.push_back(std::move(purchase));
    }
}

void PurchasesManagerDirect::ExecuteReally(const std::string&, PurchaseCompletion callback) {
    callback(true, nullptr);
}

} // namespace peaks
