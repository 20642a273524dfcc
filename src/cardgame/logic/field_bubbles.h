#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/logic/controller.h"

namespace peaks {

class BubblesCard;
class BubblesFanCard;
class Effect;

// The bubbles of a level: its one fan, its bubbles cards and how many are still wrapped. When a
// flip leaves the fan and wrapped cards open together, the wrapped ones are unwrapped at once and
// the bubble scene plays, in which the player pops coin bubbles for a coin each.
class FieldBubbles : public Controller {
public:
    static constexpr int32_t CoinsInBubble = 1;
    static constexpr int32_t CoinBubblesCount = 5;
    static constexpr int32_t EmptyBubblesCountMin = 10;
    static constexpr int32_t EmptyBubblesCountMax = 20;

    explicit FieldBubbles(peaks::Field* field) : Controller(field) {}

    bool IsEnabled = false;
    BubblesFanCard* Fan = nullptr;
    std::vector<BubblesCard*> Bubbles;
    int32_t ActiveBubbles = 0;

    void Prepare();
    int32_t GetBubblesCount() const;
    void OnStartFanOpen();
    void OnStartBubblesCardOpen();
    void OnBubblesCardOrFanOpen();
    bool TryRemoveBubbles();
    void OnCoinBubblePop();
    void Clear() override;

private:
    bool AnyOpenWrapped() const;
    void OnBubblesEffectStarted();
};

} // namespace peaks
