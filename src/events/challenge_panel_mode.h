#pragma once

#include <boost/describe/enum.hpp>

namespace peaks {

// Which level popup shows the challenges' panels: the start popup, the win popup, or the lose,
// exit and pre-lose popups.
enum class ChallengePanelMode { Start = 0, Win = 1, Lose = 2 };
BOOST_DESCRIBE_ENUM(ChallengePanelMode, Start, Win, Lose)

} // namespace peaks
