#pragma once

#include <memory>
#include <vector>

#include "cardgame/logic/rank_suit_pair.h"

namespace peaks {

class Card;

// One board card as the deal sees it: the covering relations copied from the card and the deal's
// own flags. A place is locked until every card under it is dealt, and again once a dealt card
// lies on it; a reserved place already has a later card chosen to neighbour its rank.
class CardPlace {
public:
    explicit CardPlace(peaks::Card* card) : Card(card) {}

    // The card's rank always; its suit only when it has none. The place is then placed.
    void SetRankAndSuit(const RankSuitPair& pair);
    // Every place under this one becomes locked.
    void BlockCards();

    peaks::Card* Card;
    std::vector<CardPlace*> Blocks;  // the places this card covers
    std::vector<CardPlace*> Blocked; // the places covering this card
    bool Reserved = false;
    bool Locked = true;
    bool Placed = false;
};

// The places of a board, in board order, and the walks the deals take over them: from the cards
// that cover nothing upwards.
class CardPlaces {
public:
    // Every card named in the covering lists must be among the given cards; otherwise this throws
    // std::out_of_range.
    explicit CardPlaces(const std::vector<Card*>& cards_on_board);

    std::vector<CardPlace*> GetRoots() const;
    // Each place covering this one whose covered places are all placed loses its locked flag.
    void TryToUnlockBlockers(CardPlace& place);
    // Ranks of the ranked, unlocked, placed, unreserved places in board order, duplicates kept.
    std::vector<CardRank> GetUnreservedRanks() const;
    // Reserves the first unlocked, placed, unreserved place whose rank neighbours the rank.
    void ReservePlaceForRank(CardRank rank);
    // Breadth first from the roots; every place reachable from a root once, roots first.
    std::vector<CardPlace*> GetTree() const;

    const std::vector<std::unique_ptr<CardPlace>>& Places() const { return places_; }

private:
    std::vector<std::unique_ptr<CardPlace>> places_;
};

} // namespace peaks
