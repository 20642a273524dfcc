#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The outside analytics services that the game reports to, as interfaces: a detailed product
// analytics service, a service of predefined events, an attribution service, a social app-events
// service and the crash reporter's metadata. The defaults keep everything on this machine: each
// writes one JSON line per call into its own size-bounded file in the analytics folder. A build that ships to a store
// swaps in real clients.
namespace engine::analytics {

using Value = std::variant<int32_t, int64_t, double, std::string>;
using Params = std::vector<std::pair<std::string, Value>>;
using Amounts = std::vector<std::pair<std::string, int32_t>>;

// Custom events with typed parameters, the standard economy and progression events, and user
// properties.
class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;
    virtual void Initialize(const std::string& appId, const std::string& secret) = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void StartSession() = 0;
    virtual void CustomEvent(const std::string& name, const Params& params) = 0;
    virtual void Tutorial(int32_t step) = 0;
    virtual void RealPayment(const std::string& orderId, double price, const std::string& name,
                             const std::string& currency) = 0;
    virtual void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int32_t amount,
                               int32_t price, const std::string& currency) = 0;
    virtual void CurrencyAccrual(int32_t amount, const std::string& currencyName, bool purchased) = 0;
    virtual void LevelUp(int32_t level, const Amounts& balances) = 0;
    virtual void ProgressionStart(const std::string& name) = 0;
    virtual void ProgressionEnd(const std::string& name, bool success, int32_t duration, const Amounts& spent,
                                const Amounts& earned) = 0;
    virtual void SetUserProperty(const std::string& name, const Value& value) = 0;
    virtual void IncrementUserProperty(const std::string& name, double by) = 0;
};

// Only the service's predefined events ("login", "level_start" ...) and the user id.
class PredefinedEvents {
public:
    virtual ~PredefinedEvents() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
};

// Where installs came from. Its four answers arrive at the receiver given to Initialize.
class Attribution {
public:
    struct Receiver {
        std::function<void(const std::string&)> onConversionDataSuccess;
        std::function<void(const std::string&)> onConversionDataFail;
        std::function<void(const std::string&)> onAppOpenAttribution;
        std::function<void(const std::string&)> onAppOpenAttributionFailure;
    };
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual ~Attribution() = default;
    virtual void Initialize(const std::string& devKey, const std::string& appId, Receiver receiver) = 0;
    virtual void Start() = 0;
    virtual void LogEvent(const std::string& name, const Values& values) = 0;
    // The service's own log, where the receiver writes what it hears.
    virtual void Log(const std::string& text) = 0;
};

// App activation, purchases and named app events.
class SocialEvents {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual ~SocialEvents() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const Values& params) = 0;
    // A negative value means the event carries none.
    virtual void LogAppEvent(const std::string& name, double valueToSum, const Values& params) = 0;
};

// Key-value facts that the crash reporter attaches to a report.
class CrashMetadata {
public:
    virtual ~CrashMetadata() = default;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

// The services in use. Each starts as the local default; Set* replaces one (null puts the
// default back) and hands back the old one.
class Analytics {
public:
    static ProductAnalytics& Product();
    static engine::analytics::PredefinedEvents& Predefined();
    static engine::analytics::Attribution& Attribution();
    static engine::analytics::SocialEvents& Social();
    static engine::analytics::CrashMetadata& Crash();

    static std::unique_ptr<ProductAnalytics> SetProduct(std::unique_ptr<ProductAnalytics> service);
    static std::unique_ptr<engine::analytics::PredefinedEvents> SetPredefined(
        std::unique_ptr<engine::analytics::PredefinedEvents> service);
    static std::unique_ptr<engine::analytics::Attribution> SetAttribution(
        std::unique_ptr<engine::analytics::Attribution> service);
    static std::unique_ptr<engine::analytics::SocialEvents> SetSocial(
        std::unique_ptr<engine::analytics::SocialEvents> service);
    static std::unique_ptr<engine::analytics::CrashMetadata> SetCrash(
        std::unique_ptr<engine::analytics::CrashMetadata> service);
    static void ResetAll();

    // The folder of the local files. Unset, it is "analytics" in the data folder, and without a
    // data folder nothing is kept.
    static void SetFolder(std::string folder);
    static std::string Directory();
    static constexpr const char* kDefaultFolder = "analytics";
    // A local file moves to "NAME.old" (replacing the one before) once it would pass this size.
    static constexpr size_t kMaxFileBytes = size_t{256} * 1024;
};

// Appends one line to a local file of the analytics folder, keeping it within kMaxFileBytes.
void AppendLocal(std::string_view file, std::string_view line);

} // namespace engine::analytics
