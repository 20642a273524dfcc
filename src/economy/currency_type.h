#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace peaks {

// The live events' own money. Stored and written in settings by member name.
enum class CurrencyType : int32_t {
    None = 0,
    Keys = 1,
    GoldCards = 2,
    FortuneTickets = 3,
    LotteryTicket = 4,
    BattlepassPoints = 5
};
BOOST_DESCRIBE_ENUM(CurrencyType, None, Keys, GoldCards, FortuneTickets, LotteryTicket, BattlepassPoints)

// Names and inline text sprites of the currencies.
struct CurrencyHelper {
    // None for any text that is not a member name.
    static CurrencyType StringToType(std::string_view name);
    static std::string TypeToString(CurrencyType type);
    // The sprite tag that texts use to show the currency; empty for None and the season-pass points.
    static std::string GetFontIcon(CurrencyType type);
};

} // namespace peaks
