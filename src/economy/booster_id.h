#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The three aids of a level: take back a move, a card that fits anything, more cards to draw.
enum class BoosterId : int32_t { None = 0, Undo = 1, Joker = 2, AdditionalCard = 3 };
BOOST_DESCRIBE_ENUM(BoosterId, None, Undo, Joker, AdditionalCard)

} // namespace peaks
