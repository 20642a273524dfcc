/*
 * Holds the settings as one JSON object in memory, read from the file once in the constructor. The
 * getters look only at that object and fall back on the caller's default when the key is missing
 * or its value does not fit. The setters change the object and then call Save, which writes all of
 * it, so each call costs a whole file write when there is a path.
 */
#include "engine/services/settings_store.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/services/data_files.h"

namespace engine {

struct SettingsStore::Values {
    json::object items;
};

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)), values_(std::make_unique<Values>()) {
    if (path_.empty()) return;
    std::optional<std::string> text = services_files::Read(path_);
    // No file yet is the normal first run, so the store starts empty without a warning.
    if (!text) return;
    std::string error;
    std::optional<json::value> parsed = json::Parse(*text, &error);
    if (parsed && parsed->is_object()) {
        values_->items = std::move(parsed->as_object());
    } else {
        // A damaged store only costs a few counters; start again rather than stop the game.
        log::Warn("settings store {} is unreadable ({}); starting empty", path_, parsed ? "not an object" : error);
    }
}

// Defaulted here and not in the header because unique_ptr needs the complete Values to destroy it.
SettingsStore::~SettingsStore() = default;

int32_t SettingsStore::GetInt(const std::string& key, int32_t default_value) const {
    const json::value* value = values_->items.if_contains(key);
    if (!value) return default_value;
    if (value->is_int64()) {
        int64_t number = value->as_int64();
        // A number outside the range reads as the default instead of being cut: 2147483648 does
        // not turn into -2147483648.
        if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int32_t>(number);
    }
    return default_value;
}

float SettingsStore::GetFloat(const std::string& key, float default_value) const {
    const json::value* value = values_->items.if_contains(key);
    if (!value) return default_value;
    if (value->is_double()) return static_cast<float>(value->as_double());
    // A whole number can be stored as an integer, by SetInt for example, and still reads as a
    // float. The reverse does not hold: GetInt gives its default for a double.
    if (value->is_int64()) return static_cast<float>(value->as_int64());
    return default_value;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& default_value) const {
    const json::value* value = values_->items.if_contains(key);
    if (!value || !value->is_string()) return default_value;
    return std::string(value->as_string());
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    values_->items[key] = static_cast<int64_t>(value);
    Save();
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    values_->items[key] = json::FromFloat(value);
    Save();
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    values_->items[key] = value;
    Save();
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values_->items.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    // The file is written only when the erase reports a change.
    if (json::EraseKeepingOrder(values_->items, key)) Save();
}

void SettingsStore::DeleteAll() {
    values_->items.clear();
    Save();
}

void SettingsStore::Save() {
    if (path_.empty()) return;
    services_files::Write(path_, json::Write(values_->items, {.pretty = true}));
}

} // namespace engine
