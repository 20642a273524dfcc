#include "cardgame/logic/field_random_shuffler.h"

#include "cardgame/logic/card.h"
#include "cardgame/logic/card_places.h"
#include "cardgame/logic/card_random_deck.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/random.h"

namespace peaks {

FieldRandomShuffler::FieldRandomShuffler(peaks::Field* field) : Controller(field) {}
FieldRandomShuffler::~FieldRandomShuffler() = default;

void FieldRandomShuffler::Prepare(int32_t seed) {
    deck_ = std::make_unique<CardRandomDeck>(SubtractiveGenerator(seed));

    int32_t gift_cards = 0;
    CardPlaces places(Field->Board->GetCards());
    for (CardPlace* place : places.GetTree()) {
        Card* card = place->Card;
        if (CardPerkExtension::IsRanked(card->Settings.Perks)) card->SetRankAndSuit(deck_->TakeRandomCard());
        if (card->Type == CardType::Gift) gift_cards += card->Power;
    }
    for (Card* card : Field->Hand->GetLibrary()) card->SetRankAndSuit(deck_->TakeRandomCard());

    streak_queue_.clear();
    for (int32_t i = 0; i < gift_cards + StreakQueueCapacity; ++i) streak_queue_.push_back(deck_->TakeRandomCard());

    // The half jokers' suits are the first draws of their own generator, so they do not depend on
    // how many cards the level dealt before them.
    SubtractiveGenerator suits(seed);
    for (Card* card : Field->Board->GetCards()) {
        if (card->Type == CardType::HalfJoker && card->Suit == CardSuit::Unknown) {
            card->Suit = static_cast<CardSuit>(suits.Next(1, 5));
        }
    }
}

RankSuitPair FieldRandomShuffler::GetRandomCard() {
    if (streak_queue_.empty()) {
        // More rewards and gifts than were foreseen: go on drawing from the play's deck.
        if (!deck_) deck_ = std::make_unique<CardRandomDeck>(SubtractiveGenerator(1));
        return deck_->TakeRandomCard();
    }
    const RankSuitPair pair = streak_queue_.front();
    streak_queue_.pop_front();
    return pair;
}

void FieldRandomShuffler::Clear() {
    streak_queue_.clear();
}

} // namespace peaks
