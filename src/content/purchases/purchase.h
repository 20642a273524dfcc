#pragma once

#include <string>

namespace boost::json {
class object;
}
namespace engine {
struct StoreProduct;
}

namespace peaks {

// One purchase that the store delivered, as the game keeps it until it is granted.
class Purchase {
public:
    std::string Name;
    float Price = 0;
    std::string Currency;
    std::string Receipt;
    std::string TransactionId;
    std::string OrderId;

    void ReadStates(const engine::StoreProduct& product);
    // Null clears it.
    void ReadStates(const boost::json::object* dictionary);
    boost::json::object GetStates() const;
    void Clear();
};

} // namespace peaks
