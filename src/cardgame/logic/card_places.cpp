/*
 * Mirrors the board's covering relations as a graph of places and tracks which of them are open
 * during a deal. The constructor links the places, GetRoots and GetTree walk them from the bottom
 * upwards, and the Locked, Placed and Reserved flags decide which ranks are still offered for
 * matching.
 */
#include "cardgame/logic/card_places.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field_shuffler.h"

namespace peaks {

void CardPlace::SetRankAndSuit(const RankSuitPair& pair) {
    Card->Rank = pair.Rank;
    if (Card->Suit == CardSuit::Unknown) Card->Suit = pair.Suit;
    // TryToUnlockBlockers reads this flag, so a card must be set before the places covering it are
    // checked.
    Placed = true;
}

void CardPlace::BlockCards() {
    for (CardPlace* covered : Blocks) covered->Locked = true;
}

CardPlaces::CardPlaces(const std::vector<Card*>& cards_on_board) {
    places_.reserve(cards_on_board.size());
    std::unordered_map<const Card*, CardPlace*> by_card;
    for (Card* card : cards_on_board) {
        places_.push_back(std::make_unique<CardPlace>(card));
        by_card.emplace(card, places_.back().get()); // the first place of a card wins
    }
    auto place_of = [&](const Card* card) {
        auto found = by_card.find(card);
        if (found == by_card.end()) throw std::out_of_range("card of a cover is not on the board");
        return found->second;
    };
    // Linking needs a second pass because a card may name one that comes later on the board.
    for (auto& place : places_) {
        for (Card* covering : place->Card->Blocked) place->Blocked.push_back(place_of(covering));
        for (Card* covered : place->Card->Blocks) place->Blocks.push_back(place_of(covered));
    }
}

std::vector<CardPlace*> CardPlaces::GetRoots() const {
    std::vector<CardPlace*> roots;
    for (auto& place : places_) {
        if (place->Card->Blocks.empty()) roots.push_back(place.get());
    }
    return roots;
}

void CardPlaces::TryToUnlockBlockers(CardPlace& place) {
    for (CardPlace* covering : place.Blocked) {
        // A card covering two places stays locked after the first is placed and opens after the
        // second.
        const bool all_placed =
            std::all_of(covering->Blocks.begin(), covering->Blocks.end(), [](CardPlace* p) { return p->Placed; });
        if (all_placed) covering->Locked = false;
    }
}

std::vector<CardRank> CardPlaces::GetUnreservedRanks() const {
    std::vector<CardRank> ranks;
    for (auto& place : places_) {
        if (CardPerkExtension::IsRanked(place->Card->Settings.Perks) && !place->Locked && place->Placed &&
            !place->Reserved) {
            ranks.push_back(place->Card->Rank);
        }
    }
    return ranks;
}

// One call reserves at most one place, so two places of equal rank take two calls; without a match
// nothing changes.
void CardPlaces::ReservePlaceForRank(CardRank rank) {
    for (auto& place : places_) {
        if (!place->Locked && place->Placed && !place->Reserved && Card::CanMatchRanks(place->Card->Rank, rank)) {
            place->Reserved = true;
            return;
        }
    }
}

std::vector<CardPlace*> CardPlaces::GetTree() const {
    std::vector<CardPlace*> walk;
    std::deque<CardPlace*> queue;
    std::unordered_set<CardPlace*> visited;
    for (CardPlace* root : GetRoots()) {
        queue.push_back(root);
        visited.insert(root);
    }
    while (!queue.empty()) {
        CardPlace* place = queue.front();
        queue.pop_front();
        for (CardPlace* covering : place->Blocked) {
            // Marking a place as it enters the queue keeps one that covers several others from
            // being listed twice. It appears at its shortest distance from a root, so it can
            // precede a place it covers.
            if (visited.insert(covering).second) queue.push_back(covering);
        }
        walk.push_back(place);
    }
    return walk;
}

} // namespace peaks
