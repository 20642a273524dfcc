#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "cardgame/logic/controller.h"
#include "cardgame/logic/rank_suit_pair.h"

namespace peaks {

class CardRandomDeck;

// Deals a fully random play: every ranked board card and every draw-pile card straight from one
// deck over a generator seeded with the play's seed, replacing what the level fixed. It also
// draws ahead the cards that streak rewards and gift cards hand out later.
class FieldRandomShuffler : public Controller {
public:
    // Cards drawn ahead beyond those the gift cards will need.
    static constexpr int StreakQueueCapacity = 10;

    explicit FieldRandomShuffler(peaks::Field* field);
    ~FieldRandomShuffler() override;

    void Prepare(int32_t seed);
    // The next card drawn ahead; once those run out, a fresh card from the deck.
    RankSuitPair GetRandomCard();
    void Clear() override;

    const std::deque<RankSuitPair>& StreakQueue() const { return streak_queue_; }
    CardRandomDeck* Deck() const { return deck_.get(); }

private:
    std::unique_ptr<CardRandomDeck> deck_;
    std::deque<RankSuitPair> streak_queue_;
};

} // namespace peaks
