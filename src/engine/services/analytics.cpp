/*
 * Holds the analytics services in use and supplies a local default for each one. A call reaches a
 * service through an Analytics accessor; the local versions turn the arguments into a JSON object,
 * Record adds the name of the call, and AppendLocal puts the result as one line at the end of that
 * service's file. Crash metadata goes another way: it keeps its values in memory and writes them
 * out as a whole. The services and the folder share one static Installed, whose pointers are never
 * left null by the code here. A reference from an accessor lasts only as long as the service
 * behind it, so fetch it again after a replacement or ResetAll.
 */
#include "engine/services/analytics.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include <boost/json/string.hpp>

#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"
#include "engine/base/json.h"

namespace engine::analytics {

namespace {

// Picks the JSON type from the alternative the variant holds. The last branch takes both integer
// widths and widens them to int64_t, so an int32_t 7 and an int64_t 7 are written alike. A new
// alternative in Value would also land there and be cast to an integer unless it gets its own
// branch.
json::value ToJson(const Value& value) {
    return std::visit(
        [](const auto& v) -> json::value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return json::value(boost::json::string(v));
            } else if constexpr (std::is_same_v<T, double>) {
                return json::value(v);
            } else {
                return json::value(static_cast<int64_t>(v));
            }
        },
        value);
}

json::object ToJson(const Params& params) {
    json::object out;
    // Assigning by key means that a repeated name keeps its last value: {"a", 1}, {"a", 2} gives
    // {"a": 2}.
    for (const auto& [key, value] : params) out[key] = ToJson(value);
    return out;
}

// A template because the pairs carry int32_t in Amounts and strings in the Values lists; both
// convert to JSON directly, without the variant visit that Params needs. A repeated key keeps its
// last value here too.
template <class Pairs>
json::object PairsToJson(const Pairs& pairs) {
    json::object out;
    for (const auto& [key, value] : pairs) out[key] = value;
    return out;
}

// Takes the fields by value so that their contents can be moved into the line. The key "call" is
// reserved: a field with that name would overwrite the name of the call.
void Record(std::string_view file, std::string_view call, json::object fields) {
    json::object line;
    line["call"] = boost::json::string(call);
    for (auto& field : fields) line[field.key()] = std::move(field.value());
    AppendLocal(file, json::Write(line));
}

class LocalProduct : public ProductAnalytics {
public:
    static constexpr const char* kFile = "product_analytics.jsonl";
    // The arguments are left unnamed and dropped, so the line shows only that the call was made,
    // without the app id or the secret.
    void Initialize(const std::string&, const std::string&) override { Record(kFile, "Initialize", {}); }
    void SetLogEnabled(bool) override {}
    void StartSession() override { Record(kFile, "StartSession", {}); }
    void CustomEvent(const std::string& name, const Params& params) override {
        Record(kFile, "CustomEvent", {{"name", name}, {"params", ToJson(params)}});
    }
    void Tutorial(int32_t step) override { Record(kFile, "Tutorial", {{"step", step}}); }
    void RealPayment(const std::string& orderId, double price, const std::string& name,
                     const std::string& currency) override {
        Record(kFile, "RealPayment", {{"order_id", orderId}, {"price", price}, {"name", name}, {"currency", currency}});
    }
    void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int32_t amount, int32_t price,
                       const std::string& currency) override {
        Record(
            kFile, "InAppPurchase",
            {{"id", purchaseId}, {"type", purchaseType}, {"amount", amount}, {"price", price}, {"currency", currency}});
    }
    void CurrencyAccrual(int32_t amount, const std::string& currencyName, bool purchased) override {
        Record(kFile, "CurrencyAccrual", {{"amount", amount}, {"currency", currencyName}, {"purchased", purchased}});
    }
    void LevelUp(int32_t level, const Amounts& balances) override {
        Record(kFile, "LevelUp", {{"level", level}, {"balances", PairsToJson(balances)}});
    }
    void ProgressionStart(const std::string& name) override { Record(kFile, "ProgressionStart", {{"name", name}}); }
    void ProgressionEnd(const std::string& name, bool success, int32_t duration, const Amounts& spent,
                        const Amounts& earned) override {
        Record(kFile, "ProgressionEnd",
               {{"name", name},
                {"success", success},
                {"duration", duration},
                {"spent", PairsToJson(spent)},
                {"earned", PairsToJson(earned)}});
    }
    void SetUserProperty(const std::string& name, const Value& value) override {
        Record(kFile, "SetUserProperty", {{"name", name}, {"value", ToJson(value)}});
    }
    void IncrementUserProperty(const std::string& name, double by) override {
        Record(kFile, "IncrementUserProperty", {{"name", name}, {"by", by}});
    }
};

class LocalPredefined : public PredefinedEvents {
public:
    static constexpr const char* kFile = "predefined_events.jsonl";
    void SetCollectionEnabled(bool enabled) override { Record(kFile, "SetCollectionEnabled", {{"enabled", enabled}}); }
    void SetUserId(const std::string& id) override { Record(kFile, "SetUserId", {{"id", id}}); }
    void LogEvent(const std::string& name, const Params& params) override {
        Record(kFile, "LogEvent", {{"name", name}, {"params", ToJson(params)}});
    }
};

// Nothing answers on this machine, so the receiver never hears anything.
class LocalAttribution : public engine::analytics::Attribution {
public:
    static constexpr const char* kFile = "attribution.jsonl";
    void Initialize(const std::string&, const std::string&, Receiver) override { Record(kFile, "Initialize", {}); }
    void Start() override { Record(kFile, "Start", {}); }
    void LogEvent(const std::string& name, const Values& values) override {
        Record(kFile, "LogEvent", {{"name", name}, {"values", PairsToJson(values)}});
    }
    void Log(const std::string& text) override { Record(kFile, "Log", {{"text", text}}); }
};

class LocalSocial : public engine::analytics::SocialEvents {
public:
    static constexpr const char* kFile = "social_events.jsonl";
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> onInitialized) override {
        // Set before the callback runs, so a callback that asks IsInitialized gets true. The
        // callback runs inside this call, before Initialize returns.
        initialized_ = true;
        Record(kFile, "Initialize", {});
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { Record(kFile, "ActivateApp", {}); }
    void LogPurchase(double amount, const std::string& currency, const Values& params) override {
        Record(kFile, "LogPurchase", {{"amount", amount}, {"currency", currency}, {"params", PairsToJson(params)}});
    }
    void LogAppEvent(const std::string& name, double valueToSum, const Values& params) override {
        json::object fields{{"name", name}, {"params", PairsToJson(params)}};
        // Zero is a real value and is kept: 0 writes "value_to_sum", while -1 leaves the key out.
        if (valueToSum >= 0) fields["value_to_sum"] = valueToSum;
        Record(kFile, "LogAppEvent", std::move(fields));
    }

private:
    bool initialized_ = false;
};

// The whole set of facts is rewritten on each change; it is a handful of short values.
class LocalCrash : public engine::analytics::CrashMetadata {
public:
    static constexpr const char* kFile = "crash_metadata.json";
    void Set(const std::string& key, const std::string& value) override {
        // Stored before the folder is looked up, so a fact set while there is no folder is not
        // lost: it goes out with the next Set that finds one.
        values_[key] = value;
        const std::string directory = Analytics::Directory();
        if (directory.empty()) return;
        json::object out;
        for (const auto& [k, v] : values_) out[k] = v;
        files::WriteLater(directory + "/" + kFile, json::Write(out));
    }

private:
    std::map<std::string, std::string> values_;
};

// The member initializers build the full set of local defaults, so a fresh Installed is also what
// ResetAll needs.
struct Installed {
    std::unique_ptr<ProductAnalytics> product = std::make_unique<LocalProduct>();
    std::unique_ptr<PredefinedEvents> predefined = std::make_unique<LocalPredefined>();
    std::unique_ptr<engine::analytics::Attribution> attribution = std::make_unique<LocalAttribution>();
    std::unique_ptr<engine::analytics::SocialEvents> social = std::make_unique<LocalSocial>();
    std::unique_ptr<engine::analytics::CrashMetadata> crash = std::make_unique<LocalCrash>();
    std::string folder;
};

// Built on first use, so a call from another file's static initializer still finds the services in
// place.
Installed& State() {
    static Installed installed;
    return installed;
}

// Null is turned into a new Default before the exchange, which keeps the slot filled and lets the
// accessors dereference it unchecked. After the exchange the parameter holds the previous service,
// and returning it passes ownership to the caller.
template <class T, class Default>
std::unique_ptr<T> Swap(std::unique_ptr<T>& slot, std::unique_ptr<T> service) {
    if (!service) service = std::make_unique<Default>();
    std::swap(slot, service);
    return service;
}

} // namespace

ProductAnalytics& Analytics::Product() {
    return *State().product;
}
PredefinedEvents& Analytics::Predefined() {
    return *State().predefined;
}
engine::analytics::Attribution& Analytics::Attribution() {
    return *State().attribution;
}
engine::analytics::SocialEvents& Analytics::Social() {
    return *State().social;
}
engine::analytics::CrashMetadata& Analytics::Crash() {
    return *State().crash;
}

std::unique_ptr<ProductAnalytics> Analytics::SetProduct(std::unique_ptr<ProductAnalytics> service) {
    return Swap<ProductAnalytics, LocalProduct>(State().product, std::move(service));
}
std::unique_ptr<PredefinedEvents> Analytics::SetPredefined(std::unique_ptr<PredefinedEvents> service) {
    return Swap<PredefinedEvents, LocalPredefined>(State().predefined, std::move(service));
}
std::unique_ptr<engine::analytics::Attribution> Analytics::SetAttribution(
    std::unique_ptr<engine::analytics::Attribution> service) {
    // Within a member of Analytics, plain Attribution finds the accessor function before the
    // class, so the type needs its full name.
    return Swap<engine::analytics::Attribution, LocalAttribution>(State().attribution, std::move(service));
}
std::unique_ptr<engine::analytics::SocialEvents> Analytics::SetSocial(
    std::unique_ptr<engine::analytics::SocialEvents> service) {
    return Swap<engine::analytics::SocialEvents, LocalSocial>(State().social, std::move(service));
}
std::unique_ptr<engine::analytics::CrashMetadata> Analytics::SetCrash(
    std::unique_ptr<engine::analytics::CrashMetadata> service) {
    return Swap<engine::analytics::CrashMetadata, LocalCrash>(State().crash, std::move(service));
}

void Analytics::ResetAll() {
    // The folder is carried across because the assignment below replaces the whole state, folder
    // included. That assignment also destroys the services installed until now.
    std::string folder = std::move(State().folder);
    State() = Installed();
    State().folder = std::move(folder);
}

void Analytics::SetFolder(std::string folder) {
    State().folder = std::move(folder);
}

std::string Analytics::Directory() {
    // A folder that was set is returned as it is; only the default one is created here.
    if (!State().folder.empty()) return State().folder;
    // Without this check the path would become "/analytics", at the root of the file system.
    if (files::DataRoot().empty()) return {};
    std::string directory = files::DataRoot() + "/" + kDefaultFolder;
    files::MakeDirectories(directory);
    return directory;
}

void AppendLocal(std::string_view file, std::string_view line) {
    const std::string folder = Analytics::Directory();
    if (folder.empty()) return;
    const std::string path = folder + "/" + std::string(file);
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    // An error here usually means there is no file yet, so there is nothing to move. The 1 counts
    // the newline. With the limit of 262144 bytes, a file of 262100 takes a line of 43 and lands
    // exactly on it; a line of 44 moves the file away first and starts a new one.
    if (!error && size + line.size() + 1 > Analytics::kMaxFileBytes) {
        std::filesystem::rename(path, path + ".old", error);
    }
    // Binary mode keeps '\n' a single byte on every platform, as the size sum above assumes.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
}

} // namespace engine::analytics
