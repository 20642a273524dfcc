#pragma once

#include <cstdint>
#include <string>

namespace peaks {

// Forwards app activation, purchases and the early level milestones to the social app-events
// service.
class FacebookManager {
public:
    void ActivateApp();
    void TrackRealPayment(const std::string& itemName, float priceAmount, const std::string& priceCurrency);
    void TrackSoftPayment(const std::string& itemName, int32_t coins);
    void TrackWinLevel(int32_t levelNumber);
};

} // namespace peaks
