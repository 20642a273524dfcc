/*
 * Translates game events into the predefined events of the analytics service. The Track methods
 * build a parameter list and pass it through the local Log helper, which fetches the service on
 * each call, so nothing is queued here. Init switches collection on and marks the sink active. The
 * Track methods don't consult IsActive themselves, so a caller that wants silence before Init has
 * to check the flag.
 */
#include "content/statistics/firebase_statistics.h"

#include "engine/base/numbers.h"
#include "engine/services/analytics.h"

namespace peaks {

namespace {
using engine::analytics::Params;

// The service's own event and parameter names.
constexpr const char* kEventLogin = "login";
constexpr const char* kEventAppOpen = "app_open";
constexpr const char* kEventLevelStart = "level_start";
constexpr const char* kEventLevelEnd = "level_end";
constexpr const char* kEventLevelUp = "level_up";
constexpr const char* kEventPurchase = "purchase";
constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
constexpr const char* kParamLevelName = "level_name";
constexpr const char* kParamSuccess = "success";
constexpr const char* kParamLevel = "level";
constexpr const char* kParamTransactionId = "transaction_id";
constexpr const char* kParamValue = "value";
constexpr const char* kParamItemName = "item_name";
constexpr const char* kParamItemCategory = "item_category";
constexpr const char* kParamVirtualCurrencyName = "virtual_currency_name";
// Prices travel in cents.
constexpr float kCentsPerUnit = 100;

// The empty default serves events that consist of a name alone, such as login and app_open.
void Log(const char* event, const Params& params = {}) {
    engine::analytics::Analytics::Predefined().LogEvent(event, params);
}
} // namespace

void FirebaseStatistics::Init() {
    IsActive = true;
    engine::analytics::Analytics::Predefined().SetCollectionEnabled(true);
}

void FirebaseStatistics::SetUserId(const std::string& uid) {
    engine::analytics::Analytics::Predefined().SetUserId(uid);
}

void FirebaseStatistics::TrackStartSession() {
    Log(kEventLogin);
}
void FirebaseStatistics::TrackAppOpen() {
    Log(kEventAppOpen);
}
void FirebaseStatistics::TrackStartLevel(int32_t levelNum) {
    // The braces widen the number to the 64-bit integer used for integer parameters here; they
    // would reject a narrowing conversion at compile time.
    Log(kEventLevelStart, {{kParamLevelName, int64_t{levelNum}}});
}
void FirebaseStatistics::TrackWinLevel(int32_t levelNum) {
    // Wins and losses share the level_end event and differ only in success, 1 here and 0 in
    // TrackLoseLevel, so a count of level_end alone covers both outcomes.
    Log(kEventLevelEnd, {{kParamLevelName, int64_t{levelNum}}, {kParamSuccess, int64_t{1}}});
}
void FirebaseStatistics::TrackLoseLevel(int32_t levelNum) {
    Log(kEventLevelEnd, {{kParamLevelName, int64_t{levelNum}}, {kParamSuccess, int64_t{0}}});
}
void FirebaseStatistics::TrackLevelUp(int32_t levelNum) {
    Log(kEventLevelUp, {{kParamLevel, int64_t{levelNum}}});
}

void FirebaseStatistics::TrackPurchase(const std::string& purchaseName, float inAppPrice,
                                       const std::string& transactionId) {
    // Whole cents: 4.99 gives 499, although 4.99f times 100 is 498.99997.
    const int32_t cents = engine::RoundToInt32(inAppPrice * kCentsPerUnit);
    // The value goes out as a double, 499.0 for a price of 4.99. A double holds every int32_t
    // exactly, so the cast loses nothing.
    Log(kEventPurchase, {{kParamTransactionId, transactionId},
                         {kParamValue, static_cast<double>(cents)},
                         {kParamItemName, purchaseName},
                         {kParamItemCategory, std::string(InAppPurchaseCategory)}});
}

// The price is a whole amount of the named currency and isn't multiplied by 100 as in
// TrackPurchase: spending 250 sends 250.
void FirebaseStatistics::TrackSpendInAppCurrency(const std::string& currencyName, const std::string& purchaseName,
                                                 int32_t price) {
    Log(kEventSpendVirtualCurrency,
        {{kParamItemName, purchaseName}, {kParamVirtualCurrencyName, currencyName}, {kParamValue, int64_t{price}}});
}

void FirebaseStatistics::TrackEarnInAppCurrency(const std::string& currencyName, int32_t price) {
    Log(kEventEarnVirtualCurrency, {{kParamVirtualCurrencyName, currencyName}, {kParamValue, int64_t{price}}});
}

} // namespace peaks
