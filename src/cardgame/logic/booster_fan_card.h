#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/logic/card.h"
#include "engine/base/callback.h"

namespace peaks {

class Effect;

// The fan, a pre-match booster that arrives as a card shuffled into the upper part of the draw
// pile. Drawn, it does not stay in the hand: the previous current card comes back (or the next
// one is drawn) and the fan blows up to three open board cards away, special cards first. A blown
// card that can be matched passes through the hand; the others are destroyed.
class BoosterFanCard : public Card {
public:
    static constexpr int32_t CardsToRemove = 3;

    std::vector<Card*> CardsToDestroy;

    // Shuffles into the pile with its show; the first callback runs when the logic may go on,
    // the second when the show ends.
    void PlayCreateEffect(engine::Callback<void()> on_complete_critical, engine::Callback<void()> on_complete);
    void OnStartTakeFromLibrary() override;
    void OnTakeFromLibrary() override;
    void Clear() override;

    void PrepareCardsToDestroy();
    void PlayActivateEffect();
    void DestroyRandomCard(int32_t order);

private:
    void OnCreateCritical(Effect* effect);
    void OnCreateComplete(Effect* effect);
    void OnActivateComplete(Effect* effect);
    engine::Callback<void()> on_create_critical_;
    engine::Callback<void()> on_create_complete_;
};

} // namespace peaks
