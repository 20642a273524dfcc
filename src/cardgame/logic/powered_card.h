#pragma once

#include <cstdint>

#include "cardgame/logic/card.h"

namespace peaks {

// A board card overgrown with Power layers of ivy. A match while layers remain spends the hand's
// current card on it instead, which flies onto it and takes one layer off for a few coins; the
// match that finds the last layer takes the card. A booster fan takes off one layer per hit.
class PoweredCard : public Card {
public:
    static constexpr int32_t LayerReward = 5;

    Card* FlyingCard = nullptr;
    int32_t Reward = 0;

    bool Match() override;
    void DestroyCardByFan(int32_t order, bool add_streak) override;
    void OnCompleteFlipEffect(bool is_open) override;
    void Clear() override;

    void UpdateCurrentCard();
    void MoveFlyingCardToThis(engine::Callback<void()> on_complete);
    void OnCardReachThis();
    void PlayUpdateByFanEffect(int32_t order);

private:
    void OnCardReach(Card* flying, int32_t reward);
};

} // namespace peaks
