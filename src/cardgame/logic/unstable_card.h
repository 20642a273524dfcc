#pragma once

#include <cstdint>

#include "cardgame/logic/card.h"

namespace peaks {

// A board card whose rank moves while it lies open: every Timeout player actions by Step, round
// the ranks Two to Ace. Matching it freezes it at the rank it had.
class UnstableCard : public Card {
public:
    int32_t Step = 0;
    int32_t Timeout = 0;
    bool IsCountingDown = true;
    int32_t Countdown = 0; // 0 at the start, so the first counted action moves it

    // One lap round Two..Ace for steps of up to twelve either way.
    static CardRank WrapRank(int64_t rank);

    void InitByData(const CardData& data) override;
    void Clear() override;
    bool Match() override;
    void PreDestroy() override;

    void TryChangeRank();
    void TryUndo();
    void PlayUpdateUnstableRankEffect();
    void PlayHideArrowsEffect();
};

} // namespace peaks
