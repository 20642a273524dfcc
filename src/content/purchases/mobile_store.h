#pragma once

#include <string>

#include "content/purchases/purchases_manager.h"
#include "engine/base/event.h"
#include "engine/base/object.h"

namespace engine {
class Store;
struct StoreProduct;
enum class StoreInitFailure;
enum class StorePurchaseFailure;
enum class StoreProcessing;
} // namespace engine

namespace peaks {

// The listener of the store service for PurchasesManagerMobile: it registers the products,
// starts purchases and receives what the store reports. Every delivered purchase is logged to the
// game server; it goes to the waiting buyer only when it is the product asked for, and is kept as
// a lost purchase otherwise.
class MobileStore : public engine::Object {
public:
    static constexpr const char* StoreType = "GooglePlay";

    explicit MobileStore(PurchasesManager& owner);

    void Init(const PurchasesDict& purchases);
    const engine::StoreProduct* FindProduct(const std::string& name) const;
    void ShowPayment(const std::string& name, PurchasesManager::PurchaseCompletion callback);
    void InitComplete(bool success);
    // Finishes a delivered purchase that was left pending.
    void Confirm(const std::string& transaction_id);

    // The store's callbacks.
    void OnInitialized();
    void OnInitializeFailed(engine::StoreInitFailure reason);
    engine::StoreProcessing ProcessPurchase(const engine::StoreProduct& product);
    void OnPurchaseFailed(const engine::StoreProduct& product, engine::StorePurchaseFailure reason);
    void OnTransactionsRestored(bool success);

    bool Initializing() const { return initializing_; }
    bool Initialized() const { return initialized_; }
    const std::string& LastPurchase() const { return last_purchase_; }

    engine::Event<bool> OnInitializedCompleteListeners;

private:
    void Fetch();
    void OnFetchSuccess();
    void OnFetchFailed(engine::StoreInitFailure reason);

    PurchasesManager& owner_;
    engine::Store* controller_ = nullptr;
    std::string last_purchase_;
    bool initializing_ = false;
    bool initialized_ = false;
    PurchasesManager::PurchaseCompletion on_purchase_complete_;
};

// The registry's purchases manager: sells through the store service.
class PurchasesManagerMobile : public PurchasesManager {
public:
    PurchasesManagerMobile();
    ~PurchasesManagerMobile() override;

    void Init() override;
    std::string GetPriceText(const std::string& name) const override;
    std::string GetCurrencyCode(const std::string& name) const override;
    double GetPrice(const std::string& name) const override;
    MobileStore& Store() { return *store_; }

protected:
    void ExecuteReally(const std::string& name, PurchaseCompletion callback) override;
    void ConfirmDelivered(const std::string& transaction_id) override;

private:
    void OnStoreInitialized(bool success);

    std::unique_ptr<MobileStore> store_;
};

} // namespace peaks
