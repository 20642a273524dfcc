#pragma once

// UNBUILT: the economy's enumerations, declared here until their own headers exist; the
// conditions read them by member name. Locations have their own header now.

#include <boost/describe/enum.hpp>

#include <cstdint>

#include "economy/booster_id.h"
#include "locations/location_id.h"

namespace peaks {

enum class TimestampId : int32_t {
    None = 0,
    IntroCartoon = 2,
    SetProfileId = 12,
    RegistrationMyTracker = 14,
    StartLevelTime = 15
};
BOOST_DESCRIBE_ENUM(TimestampId, None, IntroCartoon, SetProfileId, RegistrationMyTracker, StartLevelTime)

enum class CurrencyType : int32_t {
    None = 0,
    Keys = 1,
    GoldCards = 2,
    FortuneTickets = 3,
    LotteryTicket = 4,
    BattlepassPoints = 5
};
BOOST_DESCRIBE_ENUM(CurrencyType, None, Keys, GoldCards, FortuneTickets, LotteryTicket, BattlepassPoints)

BOOST_DESCRIBE_ENUM(LocationId, None, LoadScreen, IntroCartoon, Match3, Au18, Au19, LevelsRoad, Solitaire,
                    SolitaireEditor, MiniGame, Battlepass, Mult, Dummy)

} // namespace peaks
