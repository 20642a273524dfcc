#pragma once

#include <cstdint>

#include "cardgame/logic/card.h"
#include "engine/base/routine.h"

namespace peaks {

// A board card with a countdown. Once play has begun, an open bomb counts one turn down for every
// player action; at zero it explodes and its sparks destroy up to three cards at the bottom of
// the draw pile. Matching the bomb defuses it; an exploded bomb stays as a plain card.
class BombCard : public Card {
public:
    static constexpr int32_t CardsToDestroy = 3;
    static constexpr int32_t DefaultPower = 15;

    bool HasStartedTimer = false;
    int32_t TurnsLeft = 0;

    void InitByData(const CardData& data) override;
    void Clear() override;
    bool Match() override;
    void OnCompleteFlipEffect(bool is_open) override;

    void StartTimer();
    void StopTimer();
    void IncreaseTimer();
    void DecreaseTimer();
    // A spark landed in the draw pile: its bottom card goes.
    void OnSparkHit();
    // The explosion is over: the pile closes up and the loss is tested.
    void OnBombBlow();

private:
    void OnBlowEffectComplete(class Effect* effect);
    engine::Routine BlowWithoutView();
    engine::Routine StartTimerAfterMove();
    bool HoldBlowOnce();
    bool HoldStartOnce();
    bool hold_blow_ = false;
    bool hold_start_ = false;
};

} // namespace peaks
