/*
 * Keeps a count and a running total for each event currency, next to settings that say whether the
 * currency is enabled. ReadSettings has to come before ReadStates, because it sets the count of
 * each listed currency to 0. Add and Spend both go through SetCount, which decides whether the
 * change is accepted and when the total starts over.
 */
#include "economy/currencies_manager.h"

#include <stdexcept>
#include <string>

#include "core/access/access.h"
#include "core/dict_utils.h"
#include "economy/settings_error.h"
#include "engine/base/json_reader.h"

namespace peaks {

// Defined here because the header only forward-declares Access, which unique_ptr must see complete
// to delete.
CurrenciesSettings::~CurrenciesSettings() = default;

std::shared_ptr<CurrenciesSettings> CurrenciesSettings::CreateFromJson(const CurrencySettingsJson& json) {
    auto settings = std::make_shared<CurrenciesSettings>();
    settings->Type = CurrencyHelper::StringToType(json.Type);
    settings->Icon = json.Icon;
    settings->Access = Access::TryCreate(&json.Access);
    settings->CostInCoins = json.CostInCoins;
    return settings;
}

void CurrenciesManager::ReadSettings(std::string_view json_text) {
    engine::json::Reader reader(SettingsFile);
    CurrencySettingsJsonDict json;
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    for (size_t i = 0; i < json.List.size(); ++i) {
        auto settings = AtField(SettingsFile, "$.List[" + std::to_string(i) + "].Access",
                                [&] { return CurrenciesSettings::CreateFromJson(json.List[i]); });
        // Taken before the move on the next line, which empties the pointer.
        const CurrencyType type = settings->Type;
        Settings.Set(type, std::move(settings));
        Counts.Set(type, 0);
    }
}

int32_t CurrenciesManager::GetCount(CurrencyType type) const {
    const int32_t* count = Counts.Find(type);
    return count ? *count : 0;
}

int32_t CurrenciesManager::GetTotalCount(CurrencyType type) const {
    const int32_t* count = TotalCounts.Find(type);
    return count ? *count : 0;
}

void CurrenciesManager::SetCount(CurrencyType type, int32_t count) {
    int32_t* current = Counts.Find(type);
    if (!current) {
        Counts.Set(type, count);
        return;
    }
    // Comes before the unchanged check, so setting 0 on a count that is already 0 still restarts
    // the total. Spending the last 5 of a currency with a total of 20 also brings the total to 0.
    if (count == 0) TotalCounts.Set(type, 0);
    if (count < 0 || count == *current) return;
    *current = count;
    OnChangeListeners.Invoke();
}

// With a count of 5 and a total of 20, adding 3 gives 8 and 23. A later Spend(2) lowers the count
// to 6 and leaves the total at 23.
void CurrenciesManager::Add(CurrencyType type, int32_t count) {
    SetCount(type, GetCount(type) + count);
    TotalCounts.Set(type, count + GetTotalCount(type));
}

void CurrenciesManager::Spend(CurrencyType type, int32_t count) {
    SetCount(type, GetCount(type) - count);
}

bool CurrenciesManager::IsCurrencyEnabled(CurrencyType type) const {
    const auto* settings = Settings.Find(type);
    if (!settings) return false;
    return !(*settings)->Access || (*settings)->Access->IsEnabled();
}

const CurrenciesSettings& CurrenciesManager::GetCurrencySettings(CurrencyType type) const {
    const auto* settings = Settings.Find(type);
    if (!settings) throw std::out_of_range("No settings of the currency " + CurrencyHelper::TypeToString(type));
    return **settings;
}

// The shared pointers keep each settings object alive for the caller even if a later ReadSettings
// replaces it in the map.
std::vector<std::shared_ptr<CurrenciesSettings>> CurrenciesManager::AllSettings() const {
    std::vector<std::shared_ptr<CurrenciesSettings>> all;
    for (const auto& [type, settings] : Settings) all.push_back(settings);
    return all;
}

engine::json::object CurrenciesManager::GetStates() const {
    engine::json::object states;
    for (const auto& [type, count] : Counts) states[CurrencyHelper::TypeToString(type)] = count;
    engine::json::object totals;
    for (const auto& [type, count] : TotalCounts) totals[CurrencyHelper::TypeToString(type)] = count;
    // The totals are nested in the same object as the counts, so this key must not match a
    // currency name.
    states[TotalCountsKey] = std::move(totals);
    return states;
}

namespace {
engine::OrderedMap<CurrencyType, int32_t> ReadCounts(const engine::json::object& data, bool skip_total) {
    engine::OrderedMap<CurrencyType, int32_t> counts;
    for (const auto& member : data) {
        // At the top level this key holds the nested totals and not a currency, so it is passed
        // over.
        if (skip_total && member.key() == CurrenciesManager::TotalCountsKey) continue;
        const CurrencyType type = CurrencyHelper::StringToType(member.key());
        // Unknown names all map to None, so a second unknown name in the same object raises here
        // too.
        if (counts.Contains(type)) {
            throw FormatError("currencies: \"" + std::string(member.key()) + "\" names a currency stored already");
        }
        counts.Set(type, DictUtils::ReadInt(data, member.key(), 0));
    }
    return counts;
}
} // namespace

// Both maps are read into locals first, so a FormatError leaves the current counts and totals
// untouched. Null changes nothing, and data without totals empties them. A currency absent from
// the data loses its entry and reads as 0.
void CurrenciesManager::ReadStates(const engine::json::object* data) {
    if (!data) return;
    auto counts = ReadCounts(*data, true);
    engine::OrderedMap<CurrencyType, int32_t> totals;
    if (const auto* total = data->if_contains(TotalCountsKey)) {
        if (!total->is_object()) throw FormatError("currencies: \"_total\" is not a dictionary");
        totals = ReadCounts(total->get_object(), false);
    }
    Counts = std::move(counts);
    TotalCounts = std::move(totals);
}

} // namespace peaks
