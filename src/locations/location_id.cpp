/*
 * Turns location ids into text by using the id's number as an index into a name table.
 */
#include "locations/location_id.h"

#include <array>
#include <string>

namespace peaks {

namespace {
// Order must follow the enumeration's values: Solitaire is 7, so its name sits at index 7.
constexpr std::array<std::string_view, 13> kNames = {
    "None",      "LoadScreen",      "IntroCartoon", "Match3",     "Au18", "Au19",  "LevelsRoad",
    "Solitaire", "SolitaireEditor", "MiniGame",     "Battlepass", "Mult", "Dummy",
};
} // namespace

std::string_view LocationName(LocationId id) {
    const auto index = static_cast<int32_t>(id);
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return {};
    return kNames[static_cast<size_t>(index)];
}

// An id outside the table yields its number, so 40 gives "40".
std::string LocationNameOrNumber(LocationId id) {
    std::string_view name = LocationName(id);
    return name.empty() ? std::to_string(static_cast<int32_t>(id)) : std::string(name);
}

} // namespace peaks
