#pragma once

#include <cstdint>

#include "cardgame/logic/card.h"

namespace peaks {

// A board card wrapped in bubbles. It cannot be matched while wrapped; the level's bubbles fan
// blows the bubbles off once the fan and the card are open together (FieldBubbles).
class BubblesCard : public Card {
public:
    bool BubblesActive = true;

    void ActivateBubbles() { BubblesActive = true; }
    // Unwraps the card, and its bubbles burst on screen.
    void RemoveBubbles();

    void Clear() override;
    bool CanMatch() override { return !BubblesActive; }
    bool Match() override;
    // A wrapped card is still on the board and covers others, so a booster fan leaves it be.
    bool CanBeDestroyedByFan() override;
    void OnStartFlipEffect(bool is_open) override;
    void OnCompleteFlipEffect(bool is_open) override;
};

// The bubbles fan: never matched, never blown away by a booster fan. While wrapped cards remain it
// blows the bubbles off every open one; after the last it spins away and frees what it covers.
class BubblesFanCard : public Card {
public:
    // Wrapped bubbles cards still to clear; 0 for a dead fan.
    int32_t BubblesCount() const;

    bool CanMatch() override { return false; }
    void PlayFakeMatchEffect() override;
    void OnStartFlipEffect(bool is_open) override;
    void OnCompleteFlipEffect(bool is_open) override;

    void PlayAppearEffect();
    void PlayActivateEffect(int32_t bubbles_cleared);
    // Spins the fan away; when that ends the fan is destroyed and frees the cards it covered.
    void Destroy(int32_t bubbles_cleared);

private:
    void OnDestroyEffectComplete(Effect* effect);
};

} // namespace peaks
