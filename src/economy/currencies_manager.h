#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/access/access_json.h"
#include "economy/currency_type.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Access;

struct CurrencySettingsJson {
    std::string Type;
    std::string Icon;
    AccessJson Access;
    int32_t CostInCoins = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencySettingsJson, (), (Type, Icon, Access, CostInCoins))
struct CurrencySettingsJsonDict {
    std::vector<CurrencySettingsJson> List;
};
BOOST_DESCRIBE_STRUCT(CurrencySettingsJsonDict, (), (List))

// One event currency's settings.
class CurrenciesSettings {
public:
    static std::shared_ptr<CurrenciesSettings> CreateFromJson(const CurrencySettingsJson& json);
    ~CurrenciesSettings();
    CurrencyType Type = CurrencyType::None;
    std::string Icon;
    std::unique_ptr<peaks::Access> Access;
    int32_t CostInCoins = 0;
};

// A currency collected during levels, as adventure and challenge settings embed it.
struct CurrencySettings {
    CurrencyType Id = CurrencyType::None;
    int32_t BaseCount = 0;
    int32_t Increment = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencySettings, (), (Id, BaseCount, Increment))

// The live events' currencies: the count of each, a running total of what was added since the
// count was last set to 0, and whether a currency is enabled now. Setting a count below zero is
// ignored: callers test the count before spending.
class CurrenciesManager : public engine::Object {
public:
    static constexpr const char* SettingsFile = "currencies_settings";
    static constexpr const char* TotalCountsKey = "_total";

    void ReadSettings(std::string_view json_text);
    int32_t GetCount(CurrencyType type) const;
    int32_t GetTotalCount(CurrencyType type) const;
    void SetCount(CurrencyType type, int32_t count);
    void Add(CurrencyType type, int32_t count);
    void Spend(CurrencyType type, int32_t count);
    // An enabled currency has settings whose condition holds (or that carry none).
    bool IsCurrencyEnabled(CurrencyType type) const;
    // Raises for a currency without settings.
    const CurrenciesSettings& GetCurrencySettings(CurrencyType type) const;
    std::vector<std::shared_ptr<CurrenciesSettings>> AllSettings() const;

    engine::json::object GetStates() const;
    void ReadStates(const engine::json::object* data);

    engine::OrderedMap<CurrencyType, std::shared_ptr<CurrenciesSettings>> Settings;
    engine::OrderedMap<CurrencyType, int32_t> Counts;
    engine::OrderedMap<CurrencyType, int32_t> TotalCounts;
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
