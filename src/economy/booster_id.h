#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The boosters used on the table. Settings and rewards name them by member name.
enum class BoosterId : int32_t { None = 0, Undo = 1, Joker = 2, AdditionalCard = 3 };
BOOST_DESCRIBE_ENUM(BoosterId, None, Undo, Joker, AdditionalCard)

} // namespace peaks
