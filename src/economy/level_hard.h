#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "cardgame/logic/level_hard.h"

namespace peaks {

// A level's hardness is the card game's own type; the levels settings write it as a number, and
// hard levels wear coral or orchid. Described here so that logs and records can name it.
BOOST_DESCRIBE_ENUM(LevelHard, Normal, Red, Purple)

// What the game factors want of the next deal.
enum class LevelSeedCategory : int32_t { Unknown = 0, DifficultyCurve = 1, Win = 2, Loss = 3 };
BOOST_DESCRIBE_ENUM(LevelSeedCategory, Unknown, DifficultyCurve, Win, Loss)

// How a hardness entry lists its levels; the settings write it by name.
enum class LevelHardnessType : int32_t {
    Enumeration = 0,
    Formula = 1,
    FormulaWithExceptions = 2,
    FormulaWithAdditions = 3
};
BOOST_DESCRIBE_ENUM(LevelHardnessType, Enumeration, Formula, FormulaWithExceptions, FormulaWithAdditions)

} // namespace peaks
