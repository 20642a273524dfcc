/*
 * Carries a purchase between the store's product, the game's memory and the saved state. GetStates
 * and the dictionary form of ReadStates share one set of keys, so a key changed in one must change
 * in the other.
 */
#include "content/purchases/purchase.h"

#include "core/dict_utils.h"
#include "engine/base/json.h"
#include "engine/services/store.h"

namespace peaks {

void Purchase::ReadStates(const engine::StoreProduct& product) {
    Name = product.id;
    // Without metadata the price is 0 and the currency empty, while the ids and the receipt are
    // still taken.
    Price = product.has_metadata ? static_cast<float>(product.localized_price) : 0.0f;
    Currency = product.has_metadata ? product.iso_currency_code : std::string();
    Receipt = product.receipt;
    TransactionId = product.transaction_id;
    OrderId = product.transaction_id;
}

void Purchase::ReadStates(const engine::json::object* dictionary) {
    if (!dictionary) {
        Clear();
        return;
    }
    Name = DictUtils::ReadString(*dictionary, "name", "");
    Price = DictUtils::ReadFloat(*dictionary, "price", 0);
    Currency = DictUtils::ReadString(*dictionary, "currency", "");
    // An empty id matches nothing in PurchasesManager::IsLost, so saved entries without one are
    // not treated as duplicates of each other.
    TransactionId = DictUtils::ReadString(*dictionary, "transaction_id", "");
    Receipt = DictUtils::ReadString(*dictionary, "receipt", "");
    OrderId = DictUtils::ReadString(*dictionary, "order_id", "");
}

engine::json::object Purchase::GetStates() const {
    engine::json::object states;
    states["name"] = Name;
    states["price"] = engine::json::FromFloat(Price);
    states["currency"] = Currency;
    states["transaction_id"] = TransactionId;
    states["receipt"] = Receipt;
    states["order_id"] = OrderId;
    return states;
}

void Purchase::Clear() {
    Name.clear();
    Price = 0;
    Receipt.clear();
    TransactionId.clear();
    Currency.clear();
}

} // namespace peaks
