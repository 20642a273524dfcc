#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "content/purchases/purchase.h"
#include "content/purchases/purchase_settings.h"
#include "core/input/mouse_locker.h"
#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

// Sells the game's real-money products, one purchase at a time under an input lock. Every
// successful purchase is counted and reported; purchases the store delivers while nothing waits
// for them (after a restart, say) are kept as lost purchases in the saved state until the
// scripted act hands them out. The variant with a store is PurchasesManagerMobile; the storeless
// PurchasesManagerDirect serves builds without one.
//
// A delivered purchase is granted (or kept as lost) at once, but the store is told it is done only
// once a saving that holds it is on disk: a kill before that leaves it at the store, which
// delivers it again. The saved game remembers the transactions it took, so a purchase that comes
// again after its grant was saved, or a transaction listed twice, is granted once.
class PurchasesManager : public engine::Object {
public:
    static constexpr const char* LockerName = "PurchasesManager";
    using Completion = engine::Callback<void(bool)>;
    using PurchaseCompletion = engine::Callback<void(bool, const Purchase*)>;

    PurchasesManager();
    ~PurchasesManager() override;

    void ReadSettings(std::string_view json);
    const PurchasesDict& Settings() const { return settings_; }

    virtual void Init() = 0;
    void InitComplete(bool success);
    bool ReadyToExecute() const;
    // Starts a purchase; `callback` hears once whether it succeeded. Raises std::logic_error for
    // an unknown product or while another purchase runs.
    void Execute(const std::string& name, Completion callback);
    void StopExecuting();

    virtual std::string GetPriceText(const std::string& name) const;
    virtual std::string GetCurrencyCode(const std::string& name) const;
    virtual double GetPrice(const std::string& name) const;

    // False, logged, when no product of that name is sold, and the purchase is dropped.
    bool TryAddLostPurchase(const Purchase& purchase);
    // Whether the saved game already holds this transaction, granted or lost.
    bool Taken(const std::string& transaction_id) const;
    // Whether a saving holding it is yet to reach the disk.
    bool AwaitingSave(const std::string& transaction_id) const;
    // Records a transaction as taken; the store hears it is done once a saving gathered after
    // this is on disk.
    void NoteTaken(const std::string& transaction_id);
    // A saving of that version is on disk: the store may forget what it holds.
    void OnSavingKept(int64_t version);
    // Grants the first lost purchase that a manager sells; true when one was granted, whose popup
    // calls `callback` on closing.
    bool TryAcceptLostPurchases(engine::Callback<void()> callback);

    boost::json::object GetStates() const;
    void ReadStates(const boost::json::object* dictionary);

    bool Initialized() const { return initialized_; }
    int32_t PurchasesMade() const { return purchases_made_; }
    int64_t LastPurchaseTimestamp() const { return last_purchase_timestamp_; }
    const std::deque<Purchase>& LostPurchases() const { return lost_purchases_; }
    const PurchaseSettings* ExecutingPurchaseSettings() const { return executing_purchase_settings_; }

    // Held while a purchase runs, so nothing else is tapped meanwhile.
    peaks::MouseLocker MouseLocker{LockerName};
    engine::Event<bool> OnInitializedListeners;
    engine::Event<> OnChangeListeners;

    // Transactions remembered in the saved game; the oldest confirmed ones go first.
    static constexpr size_t kRememberedTransactions = 64;

protected:
    virtual void ExecuteReally(const std::string& name, PurchaseCompletion callback) = 0;
    // Tells the store that a delivered purchase is kept.
    virtual void ConfirmDelivered(const std::string& transaction_id) { (void)transaction_id; }
    void ExecuteComplete(bool success, const Purchase* purchase);

private:
    // Whether a lost purchase of that transaction waits already.
    bool IsLost(const std::string& transaction_id) const;

    PurchasesDict settings_;
    bool initialized_ = false;
    const PurchaseSettings* executing_purchase_settings_ = nullptr;
    Completion executing_callback_;
    std::deque<Purchase> lost_purchases_;
    std::deque<std::string> taken_;
    struct AwaitedSaving {
        std::string transaction_id;
        // The version of the last saving gathered before it was taken, which does not hold it.
        int64_t last_version = 0;
    };
    std::vector<AwaitedSaving> awaiting_save_;
    int32_t purchases_made_ = 0;
    int64_t last_purchase_timestamp_ = 0;
};

// For builds without a store: ready at once, and every purchase succeeds without a record.
class PurchasesManagerDirect : public PurchasesManager {
public:
    void Init() override { InitComplete(true); }

protected:
    void ExecuteReally(const std::string& name, PurchaseCompletion callback) override;
};

} // namespace peaks
