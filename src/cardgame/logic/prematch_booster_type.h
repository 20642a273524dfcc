#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The pre-match boosters chosen for a play (flags).
enum class PrematchBoosterType : int32_t { Unknown = 0, Peek = 1, Fan = 2, Plane = 4, Jokers = 8 };
BOOST_DESCRIBE_ENUM(PrematchBoosterType, Unknown, Peek, Fan, Plane, Jokers)

constexpr PrematchBoosterType operator|(PrematchBoosterType a, PrematchBoosterType b) {
    return static_cast<PrematchBoosterType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// The flag is among the flags.
constexpr bool HasBooster(PrematchBoosterType flags, PrematchBoosterType flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

} // namespace peaks
