#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The boosters chosen before a level starts. Settings and rewards name them by member name.
enum class PrestartBoosterId : int32_t { None = 0, Fan = 1, Peek = 2, Plane = 3, Jokers = 4 };
BOOST_DESCRIBE_ENUM(PrestartBoosterId, None, Fan, Peek, Plane, Jokers)

} // namespace peaks
