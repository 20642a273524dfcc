#pragma once

// The enumerations that conditions read by member name, from their owners' headers.

#include <boost/describe/enum.hpp>

#include "economy/booster_id.h"
#include "economy/currency_type.h"
#include "economy/timestamp_id.h"
#include "locations/location_id.h"

namespace peaks {

BOOST_DESCRIBE_ENUM(LocationId, None, LoadScreen, IntroCartoon, Match3, Au18, Au19, LevelsRoad, Solitaire,
                    SolitaireEditor, MiniGame, Battlepass, Mult, Dummy)

} // namespace peaks
