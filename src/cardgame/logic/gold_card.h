#pragma once

#include <cstdint>

#include "cardgame/logic/card.h"

namespace peaks {

class Effect;

// A plain, rank-matched card that also counts for the gold-cards tournament when it is taken.
// The gold-cards controller (FieldGoldCards) turns random board cards into gold cards while the
// level is built; the card reports itself there once, when the trail of its take reaches the
// vault, or at once when a booster fan blows it away.
class GoldCard : public Card {
public:
    bool WasMatched = false; // counted already

    void Clear() override;
    void DestroyCardByFan(int32_t order, bool add_streak) override;
    void PlayTakeEffect() override;
    void OnChangeOpenState(bool is_open) override;

    // Counts the card into the tournament, once.
    void OnTake();
    // The board card it replaced dissolves into gold; order staggers several conversions.
    void PlayCreateEffect(int32_t order);

private:
    void OnGoldTrailHit();
};

} // namespace peaks
