#pragma once

#include <cstdint>
#include <string>

namespace peaks {

// Forwards a few reports to the predefined-events analytics service: logins, level start and
// end, level-ups and the economy's purchase, spend and earn events.
class FirebaseStatistics {
public:
    static constexpr const char* InAppPurchaseCategory = "InApp";

    void Init();
    void SetUserId(const std::string& uid);
    void TrackStartSession();
    void TrackAppOpen();
    void TrackStartLevel(int32_t levelNum);
    void TrackWinLevel(int32_t levelNum);
    void TrackLoseLevel(int32_t levelNum);
    void TrackLevelUp(int32_t levelNum);
    void TrackPurchase(const std::string& purchaseName, float inAppPrice, const std::string& transactionId);
    void TrackSpendInAppCurrency(const std::string& currencyName, const std::string& purchaseName, int32_t price);
    void TrackEarnInAppCurrency(const std::string& currencyName, int32_t price);

    bool IsActive = false;
};

} // namespace peaks
