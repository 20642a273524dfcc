/*
 * Connects the purchases manager to the platform store: product setup, payment, delivery and
 * prices. PurchasesManagerMobile::Init starts MobileStore, whose initialisation answer passes
 * through InitComplete back to the manager; a successful one sets controller_, which payments,
 * confirmations and price lookups need. A payment leaves one buyer callback waiting until
 * ProcessPurchase or OnPurchaseFailed takes it. A purchase that was taken and has a transaction id
 * stays pending in the store until the saving that holds it is on disk, so a crash in between
 * brings it back.
 */
#include "content/purchases/mobile_store.h"

#include <algorithm>
#include <cctype>

#include "content/server/game_server_commands.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/state/game_state_saver.h"
#include "core/version.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/services/store.h"

namespace peaks {

namespace {

const char* ReasonText(engine::StoreInitFailure reason) {
    switch (reason) {
        case engine::StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case engine::StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
        case engine::StoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

} // namespace

MobileStore::MobileStore(PurchasesManager& owner) : owner_(owner) {}

void MobileStore::Init(const PurchasesDict& purchases) {
    initializing_ = true;
    initialized_ = false;
    engine::log::Info("MobileStore.Init Start add product");
    std::vector<engine::Store::ProductDefinition> products;
    for (const PurchaseSettings* settings : purchases.GetAll()) {
        engine::log::Info("MobileStore.Init Id: {}, storeId: {}", settings->Name, settings->StoreId);
        // The settings name serves as the product id inside the game, and StoreId is the store's
        // own; FindProduct and the comparison in ProcessPurchase both go by the name.
        products.push_back({settings->Name, settings->StoreId});
    }
    engine::log::Info("MobileStore.Init start store initialisation for {}", StoreType);
    engine::StoreListener listener;
    listener.on_initialized = {this, &MobileStore::OnInitialized};
    listener.on_initialize_failed = {this, &MobileStore::OnInitializeFailed};
    listener.process_purchase = {this, &MobileStore::ProcessPurchase};
    listener.on_purchase_failed = {this, &MobileStore::OnPurchaseFailed};
    engine::Store::Current().Initialize(std::move(products), std::move(listener));
}

void MobileStore::OnInitialized() {
    engine::log::Info("MobileStore.OnInitialized");
    // Only the first successful initialisation fetches the products; a later one finds the
    // controller set and completes straight away.
    const bool had_controller = controller_ != nullptr;
    controller_ = &engine::Store::Current();
    if (had_controller) {
        InitComplete(true);
    } else {
        Fetch();
    }
}

void MobileStore::Fetch() {
    engine::log::Info("MobileStore.Fetch");
    std::vector<engine::Store::ProductDefinition> definitions;
    for (const auto& product : controller_->Products()) {
        engine::log::Info("MobileStore.Fetch. Product id: {}. Product storeId: {}", product.id, product.store_id);
        definitions.push_back({product.id, product.store_id});
    }
    controller_->FetchAdditionalProducts(definitions, {this, &MobileStore::OnFetchSuccess},
                                         {this, &MobileStore::OnFetchFailed});
}

void MobileStore::OnFetchSuccess() {
    engine::log::Info("MobileStore.OnFetchSuccess");
    InitComplete(true);
}

void MobileStore::OnFetchFailed(engine::StoreInitFailure reason) {
    engine::log::Error("Store.OnFetchFailed: {}", ReasonText(reason));
    // The store itself is initialised by now, so a failed fetch still counts as success; products
    // without metadata take their prices from the base manager.
    InitComplete(true);
}

void MobileStore::OnInitializeFailed(engine::StoreInitFailure reason) {
    engine::log::Error("Billing failed to initialize! {}", ReasonText(reason));
    const char* interface_name = "StoreError1";
    switch (reason) {
        case engine::StoreInitFailure::PurchasingUnavailable:
            interface_name = "StoreError2";
            engine::log::Error("Billing disabled! Ask the user if billing is disabled in device settings.");
            break;
        case engine::StoreInitFailure::NoProductsAvailable:
            interface_name = "StoreError3";
            engine::log::Error(
                "No products available for purchase! Developer configuration error; check product metadata.");
            break;
        case engine::StoreInitFailure::AppNotKnown:
            engine::log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
    Game::Statistics().TrackInterfacesEvent(interface_name, StatEventInterfaces::Open);
    InitComplete(false);
}

void MobileStore::InitComplete(bool success) {
    engine::log::Info("MobileStore.InitComplete. Success: {}", success);
    // Both flags are settled before the listeners run, so a listener that calls Init again isn't
    // turned away as still initialising.
    initializing_ = false;
    initialized_ = success;
    OnInitializedCompleteListeners.Invoke(success);
}

void MobileStore::Confirm(const std::string& transaction_id) {
    if (controller_) controller_->ConfirmPendingPurchase(transaction_id);
}

const engine::StoreProduct* MobileStore::FindProduct(const std::string& name) const {
    return controller_ ? controller_->FindProduct(name) : nullptr;
}

void MobileStore::ShowPayment(const std::string& name, PurchasesManager::PurchaseCompletion callback) {
    if (!controller_) {
        engine::log::Error("PurchaseMobileStore: Controller is not initialized yet");
        callback(false, nullptr);
        return;
    }
    if (!FindProduct(name)) {
        engine::log::Error("PurchaseMobileStore: Cant find product:{}", name);
        callback(false, nullptr);
        return;
    }
    // Name and callback are stored before the purchase starts, so ProcessPurchase can match the
    // delivery even if it comes inside InitiatePurchase.
    last_purchase_ = name;
    on_purchase_complete_ = std::move(callback);
    controller_->InitiatePurchase(name);
}

// Called by the store for a delivery, asked for or not. Complete lets the store finish the
// transaction; Pending keeps it open until Confirm is called with its id.
engine::StoreProcessing MobileStore::ProcessPurchase(const engine::StoreProduct& product) {
    engine::json::object record;
    record["receipt"] = product.receipt;
    record["hasReceipt"] = product.has_receipt;
    record["transactionID"] = product.transaction_id;
    record["availableToPurchase"] = product.available_to_purchase;
    record["storeSpecificId"] = product.store_id;
    record["definitionId"] = product.id;
    record["definitionEnabled"] = product.enabled;
    record["payoutTypeString"] = product.payout_type.empty() ? "none" : product.payout_type;
    record["askedPurchase"] = last_purchase_;
    record["appVersion"] = VersionText();
    GameServerPayment::Log(record);

    Purchase purchase;
    purchase.ReadStates(product);
    const std::string& transaction_id = purchase.TransactionId;
    // A purchase whose grant the saved game already holds comes again when the game died before
    // it told the store: it is finished, not paid out twice.
    if (!transaction_id.empty() && owner_.Taken(transaction_id)) {
        // While the saving is still awaited a repeat stays pending too; completing it now would
        // lose the grant if the game died before the save.
        return owner_.AwaitingSave(transaction_id) ? engine::StoreProcessing::Pending
                                                   : engine::StoreProcessing::Complete;
    }
    // Only the product asked for goes to the waiting buyer; an older purchase that the store
    // delivers meanwhile is kept as lost, not paid out in its place.
    if (on_purchase_complete_ && product.id == last_purchase_) {
        // Noted before the callback runs, so a saving made inside it already finds the id among
        // those taken.
        owner_.NoteTaken(transaction_id);
        // Moved out and cleared first, so the callback may start the next payment at once. It gets
        // a pointer to a local purchase and must not keep it.
        auto callback = std::move(on_purchase_complete_);
        on_purchase_complete_ = nullptr;
        callback(true, &purchase);
    } else if (owner_.TryAddLostPurchase(purchase)) {
        // With gems_2 asked for, a late delivery of gems_1 ends here once it is kept as lost, and
        // the gems_2 buyer goes on waiting.
        owner_.NoteTaken(transaction_id);
    } else {
        return engine::StoreProcessing::Complete;
    }
    // Finished once the saving that holds it is on disk (PurchasesManager::OnSavingKept).
    return transaction_id.empty() ? engine::StoreProcessing::Complete : engine::StoreProcessing::Pending;
}

void MobileStore::OnPurchaseFailed(const engine::StoreProduct&, engine::StorePurchaseFailure) {
    // A failure with no buyer waiting is ignored; otherwise the buyer is released as in
    // ProcessPurchase, so a second report finds no callback.
    if (!on_purchase_complete_) return;
    auto callback = std::move(on_purchase_complete_);
    on_purchase_complete_ = nullptr;
    callback(false, nullptr);
}

void MobileStore::OnTransactionsRestored(bool) {
    engine::log::Error("Transactions restored.");
}

// ---- PurchasesManagerMobile ----

PurchasesManagerMobile::PurchasesManagerMobile() : store_(std::make_unique<MobileStore>(*this)) {}
PurchasesManagerMobile::~PurchasesManagerMobile() = default;

void PurchasesManagerMobile::Init() {
    // The running initialisation will still report through InitComplete, so a repeated call adds
    // nothing.
    if (store_->Initializing()) return;
    auto& saved = Game::Saver().OnSavedLocally;
    // Removing first keeps a single subscription however often Init runs; both calls must name the
    // same target, hence the same cast.
    saved.Remove(static_cast<PurchasesManager*>(this), &PurchasesManager::OnSavingKept);
    saved.Add(static_cast<PurchasesManager*>(this), &PurchasesManager::OnSavingKept);
    // Added before the store starts, since the answer may come inside Init, and removed on that
    // answer, so the next Init adds it afresh.
    store_->OnInitializedCompleteListeners.Add(this, &PurchasesManagerMobile::OnStoreInitialized);
    store_->Init(Settings());
}

void PurchasesManagerMobile::OnStoreInitialized(bool success) {
    store_->OnInitializedCompleteListeners.Remove(this, &PurchasesManagerMobile::OnStoreInitialized);
    InitComplete(success);
}

void PurchasesManagerMobile::ConfirmDelivered(const std::string& transaction_id) {
    store_->Confirm(transaction_id);
}

void PurchasesManagerMobile::ExecuteReally(const std::string& name, PurchaseCompletion callback) {
    store_->ShowPayment(name, std::move(callback));
}

std::string PurchasesManagerMobile::GetPriceText(const std::string& name) const {
    const auto* product = store_->FindProduct(name);
    if (!product || !product->has_metadata) return PurchasesManager::GetPriceText(name);
    std::string text = product->localized_price_text;
    // The lambda takes unsigned char because tolower is undefined for most negative values, which
    // the bytes of a UTF-8 currency sign can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string PurchasesManagerMobile::GetCurrencyCode(const std::string& name) const {
    const auto* product = store_->FindProduct(name);
    return product && product->has_metadata ? product->iso_currency_code : PurchasesManager::GetCurrencyCode(name);
}

double PurchasesManagerMobile::GetPrice(const std::string& name) const {
    const auto* product = store_->FindProduct(name);
    // Uses the same metadata test as GetCurrencyCode, so amount and currency come from the same
    // side, store or base class.
    return product && product->has_metadata ? product->localized_price : PurchasesManager::GetPrice(name);
}

} // namespace peaks
