#pragma once

#include <cstdint>

#include "cardgame/logic/controller.h"

namespace peaks {

class Card;
class Effect;

// The closing blast of a won level with coins in its vault: every card left in the draw pile is
// blown away for coins, the first five at 1x to 5x their reward and the rest at 5x.
class FieldLastBlast : public Controller {
public:
    static constexpr int32_t MaxMultiplier = 5;

    explicit FieldLastBlast(peaks::Field* field) : Controller(field) {}
    void PlayEffect();
    void Clear() override {}

    // The coins the blast pays for the card removed at order (counting from 1).
    static int32_t CoinsFor(const Card& card, int32_t order, bool fixed_rewards);

private:
    void OnCardRemoved(int32_t order, Card* card);
    void OnComplete(Effect* effect);
};

} // namespace peaks
