/*
 * Translates the kind names of the views file into enum values and back through one table, in
 * which a name's index is its enum number. Parsing scans the table and compares without regard to
 * letter case; naming indexes it directly. Unknown input raises no error in either direction:
 * parsing gives nullopt and naming gives the number as text.
 */
#include "worldmap/views/loc_view_type.h"

#include <array>
#include <cctype>

namespace peaks {
namespace {

// The order must follow LocViewType: index 3 is "Chest" and LocViewType::Chest is 3. A new kind
// needs its enum number, its name and the array size changed together, since a size larger than
// the list leaves null pointers that the scan cannot read as text.
constexpr std::array<const char*, 21> kNames = {"None",
                                                "Empty",
                                                "Texture",
                                                "Chest",
                                                "Background",
                                                "Prefab",
                                                "AnimInfin",
                                                "AnimModify",
                                                "AnimStatic",
                                                "AnimSometimes",
                                                "AnimHours",
                                                "AnimMinutes",
                                                "AnimInfinSpine",
                                                "AnimSometimesSpine",
                                                "AnimModifySpine",
                                                "LevelMarker",
                                                "LockedArea",
                                                "Speech",
                                                "EmojiSpeech",
                                                "QuestIcon",
                                                "Character3DView"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is defined only for unsigned char values and EOF, and a plain char may be
        // negative.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

// The whole name must match: "chest" gives Chest, while "chest1" and the digits "3" give nothing.
std::optional<LocViewType> ParseLocViewType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (SameIgnoringCase(name, kNames[i])) return static_cast<LocViewType>(i);
    }
    return std::nullopt;
}

std::string LocViewTypeName(LocViewType type) {
    auto value = static_cast<int32_t>(type);
    if (value >= 0 && static_cast<size_t>(value) < kNames.size()) return kNames[static_cast<size_t>(value)];
    return std::to_string(value);
}

} // namespace peaks
