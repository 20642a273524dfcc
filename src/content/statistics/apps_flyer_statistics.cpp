/*
 * Reports purchases and level results to the attribution service and logs the service's answers.
 * Init has to come first: it sets the flag without which purchase and level result events are
 * dropped, creates the receiver of the answers and starts the service with the configured key. The
 * configuration must therefore be in place before Init runs.
 */
#include "content/statistics/apps_flyer_statistics.h"

#include "content/purchases/purchase.h"
#include "content/server/response_models.h"
#include "content/server/service_config.h"
#include "content/statistics/statistics_clock.h"
#include "engine/base/numbers.h"
#include "engine/services/analytics.h"

namespace peaks {

namespace {
// The levels whose completion is a milestone of its own.
constexpr int32_t kFirstMilestoneLevel = 1;
// Winning level 1 or 12 sends two events, af_level_achieved and Progress; winning level 5 sends
// Progress alone.
constexpr int32_t kSecondMilestoneLevel = 12;

engine::analytics::Attribution& Service() {
    return engine::analytics::Analytics::Attribution();
}
} // namespace

// The four handlers only write the answer to the service's log under their own name: the error
// "timeout" is logged as "onConversionDataFail timeout".
void AppsFlyerObject::onConversionDataSuccess(const std::string& data) {
    Service().Log("onConversionDataSuccess " + data);
}
void AppsFlyerObject::onConversionDataFail(const std::string& error) {
    Service().Log("onConversionDataFail " + error);
}
void AppsFlyerObject::onAppOpenAttribution(const std::string& data) {
    Service().Log("onAppOpenAttribution " + data);
}
void AppsFlyerObject::onAppOpenAttributionFailure(const std::string& error) {
    Service().Log("onAppOpenAttributionFailure " + error);
}

AppsFlyerStatistics::AppsFlyerStatistics() = default;
AppsFlyerStatistics::~AppsFlyerStatistics() = default;

// A repeated call keeps the existing receiver but initializes and starts the service again.
void AppsFlyerStatistics::Init() {
    IsActive = true;
    if (!Instance) Instance = std::make_unique<AppsFlyerObject>();
    // The receiver lives as long as this sink; answers after that are dropped with it.
    engine::Ref<AppsFlyerObject> receiver(Instance.get());
    // Wraps a handler in a callback that holds the reference instead of a bare pointer and tests
    // it at each call, since an answer can arrive after the receiver is gone.
    auto forward = [receiver](void (AppsFlyerObject::*method)(const std::string&)) {
        return [receiver, method](const std::string& text) {
            if (receiver) (receiver.Get()->*method)(text);
        };
    };
    engine::analytics::Attribution::Receiver callbacks{
        forward(&AppsFlyerObject::onConversionDataSuccess), forward(&AppsFlyerObject::onConversionDataFail),
        forward(&AppsFlyerObject::onAppOpenAttribution), forward(&AppsFlyerObject::onAppOpenAttributionFailure)};
    Service().Initialize(ServiceConfig::Current().AppsFlyerDevKey, "", std::move(callbacks));
    Service().Start();
}

// Event values are text, so the price is formatted first. Each call reports a quantity of one;
// several items need several calls.
void AppsFlyerStatistics::TrackRealPayment(const Purchase& purchase) {
    if (!IsActive) return;
    Service().LogEvent("af_purchase", {{"af_currency", purchase.Currency},
                                       {"af_revenue", engine::FormatShortest(purchase.Price)},
                                       {"af_quantity", "1"},
                                       {"SKU", purchase.Name},
                                       {"TRANSACTION_ID", purchase.TransactionId}});
}

void AppsFlyerStatistics::LevelWin(int32_t levelNumber, const std::string& levelName) {
    if (!IsActive) return;
    if (levelNumber == kFirstMilestoneLevel || levelNumber == kSecondMilestoneLevel) {
        Service().LogEvent("af_level_achieved", {{"af_level", levelName}});
    }
    // Sent for milestone levels as well. It carries the level's number, whereas the milestone
    // event carries its name.
    Service().LogEvent("Progress", {{"Level", std::to_string(levelNumber)}, {"Status", "win"}});
}

void AppsFlyerStatistics::LevelLose(int32_t levelNumber) {
    if (!IsActive) return;
    Service().LogEvent("Progress", {{"Level", std::to_string(levelNumber)}, {"Status", "lose"}});
}

void AppsFlyerStatistics::TrackFirstPayment() {
    Service().LogEvent("Unique_PU", {});
}

} // namespace peaks
