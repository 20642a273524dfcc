#pragma once

#include "economy/buying_settings.h"

namespace peaks {

// UNBUILT: the season pass's settings, as far as its neighbours read them: the golden ticket's
// price and what it gives. These are the settings' own defaults; the asset that replaces them
// comes with the season pass.
class BattlepassSettings {
public:
    BuyingSettingsJson Buying{
        .Price = {.Type = "Cash", .Count = 1, .Name = "GoldenTicketBattlepass"},
        .Reward = {.Items = {{.Type = "LivesInfin", .Count = 10800},
                             {.Type = "Battlepass", .Count = 1},
                             {.Type = "Coins", .Count = 5000}}},
    };
};

} // namespace peaks
