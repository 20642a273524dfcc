#pragma once

#include <cstdint>

#include "economy/currency_type.h"
#include "engine/base/ordered_map.h"

namespace peaks {

// The player's wealth and live-event standing at the moment of a report, taken fresh for each
// one and read by the analytics sink.
class PlayerState {
public:
    void FillFromPlayerData();
    // Reports carry infinite lives as the negated seconds left, else the life count.
    int32_t GetLives() const { return LivesInfinite > 0 ? -LivesInfinite : LivesCount; }

    int32_t CurrentLevel = 0;
    int32_t CurrentMetaLevel = 0;
    int32_t Attempts = 0;
    int32_t LivesCount = 0;
    int32_t LivesInfinite = 0;
    int32_t CoinsCount = 0;
    int32_t GemsCount = 0;
    int32_t BoosterUndoCount = 0;
    int32_t BoosterJokerCount = 0;
    int32_t BoosterAdditionalCardsCount = 0;
    int32_t PrestartBoosterJokersCount = 0;
    int32_t PrestartBoosterPlaneCount = 0;
    int32_t PrestartBoosterFanCount = 0;
    int32_t PlaceInTournament = 0;
    int32_t GoldCardsOnLevel = -1;
    int32_t PumpkinLevel = -1;
    int32_t HatLevel = -1;
    int32_t FortuneWheelTickets = 0;
    int32_t PathAdventureLevel = -1;
    engine::OrderedMap<CurrencyType, int32_t> CurrencyCounts;
    engine::OrderedMap<CurrencyType, int32_t> CurrencyTotalCounts;
};

} // namespace peaks
