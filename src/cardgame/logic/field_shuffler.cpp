/*
 * Builds one deck per play and spends it in two stages. Prepare records the starting counts and
 * deals the board in rounds, first taking out the cards whose rank is fixed. Later the hand
 * getters draw from what is left in the same deck, so Prepare has to run before them. A luck roll
 * decides whether each such card should fit the board, and the outcome is kept in a counter that
 * steers the next roll.
 */
#include "cardgame/logic/field_shuffler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cardgame/logic/card.h"
#include "cardgame/logic/card_deck.h"
#include "cardgame/logic/card_places.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/random.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"

namespace peaks {

// Both tables are indexed by progress band. While the run of misses is below the band's threshold,
// CalcLuck decides, and from the threshold on the fixed luck does. In bands 0 and 1 the threshold
// is 0, so the fixed 0.85 always applies; in band 6 misses 0, 1 and 2 still use CalcLuck.
const std::array<int, FieldShuffler::BandsCount> FieldShuffler::HandTakeThresholds = {0, 0, 1, 1, 1, 2, 3, 3};
const std::array<float, FieldShuffler::BandsCount> FieldShuffler::ThresholdLucks = {0.85f, 0.85f, 0.85f, 1.0f,
                                                                                    1.0f,  1.0f,  0.85f, 0.5f};

FieldShuffler::FieldShuffler(peaks::Field* field) : Controller(field) {}
FieldShuffler::~FieldShuffler() = default;

bool FieldShuffler::IsRankUnset(CardRank rank) {
    return rank == CardRank::Unknown || rank == CardRank::Default;
}

void FieldShuffler::Prepare(float difficulty, float base_luck) {
    base_luck_ = base_luck;
    // These counts are the baselines for every later share of the board and pile, so they are read
    // before play removes anything.
    start_hand_ = Field->Hand->LibraryCount();
    start_board_ = Field->Board->CardsCount();
    deck_ = std::make_unique<CardDeck>(peaks::Field::Random());
    DealBoard(difficulty);
    for (Card* card : Field->Board->GetCards()) {
        if (card->Type == CardType::HalfJoker && card->Suit == CardSuit::Unknown) {
            card->Suit = static_cast<CardSuit>(peaks::Field::Random().Range(1, 5));
        }
    }
}

void FieldShuffler::DealBoard(float difficulty) {
    const std::vector<Card*> board = Field->Board->GetCards();
    CardPlaces places(board);

    // Fixed cards leave the deck first, those with a suit before those without, so that a card
    // without a suit gets one that no fixed card of its rank already has.
    std::vector<Card*> fixed;
    auto collect = [&fixed](Card* card) {
        if (CardPerkExtension::IsRanked(card->Settings.Perks) && !IsRankUnset(card->Rank)) fixed.push_back(card);
    };
    for (Card* card : Field->Hand->GetLibrary()) collect(card);
    for (Card* card : board) collect(card);
    std::stable_partition(fixed.begin(), fixed.end(), [](Card* card) { return card->Suit != CardSuit::Unknown; });
    for (Card* card : fixed) card->SetRankAndSuit(deck_->TakeCard(card->Rank, card->Suit));

    auto deal_if_unset = [](Card* card) {
        return CardPerkExtension::IsRanked(card->Settings.Perks) && IsRankUnset(card->Rank);
    };

    // The roots are marked placed up front, which keeps them out of the rounds below and lets the
    // cards next to them unlock.
    for (CardPlace* root : places.GetRoots()) {
        root->Locked = false;
        root->Placed = true;
        places.TryToUnlockBlockers(*root);
        if (deal_if_unset(root->Card)) root->SetRankAndSuit(deck_->TakeRandomWeightedCard());
    }

    // Each round handles the places that are unlocked and not yet placed. Places unlocked during a
    // round wait for the next one, and the loop ends when a round finds none.
    for (;;) {
        std::vector<std::pair<int32_t, CardPlace*>> candidates;
        for (auto& place : places.Places()) {
            if (!place->Locked && !place->Placed) candidates.emplace_back(0, place.get());
        }
        if (candidates.empty()) break;
        // Random keys shuffle the round; the stable sort leaves equal keys in place order.
        for (auto& candidate : candidates) candidate.first = peaks::Field::Random().Next();
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [key, place] : candidates) {
            Card* card = place->Card;
            if (deal_if_unset(card)) {
                const float r = peaks::Field::Random().Range(0.0f, 1.0f);
                // With difficulty 0.3 about three cards in ten ignore their neighbours; with 0
                // none do.
                if (difficulty > r) {
                    place->SetRankAndSuit(deck_->TakeRandomWeightedCard());
                } else {
                    const std::vector<CardRank> ranks = places.GetUnreservedRanks();
                    const RankSuitPair pair = deck_->TakeRandomWeightedMatchableCardOrDefault(ranks);
                    place->SetRankAndSuit(pair);
                    // Reserving the rank influences what GetUnreservedRanks offers to the cards
                    // dealt after this one.
                    places.ReservePlaceForRank(pair.Rank);
                }
            } else {
                place->Placed = true;
            }
            place->BlockCards();
            places.TryToUnlockBlockers(*place);
        }
    }

    // Only cards that are not ranked can still lack a suit here; the suit is cosmetic for them.
    for (Card* card : Field->Hand->GetLibrary()) {
        if (card->Rank != CardRank::Unknown && card->Suit == CardSuit::Unknown) {
            card->Suit = static_cast<CardSuit>(engine::Services::Random().Range(1, 5));
        }
    }
}

bool FieldShuffler::IsLucky(float luck) {
    return peaks::Field::Random().Range(0.0f, 1.0f) < luck;
}

// Asks the deck for a rank that fits some open ranked card, or, when good is false, one that fits
// none. With no such card open, the first test rejects every rank and the second accepts every
// rank.
RankSuitPair FieldShuffler::GetCard(bool good, bool& success) {
    std::vector<CardRank> open_ranks;
    for (Card* card : Field->Board->GetCards()) {
        if (card->IsOpen() && card->CanMatch() && CardPerkExtension::IsRanked(card->Settings.Perks))
            open_ranks.push_back(card->Rank);
    }
    auto neighbours_open = [&open_ranks](CardRank rank) {
        return std::any_of(open_ranks.begin(), open_ranks.end(),
                           [rank](CardRank open) { return Card::CanMatchRanks(rank, open); });
    };
    const CardDeck::RankTest wanted = good ? CardDeck::RankTest(neighbours_open)
                                           : CardDeck::RankTest([&](CardRank rank) { return !neighbours_open(rank); });
    return deck_->TakeRandomWeightedCardByPredicateOrRandom(wanted, success);
}

namespace {

// How much of a pile is left. A pile that started empty has nothing left to measure, and counts
// as used up rather than dividing by zero.
float Share(int count, int start) {
    return start > 0 ? static_cast<float>(count) / static_cast<float>(start) : 0.0f;
}

} // namespace

int FieldShuffler::ProgressBand() const {
    // With 21 of 28 cards left progress is 0.25, which is band 2. A cleared board gives 1.0 and so
    // 8, which the last clamp brings back to 7.
    const float progress = std::clamp(1.0f - Share(Field->Board->CardsCount(), start_board_), 0.0f, 1.0f);
    const int band = static_cast<int>(std::floor(progress / (1.0f / BandsCount)));
    return std::clamp(band, 0, BandsCount - 1);
}

// Luck rises when the pile runs down faster than the board. With base 0.5, 16 of 25 board cards
// and 9 of 25 pile cards left, it is 0.5 + 0.8 - 0.6 = 0.7. At the start both roots are 1 and
// cancel out, leaving the base.
float FieldShuffler::CalcLuck() const {
    const float board_share = Share(Field->Board->CardsCount(), start_board_);
    const float hand_share = Share(Field->Hand->LibraryCount(), start_hand_);
    return std::clamp(base_luck_ + std::sqrt(board_share) - std::sqrt(hand_share), 0.0f, 1.0f);
}

RankSuitPair FieldShuffler::GetFirstCardForHand() {
    const bool good = IsLucky(FirstCardLuck);
    bool success = false;
    const RankSuitPair pair = GetCard(good, success);
    // Anything but a wanted and found fit counts as the first miss.
    if (!(good && success)) cards_taken_ = 1;
    return pair;
}

RankSuitPair FieldShuffler::GetNextCardForHand() {
    const int band = ProgressBand();
    const float luck = cards_taken_ < HandTakeThresholds[band] ? CalcLuck() : ThresholdLucks[band];
    const bool good = IsLucky(luck);
    bool success = false;
    const RankSuitPair pair = GetCard(good, success);
    // success says whether the wish was met, not whether the card fits. A wanted fit that failed
    // and a wanted miss that succeeded both leave a useless card, so the run grows. When the two
    // flags are equal the card fits, even if a miss was wanted, and the run starts over.
    if (good != success) {
        ++cards_taken_;
    } else {
        cards_taken_ = 0;
    }
    return pair;
}

CardSuit FieldShuffler::GetRandomSuit() {
    return static_cast<CardSuit>(peaks::Field::Random().Range(1, 5));
}

// Only the run of misses is reset; the deck, counts and base luck stay until the next Prepare
// replaces them.
void FieldShuffler::Clear() {
    cards_taken_ = 0;
}

} // namespace peaks
