/*
 * Parses the product list and keeps each product as a heap object of its own, found by name. The
 * whole text is parsed before the first entry is stored. Find and GetAll hand out pointers that
 * the dictionary still owns, and PurchasesManager holds one while a purchase runs.
 */
#include "content/purchases/purchase_settings.h"

#include <boost/describe.hpp>

#include <stdexcept>

#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "engine/base/json_reader.h"

namespace peaks {

// Boost.Describe exposes only the members listed here, so a field added to the struct must be
// added to its list as well.
BOOST_DESCRIBE_STRUCT(PurchaseJson, (), (Name, Price, ItemId, StoreId, Category, SubCategory))
BOOST_DESCRIBE_STRUCT(PurchaseJsonDict, (), (List))

void PurchaseSettings::Init(const PurchaseJson& json) {
    Name = json.Name;
    StoreId = json.StoreId;
    Price = json.Price;
    ItemId = json.ItemId;
    Category = json.Category;
    SubCategory = json.SubCategory;
}

void PurchaseSettings::TrackSuccessfulPurchase(const Purchase& purchase) const {
    Game::Statistics().TrackRealPayment(purchase, *this);
}

void PurchasesDict::Init(std::string_view json_text) {
    PurchaseJsonDict file;
    engine::json::Reader reader("purchases_android");
    if (!engine::json::ReadText(json_text, file, reader)) throw std::invalid_argument(reader.ErrorText());
    for (const auto& json : file.List) {
        // Names from an earlier Init count too, since nothing empties dict_: reading the same list
        // again raises at its first product.
        if (dict_.Contains(json.Name)) {
            throw std::invalid_argument("purchases_android: the product " + json.Name + " is listed twice");
        }
        auto settings = std::make_unique<PurchaseSettings>();
        settings->Init(json);
        dict_.Set(json.Name, std::move(settings));
    }
}

const PurchaseSettings* PurchasesDict::Find(const std::string& name) const {
    auto* found = dict_.Find(name);
    return found ? found->get() : nullptr;
}

std::vector<const PurchaseSettings*> PurchasesDict::GetAll() const {
    std::vector<const PurchaseSettings*> all;
    for (const auto& [name, settings] : dict_) all.push_back(settings.get());
    return all;
}

} // namespace peaks
