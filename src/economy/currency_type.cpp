/*
 * Converts currencies to and from their enumerator names by walking the enum's Boost.Describe
 * data, and supplies the sprite tags that show them in text.
 */
#include "economy/currency_type.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace peaks {

// The match is exact and case-sensitive; an unknown name gives None instead of an error.
CurrencyType CurrencyHelper::StringToType(std::string_view name) {
    CurrencyType found = CurrencyType::None;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<CurrencyType>>([&](auto member) {
        if (name == member.name) found = member.value;
    });
    return found;
}

std::string CurrencyHelper::TypeToString(CurrencyType type) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<CurrencyType>>([&](auto member) {
        if (member.value == type) name = member.name;
    });
    // A value with no described enumerator is written as its number, so the result is not empty.
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : name;
}

std::string CurrencyHelper::GetFontIcon(CurrencyType type) {
    switch (type) {
        case CurrencyType::Keys: return "<sprite=4>";
        case CurrencyType::GoldCards: return R"(<sprite="currency_gold_cards" name="currency_gold_cards">)";
        case CurrencyType::FortuneTickets:
            return R"(<sprite="currency_fortune_tickets" name="currency_fortune_tickets">)";
        case CurrencyType::LotteryTicket: return R"(<sprite="lottery_ticket" name="lottery_ticket">)";
        // Currencies without a sprite give an empty string.
        default: return {};
    }
}

} // namespace peaks
