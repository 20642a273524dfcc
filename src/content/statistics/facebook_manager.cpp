/*
 * Reports app activation, payments and two level milestones to the social analytics service. The
 * methods keep no state and fetch the service on each call; only activation depends on whether the
 * service is initialized.
 */
#include "content/statistics/facebook_manager.h"

#include "content/statistics/stat_constants.h"
#include "engine/services/analytics.h"

namespace peaks {

namespace {
constexpr double kNoValue = -1;

engine::analytics::SocialEvents& Service() {
    return engine::analytics::Analytics::Social();
}
void Activate() {
    Service().ActivateApp();
}
} // namespace

void FacebookManager::ActivateApp() {
    if (Service().IsInitialized()) {
        Activate();
    } else {
        // Activation goes in as the callback, so that it follows initialization instead of being
        // logged before the service is ready.
        Service().Initialize(&Activate);
    }
}

void FacebookManager::TrackRealPayment(const std::string& itemName, float priceAmount,
                                       const std::string& priceCurrency) {
    Service().LogPurchase(WidenFloat(priceAmount), priceCurrency, {{"mygame_packagename", itemName}});
}

void FacebookManager::TrackSoftPayment(const std::string& itemName, int32_t coins) {
    Service().LogAppEvent("fb_mobile_spent_credits", coins, {{"mygame_purchased_item", itemName}});
}

void FacebookManager::TrackWinLevel(int32_t levelNumber) {
    // Only wins of levels 1 and 12 are reported; for another number, such as 5, nothing is sent.
    if (levelNumber == 1) {
        Service().LogAppEvent("level_one_achieved", kNoValue, {});
        Service().LogAppEvent("level_one_achieved_new", kNoValue, {});
    } else if (levelNumber == 12) {
        Service().LogAppEvent("fb_mobile_level_achieved", kNoValue, {{"fb_level", "12"}});
    }
}

} // namespace peaks
