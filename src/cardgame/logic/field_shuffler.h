#pragma once

#include <array>
#include <memory>

#include "cardgame/logic/controller.h"
#include "cardgame/logic/rank_suit_pair.h"

namespace peaks {

class CardDeck;

// Deals a level the usual, luck-driven way. At construction it gives every board card without a
// fixed rank a rank from the play's deck, from the cards that cover nothing up to the top, each
// tied to an uncovered dealt neighbour unless the difficulty says otherwise. During play it deals
// each plain draw-pile card the moment it is turned: a luck model, driven by how far the board
// and the pile have gone down and by how many turned cards in a row matched nothing, decides
// whether that card should fit an open board card.
class FieldShuffler : public Controller {
public:
    static constexpr float FirstCardLuck = 0.85f;
    static constexpr int BandsCount = 8;
    static const std::array<int, BandsCount> HandTakeThresholds;
    static const std::array<float, BandsCount> ThresholdLucks;

    explicit FieldShuffler(peaks::Field* field);
    ~FieldShuffler() override;

    // Makes the deck and deals the board. difficulty is the chance that a card is dealt without
    // regard to its neighbours.
    void Prepare(float difficulty, float base_luck);
    RankSuitPair GetFirstCardForHand();
    RankSuitPair GetNextCardForHand();
    CardSuit GetRandomSuit();
    void Clear() override;

    // A ranked card whose rank is one of these has no rank yet and is dealt. A card read without
    // "Rank" carries Default, which the deck does not hold.
    static bool IsRankUnset(CardRank rank);

    CardDeck* Deck() const { return deck_.get(); }
    int StartHand() const { return start_hand_; }
    int StartBoard() const { return start_board_; }
    float BaseLuck() const { return base_luck_; }
    int CardsTaken() const { return cards_taken_; }
    // The board's progress band, 0..7, and the dynamic luck.
    int ProgressBand() const;
    float CalcLuck() const;

private:
    void DealBoard(float difficulty);
    bool IsLucky(float luck);
    RankSuitPair GetCard(bool good, bool& success);

    std::unique_ptr<CardDeck> deck_;
    int start_hand_ = 0;
    int start_board_ = 0;
    float base_luck_ = 0.5f;
    int cards_taken_ = 0;
};

} // namespace peaks
