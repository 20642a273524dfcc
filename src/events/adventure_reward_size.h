#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The size of a chest of the chests adventure and of the tournament's finish chest.
enum class AdventureRewardSize : int32_t { Small = 0, Medium = 1, Large = 2 };
BOOST_DESCRIBE_ENUM(AdventureRewardSize, Small, Medium, Large)

} // namespace peaks
