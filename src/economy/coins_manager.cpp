/*
 * Reads the shop's coin packs into a map keyed by pack id and looks them up there; the coin amount
 * itself is handled by the base class.
 */
#include "economy/coins_manager.h"

#include <string>

#include "economy/settings_error.h"
#include "engine/base/json_reader.h"

namespace peaks {

void CoinsSettings::Init(const CoinsSettingsJson& json) {
    Id = json.Id;
    Title = json.Title;
    ShopIcon = json.ShopIcon;
    Buying.Init(json.Buying);
}

void CoinsSettingsDict::Init(const CoinsSettingsDictJson& json) {
    for (size_t i = 0; i < json.List.size(); ++i) {
        const auto& entry = json.List[i];
        const std::string path = "$.List[" + std::to_string(i) + "]";
        if (Items.Contains(entry.Id)) {
            throw SettingsError(CoinsManager::SettingsFile, path + ".Id", "repeated id " + std::to_string(entry.Id));
        }
        CoinsSettings settings;
        AtField(CoinsManager::SettingsFile, path + ".Buying", [&] { settings.Init(entry); });
        Items.Set(entry.Id, std::move(settings));
    }
}

void CoinsManager::ReadSettings(std::string_view json_text) {
    engine::json::Reader reader(SettingsFile);
    CoinsSettingsDictJson json;
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    // Init adds to Items without clearing, so on a second read every known id would be reported as
    // repeated. Clearing after the parse keeps the old packs if the text is malformed.
    Settings.Items.Clear();
    Settings.Init(json);
}

// The pointer refers into Items and does not outlast the next ReadSettings.
const CoinsSettings* CoinsManager::FindSettings(int32_t id) const {
    return Settings.Items.Find(id);
}

} // namespace peaks
