/*
 * Parses the puzzle settings text and merges it into Items in two stages. Read checks the JSON
 * entry by entry and builds a local map, with ReadZones filling the zones and easter eggs of one
 * item. A broken rule goes through Fail, which throws, so Items is touched only after the whole
 * text has passed.
 */
#include "quests/interactive_item_manager.h"

#include <stdexcept>

#include "economy/reward.h"
#include "engine/base/json.h"

namespace peaks {

namespace {

constexpr const char* FileName = "interactive_items_settings";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(std::string(FileName) + ": " + what);
}

// "InteractiveZones" or "EasterEggs" of one item: each {"Id": ..., "Reward": {...}} in order.
void ReadZones(const engine::json::object& item, const char* key, const std::string& item_id,
               engine::OrderedMap<std::string, std::shared_ptr<const Reward>>& zones) {
    const engine::json::value* list = item.if_contains(key);
    // An item may leave the key out or set it to null, and both mean no zones; another value that
    // is not a list is an error.
    if (!list || list->is_null()) return;
    if (!list->is_array()) Fail(item_id + "." + key + " is not a list");
    for (const engine::json::value& zone : list->get_array()) {
        if (!zone.is_object()) Fail(item_id + "." + key + " holds a record that is not an object");
        const engine::json::value* id = zone.get_object().if_contains("Id");
        if (!id || !id->is_string()) Fail(item_id + "." + key + " holds a zone without an id");
        const std::string zone_id(id->get_string());
        if (zones.Contains(zone_id)) Fail(item_id + ": zone " + zone_id + " named twice");
        std::shared_ptr<const Reward> reward =
            Reward::TryCreate(zone.get_object().if_contains("Reward"), std::string(FileName) + "." + zone_id);
        zones.Set(zone_id, std::move(reward));
    }
}

} // namespace

void InteractiveItemSettings::Read(std::string_view text) {
    std::string error;
    auto root = engine::json::Parse(text, &error);
    if (!root) Fail(error);
    if (!root->is_object()) Fail("the root is not an object");
    engine::OrderedMap<std::string, SingleItemSettings> read;
    // A missing List is accepted and adds nothing, but a null one fails, unlike the zone lists in
    // ReadZones.
    if (const engine::json::value* list = root->get_object().if_contains("List")) {
        if (!list->is_array()) Fail("List is not a list");
        for (const engine::json::value& entry : list->get_array()) {
            if (!entry.is_object()) Fail("an entry of List is not an object");
            const engine::json::object& item = entry.get_object();
            const engine::json::value* id = item.if_contains("Id");
            if (!id || !id->is_string()) Fail("an entry of List has no id");
            SingleItemSettings settings;
            settings.Id = std::string(id->get_string());
            // The local map catches a repeat within this text, Items one from an earlier Read.
            if (read.Contains(settings.Id) || Items.Contains(settings.Id)) Fail("item " + settings.Id + " named twice");
            ReadZones(item, "InteractiveZones", settings.Id, settings.InteractiveZones);
            ReadZones(item, "EasterEggs", settings.Id, settings.EasterEggs);
            // Optional: without a number the field keeps 0. The cast cuts the fraction off, so 2.9
            // becomes 2.
            if (const engine::json::value* cooldown = item.if_contains("HelpCooldown");
                cooldown && cooldown->is_number())
                settings.HelpCooldown = static_cast<int32_t>(cooldown->to_number<double>());
            // Copied first, because moving settings into Set may empty settings.Id while it is
            // still needed as the key.
            const std::string key = settings.Id;
            read.Set(key, std::move(settings));
        }
    }
    for (auto& [id, settings] : read) Items.Set(id, std::move(settings));
}

} // namespace peaks
