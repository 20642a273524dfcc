/*
 * Stands in for the analytics services and records the calls made to them as lines of text that
 * tests can compare. The fakes all write to the same list, Calls, so the order is kept across
 * services as well as within one. Each line starts with the name of its service and a space, which
 * is what Of relies on to pick out the calls of one service. The constructor of FakeAnalytics
 * installs the fakes and its destructor resets Analytics.
 */
#include "content/statistics/fake_analytics.h"

#include <memory>

namespace test {

namespace {
using namespace engine::analytics;

// Joins pairs in the order the container yields them, as in "gold=5 gems=2", and gives empty text
// for none. Values are written bare, without the type marks that FakeAnalytics::Text adds.
template <class Pairs>
std::string PairsText(const Pairs& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty()) text += " ";
        text += fmt::format("{}={}", key, value);
    }
    return text;
}

// Records product analytics calls. Add puts the "product " prefix in front, so the methods pass
// only the text after it.
class Product : public ProductAnalytics {
public:
    explicit Product(std::vector<std::string>& calls) : calls_(calls) {}
    void Add(const std::string& text) { calls_.push_back("product " + text); }
    // The second argument is left out of the record, so a test can't check it through Calls.
    void Initialize(const std::string& appId, const std::string&) override { Add("Initialize " + appId); }
    void SetLogEnabled(bool enabled) override { Add(fmt::format("SetLogEnabled {}", enabled)); }
    void StartSession() override { Add("StartSession"); }
    void CustomEvent(const std::string& name, const Params& params) override {
        // With no parameters the space after the name remains, so an expected line must end in it
        // too.
        Add(name + " " + FakeAnalytics::Text(params));
    }
    void Tutorial(int32_t step) override { Add(fmt::format("Tutorial {}", step)); }
    void RealPayment(const std::string& orderId, double price, const std::string& name,
                     const std::string& currency) override {
        Add(fmt::format("RealPayment {} {} {} {}", orderId, price, name, currency));
    }
    void InAppPurchase(const std::string& id, const std::string& type, int32_t amount, int32_t price,
                       const std::string& currency) override {
        // Bars keep the five fields apart even when one is empty or contains spaces:
        // "InAppPurchase sword|weapon|1|100|gold".
        Add(fmt::format("InAppPurchase {}|{}|{}|{}|{}", id, type, amount, price, currency));
    }
    void CurrencyAccrual(int32_t amount, const std::string& name, bool purchased) override {
        Add(fmt::format("CurrencyAccrual {} {} {}", amount, name, purchased ? "purchased" : "earned"));
    }
    void LevelUp(int32_t level, const Amounts& balances) override {
        Add(fmt::format("LevelUp {} {}", level, PairsText(balances)));
    }
    void ProgressionStart(const std::string& name) override { Add("ProgressionStart " + name); }
    void ProgressionEnd(const std::string& name, bool success, int32_t duration, const Amounts& spent,
                        const Amounts& earned) override {
        // The brackets show which list is which, and that one is empty: "ProgressionEnd level1
        // true 30 spent[gold=5] earned[]".
        Add(fmt::format("ProgressionEnd {} {} {} spent[{}] earned[{}]", name, success, duration, PairsText(spent),
                        PairsText(earned)));
    }
    void SetUserProperty(const std::string& name, const Value& value) override {
        // The value keeps its type mark here, so a 64-bit 3 is recorded as "level=3L".
        Add(fmt::format("SetUserProperty {}={}", name, FakeAnalytics::Text(value)));
    }
    void IncrementUserProperty(const std::string& name, double by) override {
        Add(fmt::format("IncrementUserProperty {}+{}", name, by));
    }

private:
    // Refers to the list inside FakeAnalytics, so this object must not be used once that one is
    // gone.
    std::vector<std::string>& calls_;
};

class Predefined : public PredefinedEvents {
public:
    explicit Predefined(std::vector<std::string>& calls) : calls_(calls) {}
    void SetCollectionEnabled(bool enabled) override {
        calls_.push_back(fmt::format("predefined SetCollectionEnabled {}", enabled));
    }
    void SetUserId(const std::string& id) override { calls_.push_back("predefined SetUserId " + id); }
    void LogEvent(const std::string& name, const Params& params) override {
        calls_.push_back("predefined " + name + " " + FakeAnalytics::Text(params));
    }

private:
    std::vector<std::string>& calls_;
};

class FakeAttribution : public engine::analytics::Attribution {
public:
    explicit FakeAttribution(std::vector<std::string>& calls) : calls_(calls) {}
    // The receiver is neither kept nor called, so no attribution data ever comes back from this
    // fake.
    void Initialize(const std::string& devKey, const std::string&, Receiver) override {
        calls_.push_back("attribution Initialize " + devKey);
    }
    void Start() override { calls_.push_back("attribution Start"); }
    void LogEvent(const std::string& name, const Values& values) override {
        calls_.push_back("attribution " + name + " " + PairsText(values));
    }
    void Log(const std::string& text) override { calls_.push_back("attribution Log " + text); }

private:
    std::vector<std::string>& calls_;
};

// Records social calls and, unlike the other fakes, has state: it counts as initialised from the
// first Initialize on.
class FakeSocial : public engine::analytics::SocialEvents {
public:
    explicit FakeSocial(std::vector<std::string>& calls) : calls_(calls) {}
    bool IsInitialized() const override { return initialized_; }
    // Calls back at once, before it returns. The flag and the record come first, so a callback
    // that asks IsInitialized gets true and the calls it makes are listed after "social
    // Initialize". The callback must not be empty, as calling an empty std::function throws.
    void Initialize(std::function<void()> onInitialized) override {
        initialized_ = true;
        calls_.push_back("social Initialize");
        onInitialized();
    }
    void ActivateApp() override { calls_.push_back("social ActivateApp"); }
    void LogPurchase(double amount, const std::string& currency, const Values& params) override {
        calls_.push_back(fmt::format("social Purchase {} {} {}", amount, currency, PairsText(params)));
    }
    void LogAppEvent(const std::string& name, double valueToSum, const Values& params) override {
        calls_.push_back(fmt::format("social {} {} {}", name, valueToSum, PairsText(params)));
    }

private:
    std::vector<std::string>& calls_;
    bool initialized_ = false;
};

class FakeCrash : public engine::analytics::CrashMetadata {
public:
    explicit FakeCrash(std::vector<std::string>& calls) : calls_(calls) {}
    void Set(const std::string& key, const std::string& value) override {
        calls_.push_back("crash " + key + "=" + value);
    }

private:
    std::vector<std::string>& calls_;
};
} // namespace

// Each fake is handed over to Analytics, but all of them write to the Calls of this object.
FakeAnalytics::FakeAnalytics() {
    Analytics::SetProduct(std::make_unique<Product>(Calls));
    Analytics::SetPredefined(std::make_unique<Predefined>(Calls));
    Analytics::SetAttribution(std::make_unique<FakeAttribution>(Calls));
    Analytics::SetSocial(std::make_unique<FakeSocial>(Calls));
    Analytics::SetCrash(std::make_unique<FakeCrash>(Calls));
}

FakeAnalytics::~FakeAnalytics() {
    // The destructor body runs before the members are destroyed, so the reset happens while Calls
    // still exists.
    Analytics::ResetAll();
}

std::vector<std::string> FakeAnalytics::Of(const std::string& service) const {
    std::vector<std::string> found;
    for (const auto& call : Calls) {
        // The space belongs to the prefix, so a service whose name merely begins the same way
        // doesn't match. Asking for "crash" turns "crash key=value" into "key=value"; the order of
        // the calls stays.
        if (call.rfind(service + " ", 0) == 0) found.push_back(call.substr(service.size() + 1));
    }
    return found;
}

// Marks the type along with the value, so that a test notices when a parameter is sent as the
// wrong one: text becomes 'x', a double 2.5 becomes 2.5d and a 64-bit 3 becomes 3L. Other types
// are written bare, so a plain 3 differs from 3L.
std::string FakeAnalytics::Text(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return "'" + v + "'";
            } else if constexpr (std::is_same_v<T, double>) {
                return fmt::format("{}d", v);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                return fmt::format("{}L", v);
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

// Joins the parameters with single spaces, each value with its type mark: "name='x' count=3L". No
// parameters give empty text.
std::string FakeAnalytics::Text(const Params& params) {
    std::string text;
    for (const auto& [key, value] : params) {
        if (!text.empty()) text += " ";
        text += key + "=" + Text(value);
    }
    return text;
}

} // namespace test
