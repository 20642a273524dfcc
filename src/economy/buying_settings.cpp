/*
 * Builds the optional price and reward of a purchase from their parsed JSON.
 */
#include "economy/buying_settings.h"

#include "economy/price.h"
#include "economy/reward.h"

namespace peaks {

// These members are defaulted here because unique_ptr needs Price and Reward complete to delete
// them.
BuyingSettings::BuyingSettings() = default;
BuyingSettings::~BuyingSettings() = default;
BuyingSettings::BuyingSettings(BuyingSettings&&) noexcept = default;
BuyingSettings& BuyingSettings::operator=(BuyingSettings&&) noexcept = default;

void BuyingSettings::Init(const BuyingSettingsJson& json) {
    Price = Price::TryCreate(json.Price);
    Reward = Reward::TryCreate(json.Reward);
}

} // namespace peaks
