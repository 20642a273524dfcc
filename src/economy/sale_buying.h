#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/json.h"

namespace peaks {

class BuyingSettings;
struct BuyingSettingsJson;
class Price;
class Reward;
class SalePackSettings;

// How the sales build, price and pay out their packs, through the economy's buying settings,
// prices and rewards.
namespace sale_buying {

std::unique_ptr<BuyingSettings> Make(const BuyingSettingsJson& buying);
const Price* GetPrice(const BuyingSettings& buying);
bool CanSpend(const SalePackSettings& pack);
bool IsFree(const SalePackSettings& pack);
// The count of the first item of the pack's reward; 0 without one.
int32_t FirstRewardCount(const SalePackSettings& pack);
// Spends a new price of the pack; on success takes a new reward with the source. The completion
// always runs once, with the reward it made.
void Buy(const SalePackSettings& pack, const std::string& source,
         engine::Callback<void(bool, std::shared_ptr<Reward>)> on_complete);
// Grants the pack's kept reward with the source.
std::shared_ptr<Reward> TakeReward(const SalePackSettings& pack, const std::string& source);

} // namespace sale_buying
} // namespace peaks
