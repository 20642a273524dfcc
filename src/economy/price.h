#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include "engine/base/callback.h"

#include "economy/currency_type.h"
#include "economy/price_json.h"

namespace peaks {

enum class PriceType : int32_t { Cash = 0, Coins = 1, Gems = 2, Currency = 3, Free = 4 };
BOOST_DESCRIBE_ENUM(PriceType, Cash, Coins, Gems, Currency, Free)

// What something costs. Buying always goes: show GetBtnText, ask CanSpend, then Spend(on_complete)
// and grant in the completion. Every kind but cash completes before Spend returns; a cash price
// completes when the store purchase ends.
class Price {
public:
    using OnComplete = engine::Callback<void(bool)>;
    virtual ~Price() = default;

    PriceType Type = PriceType::Free;
    int32_t Count = 0;

    // Null without a record or with an empty type; an unknown type name raises.
    static std::unique_ptr<Price> TryCreate(const PriceJson* json);
    static std::unique_ptr<Price> TryCreate(const PriceJson& json) { return TryCreate(&json); }

    virtual void Init(PriceType type, const PriceJson& json);
    virtual bool CanSpend() const = 0;
    virtual void Spend() = 0;
    virtual void Spend(const OnComplete& on_complete);
    virtual std::string GetBtnText() const;
};

// Makes an empty price of each kind; a number outside the enumeration raises
// "PriceFactory cant create Price. Unknown type N".
struct PriceFactory {
    static std::unique_ptr<Price> Create(PriceType type);
};

class PriceCash : public Price {
public:
    std::string Name;
    void Init(PriceType type, const PriceJson& json) override;
    bool CanSpend() const override;
    // A programming error: logged, then the purchase runs without a completion.
    void Spend() override;
    void Spend(const OnComplete& on_complete) override;
    std::string GetBtnText() const override;
    std::string GetCurrencyCode() const;
    double GetPrice() const;
};

class PriceCoins : public Price {
public:
    bool CanSpend() const override;
    void Spend() override;
    std::string GetBtnText() const override;
};

class PriceGems : public Price {
public:
    bool CanSpend() const override;
    void Spend() override;
    std::string GetBtnText() const override;
};

class PriceCurrency : public Price {
public:
    peaks::CurrencyType CurrencyType = peaks::CurrencyType::None;
    void Init(PriceType type, const PriceJson& json) override;
    bool CanSpend() const override;
    void Spend() override;
    std::string GetBtnText() const override;
    void ChangeCount(int32_t count) { Count = count; }
};

class PriceFree : public Price {
public:
    bool CanSpend() const override { return true; }
    void Spend() override {}
    std::string GetBtnText() const override;
    std::string GetCurrencyCode() const { return "USD"; }
};

} // namespace peaks
