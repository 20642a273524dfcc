#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Reward;

// One puzzle's settings: what each of its reward zones and easter eggs gives, by the name of the
// zone's button in the puzzle's scene, and how long its hint button rests after a hint.
struct SingleItemSettings {
    std::string Id;
    engine::OrderedMap<std::string, std::shared_ptr<const Reward>> InteractiveZones;
    engine::OrderedMap<std::string, std::shared_ptr<const Reward>> EasterEggs;
    int32_t HelpCooldown = 0;
};

// The file "interactive_items_settings": one entry per puzzle item.
class InteractiveItemSettings {
public:
    // Adds every entry of the text. A repeated item id, or a zone or easter egg named twice in
    // one item, is an error of the file: it raises and nothing of the text is added.
    void Read(std::string_view text);
    const SingleItemSettings* GetSettings(const std::string& id) const { return Items.Find(id); }

    engine::OrderedMap<std::string, SingleItemSettings> Items;
};

// Holds the puzzles' settings for the whole run.
class InteractiveItemManager : public engine::Object {
public:
    const SingleItemSettings* GetSettings(const std::string& id) const { return Settings.GetSettings(id); }

    InteractiveItemSettings Settings;
};

} // namespace peaks
