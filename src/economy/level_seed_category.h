#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// Where the seed of a deal comes from: the level's own difficulty, a seed meant to be won, or one
// of the level's seeds that players lost.
enum class LevelSeedCategory : int32_t { Unknown = 0, DifficultyCurve = 1, Win = 2, Loss = 3 };
BOOST_DESCRIBE_ENUM(LevelSeedCategory, Unknown, DifficultyCurve, Win, Loss)

} // namespace peaks
