/*
 * Answers conditions about locations, platform, version and play session. Init turns the settings'
 * text into a location where a kind needs one, and the current facts are fetched from
 * AccessSources::Current() at each evaluation. The range kinds supply only GetCurrentValue and
 * leave the comparison to AccessMinMax.
 */
#include "core/access/access_device_kinds.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>

#include "core/access/access_json.h"
#include "core/access/access_sources.h"
#include "core/enum_utils.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, whatever the locale; other characters must match exactly.
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<LocationId> FindLocationIgnoringCase(std::string_view name) {
    std::optional<LocationId> found;
    // mp_for_each cannot be left early, so the test of found keeps the first match. Only locations
    // listed in BOOST_DESCRIBE_ENUM can be found: "solitaire" gives Solitaire, an unlisted name
    // gives nothing.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<LocationId>>([&](auto member) {
        if (!found && SameIgnoringCase(name, member.name)) found = member.value;
    });
    return found;
}

} // namespace

void AccessLocationEnterCounts::Init(const AccessJson& data) {
    // The base reads Min and Max; without this call the range from the settings would be ignored.
    AccessMinMax::Init(data);
    Id = EnumUtils::ToEnum<LocationId>(data.Id);
}
int32_t AccessLocationEnterCounts::GetCurrentValue() {
    return AccessSources::Current().LocationEnterCounts(Id);
}

// A usable number in Id wins and Value is not looked at. An Id that fails to parse is logged, and
// Value still gets its turn.
void AccessCurrentLocation::Init(const AccessJson& data) {
    if (!data.Id.empty()) {
        auto number = engine::ParseInt(data.Id);
        if (number && *number == static_cast<int32_t>(*number)) {
            // The member LocationId hides the enumeration of the same name inside this class, so
            // the type needs its namespace. The number is not checked against the named members.
            LocationId = static_cast<peaks::LocationId>(*number);
            return;
        }
        engine::log::Error("AccessCurrentLocation cant parse Id: {}", data.Id);
    }
    if (!data.Value.empty()) {
        if (auto location = FindLocationIgnoringCase(data.Value)) {
            LocationId = *location;
        } else {
            engine::log::Error("AccessCurrentLocation cant parse Value: {}", data.Value);
        }
    }
}
bool AccessCurrentLocation::IsEnabled() {
    return AccessSources::Current().CurrentLocation() == LocationId;
}

int32_t AccessAndroidApiLevel::GetCurrentValue() {
    return AccessSources::Current().AndroidApiLevel();
}

int32_t AccessAppVersionCode::GetCurrentValue() {
    return AccessSources::Current().AppVersionCode();
}

bool AccessSessionLevelPlayed::IsEnabled() {
    // A missing count is taken as 0, so the condition does not hold.
    return AccessSources::Current().SolitaireVisitsThisSession().value_or(0) > 0;
}

int32_t AccessSessionNum::GetCurrentValue() {
    return AccessSources::Current().SessionNum();
}

} // namespace peaks
