/*
 * Plays the part of a shop without any payment: a purchase is answered by a hook, a sheet
 * presenter or a fixed default answer. An accepted purchase gets a transaction id and a receipt,
 * goes into pending_ and the file, and is then passed to the listener. It stays there until it is
 * confirmed, either at once when the listener reports it complete or later through
 * ConfirmPendingPurchase. The constructor loads what an earlier run left pending, and Initialize
 * delivers it once the listener is known, so Initialize has to come before any purchase.
 */
#include "engine/services/store.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// Returns the pointer itself by reference, so that Set can swap it and Current can fill it.
std::unique_ptr<Store>& Installed() {
    static std::unique_ptr<Store> store;
    return store;
}

// Shared by all sandbox stores, so it can be set before Current builds one and outlasts a store
// that is replaced.
SandboxStore::SheetPresenter& Presenter() {
    static SandboxStore::SheetPresenter presenter;
    return presenter;
}

// A missing key and a value that is no string both read as empty, which LoadPending uses to sort
// out unusable entries.
std::string Text(const json::object& obj, const char* key) {
    const auto* v = obj.if_contains(key);
    return v && v->is_string() ? std::string(v->get_string()) : std::string();
}

} // namespace

Store& Store::Current() {
    auto& store = Installed();
    if (!store) store = std::make_unique<SandboxStore>(files::DataRoot());
    return *store;
}

std::unique_ptr<Store> Store::Set(std::unique_ptr<Store> store) {
    // The old store goes to the caller. After Set(nullptr) the next Current builds a sandbox store
    // again.
    auto previous = std::move(Installed());
    Installed() = std::move(store);
    return previous;
}

void SandboxStore::SetSheetPresenter(SheetPresenter presenter) {
    Presenter() = std::move(presenter);
}

SandboxStore::SandboxStore(std::string data_dir, Answer default_answer)
    : data_dir_(std::move(data_dir)), default_answer_(default_answer) {
    LoadPending();
}

std::string SandboxStore::FilePath() const {
    return data_dir_.empty() ? std::string() : data_dir_ + "/" + kFile;
}

void SandboxStore::LoadPending() {
    const std::string path = FilePath();
    if (path.empty()) return;
    auto text = files::ReadText(path);
    if (!text) return;
    auto parsed = json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        log::Error("sandbox store: {} is damaged; its purchases are lost", path);
        return;
    }
    if (auto* next = parsed->get_object().if_contains("next"); next && next->is_int64()) {
        // Raised to at least 1 before the cast: a stored -5 would otherwise become a huge unsigned
        // number.
        next_transaction_ = static_cast<uint64_t>(std::max<int64_t>(1, next->get_int64()));
    }
    const auto* list = parsed->get_object().if_contains("pending");
    if (!list || !list->is_array()) return;
    for (const auto& item : list->get_array()) {
        if (!item.is_object()) continue;
        StoreProduct purchase;
        purchase.id = Text(item.get_object(), "id");
        purchase.store_id = Text(item.get_object(), "store_id");
        purchase.transaction_id = Text(item.get_object(), "transaction_id");
        purchase.receipt = Text(item.get_object(), "receipt");
        purchase.has_receipt = !purchase.receipt.empty();
        // Without a product id or a transaction id an entry cannot be matched or confirmed. A
        // transaction already in the list is skipped, so each is pending only once.
        if (purchase.id.empty() || purchase.transaction_id.empty() || IsPending(purchase.transaction_id)) continue;
        pending_.push_back(std::move(purchase));
    }
}

void SandboxStore::SavePending() const {
    const std::string path = FilePath();
    if (path.empty()) return;
    json::array list;
    for (const auto& purchase : pending_) {
        list.push_back(json::object{{"id", purchase.id},
                                    {"store_id", purchase.store_id},
                                    {"transaction_id", purchase.transaction_id},
                                    {"receipt", purchase.receipt}});
    }
    // The counter is saved with the list, so numbering goes on after a restart even when nothing
    // is pending.
    json::object file{{"next", static_cast<int64_t>(next_transaction_)}, {"pending", std::move(list)}};
    if (!files::WriteAtomic(path, json::Write(file))) {
        log::Error("sandbox store: cannot keep its purchases in {}", path);
    }
}

void SandboxStore::Initialize(std::vector<ProductDefinition> products, StoreListener listener) {
    listener_ = std::move(listener);
    products_.clear();
    for (auto& definition : products) {
        StoreProduct product;
        product.id = std::move(definition.id);
        product.store_id = std::move(definition.store_id);
        products_.push_back(std::move(product));
    }
    // Set before the callback, because FindProduct and Products give nothing until then and the
    // listener may ask for them from inside it.
    initialized_ = true;
    listener_.on_initialized();
    // What was paid for and never completed arrives now, as a real store redelivers it.
    if (!hold_deliveries_) DeliverHeld();
}

void SandboxStore::DeliverHeld() {
    // Walks a copy, since Deliver can confirm a purchase and so erase it from pending_ during the
    // loop.
    auto undelivered = pending_;
    for (const auto& purchase : undelivered) {
        // A transaction in delivered_ was already passed to the listener in this run and awaits
        // its confirmation, so it is not offered twice. The list is not saved, which is why a
        // restart delivers it again.
        if (std::find(delivered_.begin(), delivered_.end(), purchase.transaction_id) == delivered_.end()) {
            Deliver(purchase);
        }
    }
}

bool SandboxStore::IsPending(const std::string& transaction_id) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const StoreProduct& p) { return p.transaction_id == transaction_id; });
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transaction_id) {
    std::erase(delivered_, transaction_id);
    // Confirming an unknown or already confirmed transaction changes nothing in the file.
    if (!IsPending(transaction_id)) return;
    std::erase_if(pending_, [&](const StoreProduct& p) { return p.transaction_id == transaction_id; });
    SavePending();
}

const StoreProduct* SandboxStore::FindProduct(const std::string& id) const {
    if (!initialized_) return nullptr;
    auto found = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
    // Points into products_, so it holds only until Initialize rebuilds the list.
    return found == products_.end() ? nullptr : &*found;
}

std::vector<StoreProduct> SandboxStore::Products() const {
    return initialized_ ? products_ : std::vector<StoreProduct>{};
}

void SandboxStore::FetchAdditionalProducts(const std::vector<ProductDefinition>&, Callback<void()> on_success,
                                           Callback<void(StoreInitFailure)>) {
    // The sandbox has no catalogue beyond what the game gave it.
    on_success();
}

void SandboxStore::InitiatePurchase(const std::string& id) {
    const StoreProduct* product = FindProduct(id);
    if (!product) {
        StoreProduct unknown;
        unknown.id = id;
        listener_.on_purchase_failed(unknown, StorePurchaseFailure::ProductUnavailable);
        return;
    }
    // The hook comes first, then the presenter, then the default answer. The hook and the default
    // settle the purchase before this call returns, while a presenter may answer later.
    if (sheet_hook_) return OnSheetAnswer(id, sheet_hook_(*product));
    if (!Presenter()) return OnSheetAnswer(id, default_answer_);
    // The answer may arrive after this store is gone; the weak pointer then no longer locks and
    // the answer is dropped. The id is captured instead of the product pointer, which a new
    // Initialize would invalidate.
    std::weak_ptr<bool> alive = alive_;
    Presenter()(*product, [this, alive, id](Answer answer) {
        if (alive.lock()) OnSheetAnswer(id, answer);
    });
}

void SandboxStore::OnSheetAnswer(const std::string& id, Answer answer) {
    // Looked up again because the product list may have changed while the sheet was open.
    const StoreProduct* product = FindProduct(id);
    if (!product) return;
    if (answer == Answer::Cancel) {
        listener_.on_purchase_failed(*product, StorePurchaseFailure::UserCancelled);
        return;
    }
    StoreProduct purchase = *product;
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Gives for example "sandbox-1700000000000-3" and moves the counter to 4. The counter keeps
    // two purchases within the same millisecond apart, and SavePending below stores its new value.
    purchase.transaction_id = "sandbox-" + std::to_string(millis) + "-" + std::to_string(next_transaction_++);
    purchase.receipt = json::Write(
        json::object{{"Store", "Sandbox"}, {"TransactionID", purchase.transaction_id}, {"Payload", purchase.store_id}});
    purchase.has_receipt = true;
    // Kept before it is delivered: a kill from here on delivers it at the next start.
    pending_.push_back(purchase);
    SavePending();
    // While deliveries are held the purchase just stays in pending_ until DeliverHeld passes it
    // on.
    if (!hold_deliveries_) Deliver(purchase);
}

void SandboxStore::Deliver(const StoreProduct& purchase) {
    const StoreProcessing result = listener_.process_purchase(purchase);
    if (result != StoreProcessing::Complete) {
        // The listener has it but is not done: it stays pending and in the file until
        // ConfirmPendingPurchase is called with this id.
        delivered_.push_back(purchase.transaction_id);
        return;
    }
    // This erases the entry from pending_, so the purchase passed in must not be a reference into
    // that list; both callers pass a copy.
    ConfirmPendingPurchase(purchase.transaction_id);
}

} // namespace engine
