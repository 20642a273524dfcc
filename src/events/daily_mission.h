#pragma once

#include <cstdint>
#include <string>

namespace peaks {

// UNBUILT: one daily mission of the season pass, as far as the level start popup reads it: its
// progress and the name of its kind, which picks its tooltip text.
class DailyMission {
public:
    int32_t CurrentValue = 0;
    int32_t MaxValue = 0;
    std::string FullType;
    std::string GetFullType() const { return FullType; }
};

} // namespace peaks
