/*
 * Resolves a settings value to a tutorial number. A JSON integer is taken without a check against
 * TutorialId; text is tried as a member name, then as a number. Null and empty text mean no
 * tutorial, and other kinds of value raise.
 */
#include "economy/tutorial_ids.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>

#include "economy/settings_error.h"
#include "scripted/tutorial_id.h"

namespace peaks {

namespace {

// The TutorialId member of that name, if there is one.
std::optional<int32_t> FindTutorialByName(std::string_view name) {
    std::optional<int32_t> id;
    // mp_for_each visits every member and cannot stop early, so the test of id keeps the first
    // match.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TutorialId>>([&](auto member) {
        if (!id && name == member.name) id = static_cast<int32_t>(member.value);
    });
    return id;
}

} // namespace

int32_t ReadTutorialId(const engine::json::value& value, const std::string& resource, const std::string& path,
                       bool required) {
    if (value.is_int64()) return static_cast<int32_t>(value.get_int64());
    if (value.is_string() && !value.get_string().empty()) {
        const std::string text(value.get_string());
        if (auto id = FindTutorialByName(text)) return *id;
        // A tutorial known only to the tutorial settings is named by its number.
        try {
            // stoi accepts a numeric start, so used must cover the whole text: "12" gives 12,
            // while "12a" stops at 2 of 3 characters and ends in the error below.
            size_t used = 0;
            const int32_t id = std::stoi(text, &used);
            if (used == text.size()) return id;
        } catch (const std::exception&) {
        }
        throw SettingsError(resource, path, "unknown tutorial \"" + text + "\"");
    }
    if (value.is_null() || (value.is_string() && value.get_string().empty())) {
        if (required) throw SettingsError(resource, path, "a tutorial is required");
        return 0;
    }
    throw SettingsError(resource, path, "expected a tutorial id");
}

} // namespace peaks
