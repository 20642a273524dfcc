#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace peaks {

// The kinds of map view, as the views file names them. The numbers are the files' own.
enum class LocViewType : int32_t {
    None = 0,
    Empty = 1,
    Texture = 2,
    Chest = 3,
    Background = 4,
    Prefab = 5,
    AnimInfin = 6,
    AnimModify = 7,
    AnimStatic = 8,
    AnimSometimes = 9,
    AnimHours = 10,
    AnimMinutes = 11,
    AnimInfinSpine = 12,
    AnimSometimesSpine = 13,
    AnimModifySpine = 14,
    LevelMarker = 15,
    LockedArea = 16,
    Speech = 17,
    EmojiSpeech = 18,
    QuestIcon = 19,
    Character3DView = 20,
};

// The kind of a name in any letter case; none for a name that is no kind.
std::optional<LocViewType> ParseLocViewType(std::string_view name);
// The kind's name, or its number for a value outside the list.
std::string LocViewTypeName(LocViewType type);

} // namespace peaks
