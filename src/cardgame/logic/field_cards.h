#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/controller.h"
#include "cardgame/logic/id_generator.h"
#include "core/objects_pool.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Card;

// Every card object of the field, by id. Killed cards go back to a pool per type and are reused,
// last in first out. The registry owns every object it ever made until the field goes, so cards
// that other cards still list after their death remain valid objects.
class FieldCards : public Controller {
public:
    explicit FieldCards(peaks::Field* field);
    ~FieldCards() override;

    // A card of the type with the next id: a pooled object when there is one, else a new one.
    Card* Create(CardType type);
    Card* GetCardById(int32_t id) const;
    void KillCard(Card* card);
    void RemoveCard(Card* card);
    void ReturnToPool(Card* card);
    // Kills every live card with the full clean-up, forgets them and restarts the ids at 0.
    void Clear() override;

    // Live cards by id, in order of creation.
    const engine::OrderedMap<int32_t, Card*>& Cards() const { return cards_; }

    peaks::IdGenerator IdGenerator;
    ObjectsPool<CardType, Card*> Pool;

private:
    engine::OrderedMap<int32_t, Card*> cards_;
    std::vector<std::unique_ptr<Card>> objects_; // every object made for this field
};

} // namespace peaks
