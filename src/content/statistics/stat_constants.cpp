/*
 * Turns booster ids, booster flags and currencies into the words that reports carry, and floats
 * into doubles that print alike. The booster lookups answer null for a value without a word, which
 * the statistics manager turns into an empty string. A currency without a word throws instead.
 */
#include "content/statistics/stat_constants.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/numbers.h"

namespace peaks {

// Writes the shortest text that names the float and parses it as a double: 0.1f gives 0.1, where a
// plain cast gives 0.10000000149011612. The cast is the fallback for text that does not parse.
double WidenFloat(float value) {
    return engine::ParseDouble(engine::FormatShortest(value)).value_or(static_cast<double>(value));
}

const char* StatCurrencies::GetBoosterCurrencyByType(BoosterId id) {
    switch (id) {
        case BoosterId::Undo: return BoosterUndo;
        case BoosterId::Joker: return BoosterJoker;
        case BoosterId::AdditionalCard: return BoosterAddCards;
        default: return nullptr;
    }
}

const char* StatCurrencies::GetPrestartBoosterCurrencyByID(PrestartBoosterId id) {
    switch (id) {
        case PrestartBoosterId::Fan: return PrestartBoosterFan;
        case PrestartBoosterId::Peek: return PrestartBoosterPeek;
        case PrestartBoosterId::Plane: return PrestartBoosterPlane;
        case PrestartBoosterId::Jokers: return PrestartBoosterJokers;
        default: return nullptr;
    }
}

// Peek has no infinite form in the reports, so it falls to null.
const char* StatCurrencies::GetPrestartBoosterInfinCurrencyByID(PrestartBoosterId id) {
    switch (id) {
        case PrestartBoosterId::Fan: return PrestartBoosterFanInfin;
        case PrestartBoosterId::Plane: return PrestartBoosterPlaneInfin;
        case PrestartBoosterId::Jokers: return PrestartBoosterJokersInfin;
        default: return nullptr;
    }
}

// Reports one booster even when several flags are set, the first in the order below: Fan with
// Jokers gives Fan's word.
const char* StatCurrencies::GetPrestartBoosterCurrencyByType(PrematchBoosterType flags) {
    if (PrematchBoosterTypeExtension::HasBooster(flags, PrematchBoosterType::Peek)) return PrestartBoosterPeek;
    if (PrematchBoosterTypeExtension::HasBooster(flags, PrematchBoosterType::Fan)) return PrestartBoosterFan;
    if (PrematchBoosterTypeExtension::HasBooster(flags, PrematchBoosterType::Plane)) return PrestartBoosterPlane;
    if (PrematchBoosterTypeExtension::HasBooster(flags, PrematchBoosterType::Jokers)) return PrestartBoosterJokers;
    return nullptr;
}

std::string StatAdventureCurrencies::CurrencyTypeToString(CurrencyType type) {
    switch (type) {
        case CurrencyType::Keys: return ChestsKeys;
        case CurrencyType::GoldCards: return GoldCards;
        case CurrencyType::FortuneTickets: return FortuneTickets;
        case CurrencyType::BattlepassPoints: return BattlepassPoints;
        default:
            throw std::out_of_range(
                fmt::format("Не забудь добавить валюту \"{0}\" в статистику. (Parameter 'type')", EnumName(type)));
    }
}

} // namespace peaks
