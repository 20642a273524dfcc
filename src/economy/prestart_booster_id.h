#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The aids chosen before a level starts. The card game numbers the same four by its own flags
// (PrematchBoosterType), where the fan and the peek swap places.
enum class PrestartBoosterId : int32_t { None = 0, Fan = 1, Peek = 2, Plane = 3, Jokers = 4 };
BOOST_DESCRIBE_ENUM(PrestartBoosterId, None, Fan, Peek, Plane, Jokers)

} // namespace peaks
