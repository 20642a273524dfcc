#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/object.h"

namespace peaks {

class Purchase;

// Receives the attribution service's four answers for the whole run and writes each to the
// service's log; the game takes no decision from attribution data.
class AppsFlyerObject : public engine::Object {
public:
    static constexpr const char* ObjectName = "AppsFlyerObject";
    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);
};

// Forwards purchases, the early level milestones, level progress and the first payment to the
// attribution service. Reports made before Init are dropped, except the first payment.
class AppsFlyerStatistics {
public:
    AppsFlyerStatistics();
    ~AppsFlyerStatistics();

    void Init();
    void TrackRealPayment(const Purchase& purchase);
    void LevelWin(int32_t levelNumber, const std::string& levelName);
    void LevelLose(int32_t levelNumber);
    void TrackFirstPayment();

    bool IsActive = false;
    std::unique_ptr<AppsFlyerObject> Instance;
};

} // namespace peaks
