#pragma once

#include <vector>

#include "cardgame/logic/controller.h"
#include "engine/base/callback.h"

namespace peaks {

class Card;

// The joker booster: a joker in the hand in place of the current card. The jokers pre-match
// booster turns up to two plain board cards into jokers.
class FieldJokers : public Controller {
public:
    using Action = engine::Callback<void()>;
    static constexpr int PrematchJokersCount = 2;

    explicit FieldJokers(peaks::Field* field);

    bool CanUseJoker() const;
    void UpdateLock();
    bool CreateJokerInHand(Action on_confirm_usage, Action on_complete);
    // Chooses the cards at once and converts them in order; the caller plays them as it goes.
    std::vector<Card*> ConvertRandomCardsToJokers();
    void Clear() override {}
};

} // namespace peaks
