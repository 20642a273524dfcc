#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

// One product as the store knows it, and, while a purchase of it is delivered, that purchase.
struct StoreProduct {
    std::string id;       // the product's name in the game
    std::string store_id; // its id at the store
    bool enabled = true;
    std::string payout_type; // empty when the product pays out nothing the store knows
    bool available_to_purchase = true;
    // What the store shows for it; absent until the store has fetched its catalogue.
    bool has_metadata = false;
    double localized_price = 0;
    std::string localized_price_text;
    std::string iso_currency_code;
    // The purchase being delivered.
    bool has_receipt = false;
    std::string receipt;
    std::string transaction_id;
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class StorePurchaseFailure { UserCancelled, ProductUnavailable, PaymentDeclined, Unknown };
// Pending keeps a delivered purchase at the store, to be delivered again at the next start until
// the game confirms it; an answer from a listener that has gone is Pending too, so nothing paid is
// ever lost.
enum class StoreProcessing { Pending = 0, Complete = 1 };

// What the store tells the game; every call comes on the main thread.
struct StoreListener {
    Callback<void()> on_initialized;
    Callback<void(StoreInitFailure)> on_initialize_failed;
    Callback<StoreProcessing(const StoreProduct&)> process_purchase;
    Callback<void(const StoreProduct&, StorePurchaseFailure)> on_purchase_failed;
};

// The in-app purchase service: consumable products by name and store id, a purchase start, and
// processed and failed callbacks. A purchase the game has not acknowledged with Complete, or
// confirmed afterwards, stays with the store and is delivered again after Initialize, also after
// a restart.
class Store {
public:
    struct ProductDefinition {
        std::string id;
        std::string store_id;
    };

    virtual ~Store() = default;
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
    // Null when the store has no product of that name (or is not initialised).
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Finishes a purchase that the game answered with Pending, once it has kept what it granted.
    virtual void ConfirmPendingPurchase(const std::string& transaction_id) = 0;
    // Asks for the rest of the catalogue; one of the two callbacks follows.
    virtual void FetchAdditionalProducts(const std::vector<ProductDefinition>& products, Callback<void()> on_success,
                                         Callback<void(StoreInitFailure)> on_failure) = 0;

    // The store in use; by default a sandbox store keeping its purchases in the data folder.
    static Store& Current();
    // Replaces it and hands back the one replaced; null installs a fresh default.
    static std::unique_ptr<Store> Set(std::unique_ptr<Store> store);
};

// The store of this build: nothing is charged. Buying shows a Buy / Cancel sheet that says so;
// a bought purchase is written to the data folder before it is delivered and removed once the
// game completes or confirms it, so a purchase interrupted by a kill arrives after the restart.
// Each is delivered once a run; the same transaction listed twice in the file is one purchase.
class SandboxStore : public Store {
public:
    static constexpr const char* kFile = "sandbox_store.json";
    enum class Answer { Buy, Cancel };
    // Shows the sheet for a product and calls the answer once, when the player has chosen. The
    // engine draws nothing itself: the game hands in its own sheet at start-up. An answer that
    // comes after its store has gone is dropped.
    using SheetPresenter = std::function<void(const StoreProduct& product, std::function<void(Answer)> answer)>;
    static void SetSheetPresenter(SheetPresenter presenter);

    // An empty folder keeps undelivered purchases for this run only.
    explicit SandboxStore(std::string data_dir, Answer default_answer = Answer::Buy);

    void Initialize(std::vector<ProductDefinition> products, StoreListener listener) override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& transaction_id) override;
    void FetchAdditionalProducts(const std::vector<ProductDefinition>& products, Callback<void()> on_success,
                                 Callback<void(StoreInitFailure)> on_failure) override;

    // The answer when no sheet is shown (no presenter: tools, tests); a test can also answer per
    // purchase at once, which takes the place of the sheet.
    void SetAnswer(Answer answer) { default_answer_ = answer; }
    void SetSheetHook(std::function<Answer(const StoreProduct&)> hook) { sheet_hook_ = std::move(hook); }
    // While held, bought purchases are kept but not delivered (not even by Initialize), as when the
    // game is killed between the payment and its delivery; DeliverHeld hands over, in order, those
    // not yet delivered in this run.
    void SetHoldDeliveries(bool hold) { hold_deliveries_ = hold; }
    void DeliverHeld();
    // Purchases paid for and not yet completed by the game.
    size_t Undelivered() const { return pending_.size(); }

private:
    void OnSheetAnswer(const std::string& id, Answer answer);
    void Deliver(const StoreProduct& purchase);
    void LoadPending();
    void SavePending() const;
    bool IsPending(const std::string& transaction_id) const;
    std::string FilePath() const;

    std::string data_dir_;
    Answer default_answer_;
    std::function<Answer(const StoreProduct&)> sheet_hook_;
    bool hold_deliveries_ = false;
    bool initialized_ = false;
    StoreListener listener_;
    std::vector<StoreProduct> products_;
    std::vector<StoreProduct> pending_;
    // Transactions handed to the game in this run and left pending by it.
    std::vector<std::string> delivered_;
    uint64_t next_transaction_ = 1;
    // Tells a sheet's late answer whether this store still lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
