/*
 * Turns two kinds of values from a quest settings file into typed ones: a map's name into its
 * LocationId, and an act record into an Act built by ActsFactory.
 */
#include "quests/settings_reading.h"

#include <charconv>
#include <stdexcept>

#include "scripted/acts/act.h"
#include "scripted/acts/act_json.h"
#include "scripted/acts/acts_factory.h"

namespace peaks::quests_files {

namespace {
constexpr int32_t LastLocationNumber = 12;
} // namespace

LocationId ParseLocName(std::string_view name) {
    // The bound is included, so the numbers 0 to 12 are tried by name.
    for (int32_t number = 0; number <= LastLocationNumber; ++number) {
        if (LocationName(static_cast<LocationId>(number)) == name) return static_cast<LocationId>(number);
    }
    // A text that is no known name may still be a decimal number, as in "14", which is not held to
    // LastLocationNumber.
    int32_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (!name.empty() && error == std::errc() && end == name.data() + name.size())
        return static_cast<LocationId>(number);
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
}

std::shared_ptr<Act> MakeAct(const engine::json::value& record, const std::string& where) {
    if (!record.is_object()) return nullptr;
    const auto* type = record.get_object().if_contains("Type");
    // Null stands for no act; only a record with a Type goes on, and reading errors then raise.
    if (!type || !type->is_string() || type->get_string().empty()) return nullptr;
    ActJson json;
    engine::json::Reader reader(where);
    reader.ReadInto(record, json);
    if (!reader.Ok()) throw std::runtime_error(reader.ErrorText());
    return ActsFactory::Create(json);
}

} // namespace peaks::quests_files
