#pragma once

#include <memory>
#include <vector>

#include "cardgame/logic/controller.h"

namespace peaks {

class Card;
class CloudCard;
class SubtractiveGenerator;

// Pairs petards with their clouds, gives every task a target card and a condition when the level
// is built, and checks every matched card against the tasks.
class FieldPetards : public Controller {
public:
    explicit FieldPetards(peaks::Field* field);
    ~FieldPetards() override;

    std::vector<CloudCard*> CloudCards; // by Layer, lowest first
    std::unique_ptr<SubtractiveGenerator> Random;

    void Prepare(int32_t seed);
    void OnPlayerAction(Card* card);
    void TryRollbackTask(Card* card);
    void UpdatePinnedCard(Card* card, Card* new_gold_card);
    void AllowTasksEffect() {}
    void Clear() override;

private:
    void SetTasks();
};

} // namespace peaks
