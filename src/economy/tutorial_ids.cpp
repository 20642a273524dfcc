#include "economy/tutorial_ids.h"

#include "economy/settings_error.h"

namespace peaks {

int32_t ReadTutorialId(const engine::json::value& value, const std::string& resource, const std::string& path,
                       bool required) {
    if (value.is_int64()) return static_cast<int32_t>(value.get_int64());
    if (value.is_string() && !value.get_string().empty()) {
        const std::string text(value.get_string());
        try {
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
