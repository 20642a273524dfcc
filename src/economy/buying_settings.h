#pragma once

#include <boost/describe/class.hpp>

#include <memory>

#include "economy/price_json.h"
#include "economy/reward_json.h"

namespace peaks {

class Price;
class Reward;

struct BuyingSettingsJson {
    PriceJson Price;
    RewardJson Reward;
};
BOOST_DESCRIBE_STRUCT(BuyingSettingsJson, (), (Price, Reward))

// What something buyable costs and what it gives: coin packs, the lives offer, boosters, shop
// slots, sale packs, the season-pass ticket. Either part may be absent.
class BuyingSettings {
public:
    BuyingSettings();
    ~BuyingSettings();
    BuyingSettings(BuyingSettings&&) noexcept;
    BuyingSettings& operator=(BuyingSettings&&) noexcept;

    void Init(const BuyingSettingsJson& json);

    std::unique_ptr<peaks::Price> Price;
    std::unique_ptr<peaks::Reward> Reward;
};

} // namespace peaks
