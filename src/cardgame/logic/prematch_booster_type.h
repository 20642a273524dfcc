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

// Flag tests of the pre-match booster set.
struct PrematchBoosterTypeExtension {
    // True when every flag of booster is set in a.
    static constexpr bool HasBooster(PrematchBoosterType a, PrematchBoosterType booster) {
        return (static_cast<int32_t>(booster) & ~static_cast<int32_t>(a)) == 0;
    }
};

} // namespace peaks
