/*
 * Turns the text of the shop settings into slots keyed by id and answers lookups over them.
 * ReadSettings parses the text into plain records first, then refills the dictionary entry by
 * entry. The lookups hand out pointers into that dictionary, so they must not be kept across
 * another ReadSettings.
 */
#include "economy/shop_manager.h"

#include <stdexcept>
#include <string>

#include "economy/price.h"
#include "economy/settings_error.h"
#include "engine/base/json_reader.h"

namespace peaks {

void ShopSlotSettings::Init(const ShopSettingsJson& json) {
    Id = json.Id;
    Title = {json.Title.Text, json.Title.Bg, json.Title.Font};
    ShopIcon = json.ShopIcon;
    Type = json.Type;
    Discount = json.Discount;
    Mark = json.Mark;
    Block = json.Block;
    Buying.Init(json.Buying);
}

void ShopSettingsDict::Init(const ShopSettingsDictJson& json) {
    for (size_t i = 0; i < json.List.size(); ++i) {
        const auto& entry = json.List[i];
        const std::string path = "$.List[" + std::to_string(i) + "]";
        // With ids 7, 3, 7 the third entry raises at $.List[2].Id.
        if (Items.Contains(entry.Id)) {
            throw SettingsError(ShopManager::SettingsFile, path + ".Id", "repeated id " + std::to_string(entry.Id));
        }
        ShopSlotSettings slot;
        AtField(ShopManager::SettingsFile, path + ".Buying", [&] { slot.Init(entry); });
        Items.Set(entry.Id, std::move(slot));
    }
}

void ShopManager::ReadSettings(std::string_view json_text) {
    engine::json::Reader reader(SettingsFile);
    ShopSettingsDictJson json;
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    // Cleared only once the text has parsed, so malformed JSON leaves the earlier slots in place.
    Settings.Items.Clear();
    Settings.Init(json);
}

const ShopSlotSettings* ShopManager::FindSettings(int32_t id) const {
    return Settings.Items.Find(id);
}

std::vector<const ShopSlotSettings*> ShopManager::GetAllSettings() const {
    std::vector<const ShopSlotSettings*> all;
    for (const auto& [id, slot] : Settings.Items) all.push_back(&slot);
    return all;
}

const ShopSlotSettings* ShopManager::FindSettingsByPurchaseName(const std::string& name) const {
    for (const auto& [id, slot] : Settings.Items) {
        // The cast gives null both for a missing price and for a price of another kind, so either
        // is passed over.
        const auto* cash = dynamic_cast<const PriceCash*>(slot.Buying.Price.get());
        if (cash && cash->Name == name) return &slot;
    }
    return nullptr;
}

} // namespace peaks
