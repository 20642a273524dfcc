#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class SolitaireLevelData;
struct CardData;
struct StreakSettings;

// Writes an edited level as the text of a level file, which the card game's level reader takes
// back. Every value is written as a JSON string, numbers included, decimals with a point
// whatever the device's number format ("2", "0.5", "-3.4").
// The editor keeps one level file of its own in the data folder; how it reaches the shipped
// levels is told in docs/content.md.
class LevelSerializer {
public:
    static constexpr const char* FileName = "editor_level.json";

    static std::string Serialize(const SolitaireLevelData& level);
    static engine::json::array SerializeCardsArray(const std::vector<CardData>& cards);
    static engine::json::array SerializeBlocks(const engine::OrderedMap<int32_t, std::vector<int32_t>>& blocks);
    static engine::json::object SerializeStreaks(const StreakSettings& settings);

    // The editor's level file in the data folder.
    static std::string FilePath();
    // Writes the level there; false (logged) when it cannot be written.
    static bool SaveToFile(const SolitaireLevelData& level);
    // The level stored there; none (logged) when there is no file or it is not a level.
    static std::optional<SolitaireLevelData> LoadFromFile();
};

} // namespace peaks
