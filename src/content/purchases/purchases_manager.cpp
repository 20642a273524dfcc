#include "content/purchases/purchases_manager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "content/server/game_links.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"
#include "economy/buying_settings.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/sale.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "economy/shop_manager.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "events/battlepass_manager.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenges_manager.h"
#include "popups/shop/purchase_popups.h"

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

// Without the store's own figures the price is the listed one, as the price text says.
double PurchasesManager::GetPrice(const std::string& name) const {
    const PurchaseSettings* settings = settings_.Find(name);
    return settings ? static_cast<double>(settings->Price) : 0.0;
}

bool PurchasesManager::TryAddLostPurchase(const Purchase& purchase) {
    if (!settings_.Contains(purchase.Name)) {
        engine::log::Error("Cant find settings for lost purchase {}", purchase.Name);
        return false;
    }
    if (!IsLost(purchase.TransactionId)) lost_purchases_.push_back(purchase);
    OnChangeListeners.Invoke();
    return true;
}

bool PurchasesManager::IsLost(const std::string& transaction_id) const {
    return !transaction_id.empty() && std::any_of(lost_purchases_.begin(), lost_purchases_.end(),
                                                  [&](const Purchase& p) { return p.TransactionId == transaction_id; });
}

bool PurchasesManager::Taken(const std::string& transaction_id) const {
    return std::find(taken_.begin(), taken_.end(), transaction_id) != taken_.end() || IsLost(transaction_id);
}

bool PurchasesManager::AwaitingSave(const std::string& transaction_id) const {
    return std::any_of(awaiting_save_.begin(), awaiting_save_.end(),
                       [&](const AwaitedSaving& awaited) { return awaited.transaction_id == transaction_id; });
}

void PurchasesManager::NoteTaken(const std::string& transaction_id) {
    if (transaction_id.empty()) return;
    if (std::find(taken_.begin(), taken_.end(), transaction_id) == taken_.end()) taken_.push_back(transaction_id);
    // Any saving gathered from now on holds it: those have a newer version than the last one.
    if (!AwaitingSave(transaction_id)) awaiting_save_.push_back({transaction_id, Game::Saver().LocalState().Version});
    // Forget the oldest that the store has already let go; those still pending stay.
    for (auto it = taken_.begin(); taken_.size() > kRememberedTransactions && it != taken_.end();) {
        it = AwaitingSave(*it) ? std::next(it) : taken_.erase(it);
    }
}

void PurchasesManager::OnSavingKept(int64_t version) {
    std::vector<std::string> kept;
    std::erase_if(awaiting_save_, [&](const AwaitedSaving& awaited) {
        if (awaited.last_version >= version) return false;
        kept.push_back(awaited.transaction_id);
        return true;
    });
    for (const auto& transaction_id : kept) ConfirmDelivered(transaction_id);
}

namespace {

// The name of a real-money price; empty for any other price.
const std::string* CashName(const Price* price) {
    const auto* cash = dynamic_cast<const PriceCash*>(price);
    return cash ? &cash->Name : nullptr;
}

// The first unit of the fortune wheel that sells the product for real money.
const FortuneWheelUnit* FindWheelUnit(const std::string& name) {
    const auto* wheel = Game::Challenges().Find<ChallengeFortuneWheel>(ChallengeType::FortuneWheel);
    if (!wheel) return nullptr;
    for (const FortuneWheelUnit& unit : wheel->Units) {
        const std::string* cash = CashName(unit.Price.get());
        if (cash && *cash == name) return &unit;
    }
    return nullptr;
}

// The first sale, in the sales' order, with a pack that sells the product for real money.
std::pair<Sale*, const SalePackSettings*> FindSalePack(const std::string& name) {
    for (Sale* sale : Game::Sales().GetAllSales()) {
        for (const SaleOptionSettings& option : sale->Settings->Options) {
            for (const SalePackSettings& pack : option.Packs) {
                const std::string* cash = CashName(pack.GetBuyingSettings().Price.get());
                if (cash && *cash == name) return {sale, &pack};
            }
        }
    }
    return {nullptr, nullptr};
}

// The season pass's golden ticket, which is sold by no slot, wheel or sale.
bool IsGoldenTicket(const std::string& name) {
    const PriceJson& price = Game::Battlepass().Settings.Buying.Price;
    return price.Type == "Cash" && price.Name == name;
}

} // namespace

bool PurchasesManager::TryAcceptLostPurchases(engine::Callback<void()> callback) {
    for (size_t at = 0; at < lost_purchases_.size();) {
        const Purchase& waiting = lost_purchases_[at];
        const PurchaseSettings* settings = settings_.Find(waiting.Name);
        if (!settings) {
            lost_purchases_.erase(lost_purchases_.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        const std::string& name = waiting.Name;
        const ShopSlotSettings* slot = Game::Shop().FindSettingsByPurchaseName(name);
        const FortuneWheelUnit* unit = slot ? nullptr : FindWheelUnit(name);
        const auto [sale, pack] = slot || unit ? std::pair<Sale*, const SalePackSettings*>{} : FindSalePack(name);
        // The golden ticket was paid for, so it is granted rather than dropped.
        const bool ticket = !slot && !unit && !sale && IsGoldenTicket(name);
        if (!slot && !unit && !sale && !ticket) {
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
        ++purchases_made_;
        if (slot) {
            PurchaseShopItemSuccessfulPopup::Open(*slot, std::move(callback));
        } else if (unit) {
            Game::Challenges()
                .Find<ChallengeFortuneWheel>(ChallengeType::FortuneWheel)
                ->SpinOnceWithUnit(*unit, std::move(callback));
        } else if (sale) {
            Game::Sales().TakePackForFree(*sale, *pack, std::move(callback));
        } else {
            Game::Battlepass().OnTicketPaid(std::move(callback));
        }
        return true;
    }
    return false;
}

engine::json::object PurchasesManager::GetStates() const {
    engine::json::array lost;
    for (const auto& purchase : lost_purchases_) lost.push_back(purchase.GetStates());
    engine::json::array taken;
    for (const auto& transaction_id : taken_) taken.push_back(engine::json::value(transaction_id));
    engine::json::object states;
    states["lost"] = std::move(lost);
    states["purchasesMade"] = purchases_made_;
    states["lastPurchaseTimestamp"] = last_purchase_timestamp_;
    states["taken"] = std::move(taken);
    return states;
}

void PurchasesManager::ReadStates(const engine::json::object* dictionary) {
    // A saving read in place of another (the backup for a damaged file, the cloud's) replaces its
    // undelivered purchases and the transactions it took; it never adds to them, or one would be
    // granted twice, or taken for granted by a saving that never held it. What the managers held
    // but no saving on disk has yet is gone with them, so the store keeps it and delivers it again.
    lost_purchases_.clear();
    taken_.clear();
    awaiting_save_.clear();
    if (!dictionary) return;
    purchases_made_ = DictUtils::ReadInt(*dictionary, "purchasesMade", 0);
    last_purchase_timestamp_ = DictUtils::ReadLong(*dictionary, "lastPurchaseTimestamp", 0);
    for (const auto& item : DictUtils::ReadList(*dictionary, "lost")) {
        if (item.is_null()) continue;
        Purchase purchase;
        purchase.ReadStates(item.is_object() ? &item.get_object() : nullptr);
        if (!IsLost(purchase.TransactionId)) lost_purchases_.push_back(std::move(purchase));
    }
    for (const auto& item : DictUtils::ReadList(*dictionary, "taken")) {
        if (!item.is_string()) continue;
        const std::string transaction_id(item.get_string());
        if (std::find(taken_.begin(), taken_.end(), transaction_id) == taken_.end()) taken_.push_back(transaction_id);
    }
}

void PurchasesManagerDirect::ExecuteReally(const std::string&, PurchaseCompletion callback) {
    callback(true, nullptr);
}

} // namespace peaks
