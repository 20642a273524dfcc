/*
 * Answers price and reward questions about a sale pack and carries out its purchase or grant. The
 * queries read the objects kept in the pack's buying settings, while Buy builds its own from the
 * pack's JSON, so they can outlive the call.
 */
#include "economy/sale_buying.h"

#include "economy/buying_settings.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/sale_settings.h"

namespace peaks::sale_buying {

std::unique_ptr<BuyingSettings> Make(const BuyingSettingsJson& buying) {
    auto settings = std::make_unique<BuyingSettings>();
    settings->Init(buying);
    return settings;
}

const Price* GetPrice(const BuyingSettings& buying) {
    return buying.Price.get();
}

bool CanSpend(const SalePackSettings& pack) {
    const Price* price = pack.GetBuyingSettings().Price.get();
    // A pack without a price cannot be bought, which is not the same as free: IsFree wants a price
    // of type Free.
    return price && price->CanSpend();
}

bool IsFree(const SalePackSettings& pack) {
    const Price* price = pack.GetBuyingSettings().Price.get();
    return price && price->Type == PriceType::Free;
}

int32_t FirstRewardCount(const SalePackSettings& pack) {
    const Reward* reward = pack.GetBuyingSettings().Reward.get();
    return reward && reward->ItemsCount() > 0 ? reward->First().GetCount() : 0;
}

void Buy(const SalePackSettings& pack, const std::string& source,
         engine::Callback<void(bool, std::shared_ptr<Reward>)> on_complete) {
    std::shared_ptr<Price> price = Price::TryCreate(pack.Buying.Price);
    std::shared_ptr<Reward> reward = Reward::TryCreate(pack.Buying.Reward);
    if (!price) {
        // The completion runs before Buy returns, and the reward it gets has not been taken.
        on_complete(false, reward);
        return;
    }
    // The price stays alive until the store answers; the completion grants what was bought.
    price->Spend(Price::OnComplete::Free([price, reward, source, on_complete](bool success) {
        // Granted first, so the completion already sees the player with the goods.
        if (success && reward) reward->TakeWithStatisticsTrack(source);
        on_complete(success, reward);
    }));
}

std::shared_ptr<Reward> TakeReward(const SalePackSettings& pack, const std::string& source) {
    const Reward* kept = pack.GetBuyingSettings().Reward.get();
    if (!kept) return nullptr;
    // Takes a copy, since the kept reward is const and serves later calls. No price is spent.
    auto reward = std::make_shared<Reward>(*kept);
    reward->TakeWithStatisticsTrack(source);
    return reward;
}

} // namespace peaks::sale_buying
