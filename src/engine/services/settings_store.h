#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// A small key-value store of integers, numbers and texts that outlives the game state: counters
// such as how often an intro was shown. Each change is written at once to a JSON file in the data
// folder, replacing the old file whole; without a path the store lives in memory only.
class SettingsStore {
public:
    explicit SettingsStore(std::string path = {});
    ~SettingsStore();

    // A value of another kind under the key reads as the default.
    int32_t GetInt(const std::string& key, int32_t default_value = 0) const;
    float GetFloat(const std::string& key, float default_value = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& default_value = {}) const;
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::string& Path() const { return path_; }

private:
    void Save();

    struct Values;
    std::string path_;
    std::unique_ptr<Values> values_;
};

} // namespace engine
