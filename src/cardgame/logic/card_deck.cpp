/*
 * Deals ranks and suits from per-rank copy counts and shuffled suit lists. A pick filters the
 * ranks through Candidates, TakeFrom draws one of those left, and TakeCard removes a copy and
 * refreshes current_max_, which the next weighted pick compares against. A pick without candidates
 * falls back to a looser one, down to TakeRandomCard and, once the deck is empty, a random pair
 * that touches no counts. The picks share one random source, so the number and order of draws
 * shape what follows.
 */
#include "cardgame/logic/card_deck.h"

#include <algorithm>
#include <vector>

#include "cardgame/logic/card.h"
#include "cardgame/logic/random.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

constexpr int kFirstRank = static_cast<int>(CardRank::Two);
constexpr int kLastRank = static_cast<int>(CardRank::Ace);

// With the deck run dry a deal still goes on, with any rank and suit.
RankSuitPair RandomPairFromEmptyDeck(Random& random) {
    engine::log::Error("Не хватает карт в колоде");
    // The rank is drawn before the suit, and swapping the two draws would change what a seed
    // deals. The upper bound of Range is exclusive, hence the + 1 here and below.
    const auto rank = static_cast<CardRank>(random.Range(kFirstRank, kLastRank + 1));
    const auto suit = static_cast<CardSuit>(random.Range(1, CardDeck::SuitsCount + 1));
    return {rank, suit};
}

} // namespace

const std::array<CardSuit, CardDeck::SuitsCount> CardDeck::SuitsSet = {CardSuit::Hearts, CardSuit::Diamonds,
                                                                       CardSuit::Clubs, CardSuit::Spades};

// Two gives 0 and Ace gives 12, the indexes into cards_ and suits_; a caller must rule out -1
// before indexing.
int CardDeck::Slot(CardRank rank) {
    const int64_t value = static_cast<int64_t>(rank);
    if (value < kFirstRank || value > kLastRank) return -1;
    return static_cast<int>(value - kFirstRank);
}

CardDeck::CardDeck(Random& random) : random_(random) {
    for (int slot = 0; slot < RanksCount; ++slot) {
        cards_[slot] = SuitsCount;
        auto& order = suits_[slot];
        order = SuitsSet;
        // Fisher-Yates from the last index down to 0, one draw per index.
        for (int i = SuitsCount - 1; i >= 0; --i) std::swap(order[i], order[random_.Range(0, i + 1)]);
    }
    current_max_ = SuitsCount;
}

int CardDeck::Count(CardRank rank) const {
    const int slot = Slot(rank);
    return slot < 0 ? 0 : cards_[slot];
}

const std::array<CardSuit, CardDeck::SuitsCount>& CardDeck::Suits(CardRank rank) const {
    static const std::array<CardSuit, SuitsCount> none{};
    const int slot = Slot(rank);
    return slot < 0 ? none : suits_[slot];
}

void CardDeck::UpdateCurrentMax() {
    const uint8_t highest = *std::max_element(cards_.begin(), cards_.end());
    // An empty deck reports 4, not 0: weighted picks look for count == max, so 0 would make every
    // used-up rank a candidate instead of sending them to the fallback.
    current_max_ = highest == 0 ? SuitsCount : highest;
}

CardSuit CardDeck::TakeFromRank(std::array<CardSuit, SuitsCount>& order, uint8_t& count, CardSuit suit) {
    if (suit != CardSuit::Unknown) {
        auto it = std::find(order.begin(), order.end(), suit);
        // Rotating keeps the suits still in the deck at the front: naming Diamonds in Hearts,
        // Diamonds, Clubs, Spades with count 4 gives Hearts, Clubs, Spades, Diamonds, and count 3
        // then leaves out Diamonds.
        if (it != order.end()) std::rotate(it, it + 1, order.end());
    } else {
        // Nothing moves here, since lowering the count is enough to drop the last suit. An empty
        // rank repeats the suit at index 0.
        suit = order[count > 0 ? count - 1 : 0];
    }
    // A rank fixed more than four times stays at 0.
    if (count > 0) --count;
    return suit;
}

RankSuitPair CardDeck::TakeCard(CardRank rank, CardSuit suit) {
    const int slot = Slot(rank);
    // Only a level that fixes a rank the deck does not hold gets here; its card keeps what it has.
    if (slot < 0) return {rank, suit};
    suit = TakeFromRank(suits_[slot], cards_[slot], suit);
    UpdateCurrentMax();
    return {rank, suit};
}

RankSuitPair CardDeck::TakeFrom(std::span<const CardRank> candidates) {
    // Expects at least one candidate. The draw is over ranks, not copies, so a rank with one copy
    // left counts as much as a rank with four.
    const CardRank rank = candidates[random_.Range(0, static_cast<int32_t>(candidates.size()))];
    return TakeCard(rank, CardSuit::Unknown);
}

namespace {

// The ranks come out in ascending order, so the same counts and the same draw lead to the same
// rank.
template <class Test>
std::vector<CardRank> Candidates(const std::array<uint8_t, 13>& cards, Test test) {
    std::vector<CardRank> ranks;
    for (int slot = 0; slot < 13; ++slot) {
        if (test(static_cast<CardRank>(kFirstRank + slot), cards[slot])) {
            ranks.push_back(static_cast<CardRank>(kFirstRank + slot));
        }
    }
    return ranks;
}

bool NeighboursAny(CardRank rank, std::span<const CardRank> ranks) {
    return std::any_of(ranks.begin(), ranks.end(), [rank](CardRank other) { return Card::CanMatchRanks(rank, other); });
}

} // namespace

RankSuitPair CardDeck::TakeRandomCard() {
    const auto ranks = Candidates(cards_, [](CardRank, uint8_t count) { return count > 0; });
    if (ranks.empty()) return RandomPairFromEmptyDeck(random_);
    return TakeFrom(ranks);
}

RankSuitPair CardDeck::TakeRandomCardWithPredicate(const RankTest& where, bool& success) {
    const auto ranks = Candidates(cards_, [&](CardRank rank, uint8_t count) { return count > 0 && where(rank); });
    if (ranks.empty()) {
        success = false;
        // A card is taken even when success is false; the flag only tells that the test was not
        // met.
        return TakeRandomCard();
    }
    success = true;
    return TakeFrom(ranks);
}

RankSuitPair CardDeck::TakeRandomWeightedCard() {
    const uint8_t max = current_max_;
    const auto ranks = Candidates(cards_, [max](CardRank, uint8_t count) { return count == max; });
    if (ranks.empty()) return TakeRandomCard();
    return TakeFrom(ranks);
}

RankSuitPair CardDeck::TakeRandomMatchableCard(std::span<const CardRank> ranks_to_match) {
    const auto ranks = Candidates(
        cards_, [&](CardRank rank, uint8_t count) { return count > 0 && NeighboursAny(rank, ranks_to_match); });
    if (ranks.empty()) return TakeRandomWeightedCard();
    return TakeFrom(ranks);
}

// Tries full-count neighbours, then any neighbour left, then any full-count rank. To match a Two
// with the maximum at 4, Ace at 3 and Three at 2, the first step finds nothing and the second
// picks between Ace and Three.
RankSuitPair CardDeck::TakeRandomWeightedMatchableCardOrDefault(std::span<const CardRank> ranks_to_match) {
    const uint8_t max = current_max_;
    const auto ranks = Candidates(
        cards_, [&](CardRank rank, uint8_t count) { return count == max && NeighboursAny(rank, ranks_to_match); });
    if (ranks.empty()) return TakeRandomMatchableCard(ranks_to_match);
    return TakeFrom(ranks);
}

RankSuitPair CardDeck::TakeRandomWeightedCardByPredicateOrRandom(const RankTest& where, bool& success) {
    const uint8_t max = current_max_;
    const auto ranks = Candidates(cards_, [&](CardRank rank, uint8_t count) { return count == max && where(rank); });
    if (ranks.empty()) return TakeRandomCardWithPredicate(where, success);
    success = true;
    return TakeFrom(ranks);
}

} // namespace peaks
