#pragma once

#include <string>
#include <vector>

#include "devtools/cheats/panel/debug_console.h"

namespace peaks {

// The player's counters, the live events, the sales, the tutorials and the season pass, as
// options of the debugging console. It keeps no copies of what it shows, only the five values
// that serve its buttons.
class CommonCheatsPanel : public OptionsContainer {
public:
    std::vector<Option> Options() override;

    int SecondsToEndChallenges = 60;
    int SecondsToEnd = 60;
    int TutorialShowNumber = 0;
    int DialogueShowNumber = 0;
    int UpdateCount = 2147483647;
};

} // namespace peaks
