#pragma once

#include <cstdint>

#include "cardgame/logic/controller.h"

namespace peaks {

class Card;

// Whether a board card can be taken onto the current card, and the take itself.
class FieldMatches : public Controller {
public:
    // The rank difference of Ace and Two, which are neighbours.
    static constexpr int32_t MaxDiff = 12;

    explicit FieldMatches(peaks::Field* field) : Controller(field) {}

    bool CanMatch(Card* card) const;
    // The current card goes to the discard pile and this card takes its place.
    void Match(Card* card);
    void Clear() override {}
};

} // namespace peaks
