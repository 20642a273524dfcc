#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace peaks {

class Purchase;

// One product of "purchases_android", as the file writes it.
struct PurchaseJson {
    std::string Name;
    float Price = 0;
    int ItemId = 0;
    std::string StoreId;
    std::string Category;
    std::string SubCategory;
};

struct PurchaseJsonDict {
    std::vector<PurchaseJson> List;
};

// A real-money product: its name in the game (also its id at the store service), the id in the
// app store, its price in dollars and how statistics file it.
class PurchaseSettings {
public:
    std::string Name;
    std::string StoreId;
    float Price = 0;
    int ItemId = 0;
    std::string Category;
    std::string SubCategory;

    void Init(const PurchaseJson& json);
    void TrackSuccessfulPurchase(const Purchase& purchase) const;
};

// The products by name, in file order.
class PurchasesDict {
public:
    // Raises std::invalid_argument for text that is not a product list or that names a product
    // twice; the products read before the fault stay.
    void Init(std::string_view json_text);
    bool Contains(const std::string& name) const { return dict_.Contains(name); }
    const PurchaseSettings* Find(const std::string& name) const;
    std::vector<const PurchaseSettings*> GetAll() const;

private:
    engine::OrderedMap<std::string, std::unique_ptr<PurchaseSettings>> dict_;
};

} // namespace peaks
