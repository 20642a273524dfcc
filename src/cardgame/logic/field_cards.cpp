/*
 * Hands out card objects under fresh ids, reusing pooled ones of the same type first, and keeps
 * the map from id to live card.
 */
#include "cardgame/logic/field_cards.h"

#include "cardgame/logic/card.h"
#include "cardgame/logic/cards_factory.h"

namespace peaks {

FieldCards::FieldCards(peaks::Field* field) : Controller(field) {}

FieldCards::~FieldCards() = default;

Card* FieldCards::Create(CardType type) {
    // A pooled object gets a new id too, so an id kept from its former life does not find it.
    int32_t id = IdGenerator.GetId();
    Card* card = nullptr;
    if (Pool.Has(type)) {
        card = Pool.Take(type);
    } else {
        objects_.push_back(CardsFactory::CreateCard(type));
        card = objects_.back().get();
    }
    card->Reborn(id, type, Field);
    cards_.Set(id, card);
    return card;
}

Card* FieldCards::GetCardById(int32_t id) const {
    Card* const* found = cards_.Find(id);
    return found ? *found : nullptr;
}

void FieldCards::KillCard(Card* card) {
    RemoveCard(card);
    ReturnToPool(card);
}

void FieldCards::RemoveCard(Card* card) {
    cards_.Erase(card->Id);
}

void FieldCards::ReturnToPool(Card* card) {
    Pool.Push(card->Type, card);
}

void FieldCards::Clear() {
    // Killing works on a copy, because KillCard erases from the map and would disturb a walk over
    // it.
    std::vector<Card*> live;
    for (const auto& [id, card] : cards_) live.push_back(card);
    for (Card* card : live)
        if (!card->IsDead()) card->Kill(true, true);
    cards_.Clear();
    IdGenerator.Clear();
}

} // namespace peaks
