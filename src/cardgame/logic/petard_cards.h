#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cardgame/logic/card.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class CloudCard;
class SubtractiveGenerator;

// A petard carries a few tasks, each asking for a matched card of some rank, suit or colour. When
// every task is ticked off the petard goes off, and it and its cloud (paired by Group) leave the
// board, uncovering what the cloud hid. Neither card is a task card of the level.
class PetardCard : public Card {
public:
    std::vector<PetardTask> Tasks;
    CloudCard* Cloud = nullptr;
    // Working table of the kind distribution: key (a rank's, suit's or colour's name) to task ids.
    engine::OrderedMap<std::string, std::vector<int32_t>> PossibleTasks;
    SubtractiveGenerator* Random = nullptr;

    // The petard or its cloud is covered.
    bool IsBlocked() const;

    void InitByData(const CardData& data) override;
    void SetRng(SubtractiveGenerator* rng) { Random = rng; }
    void ResetTasks();
    int32_t AutomaticTasksCount() const;
    // Pins the fixed tasks to their cards among the possible ones; returns the cards pinned.
    std::vector<Card*> GetPinnedCardNonAutoTasks(const std::vector<Card*>& possible_cards);
    void PinAutoTasksCards(const std::vector<Card*>& auto_task_cards);
    void DistributeTasks();

    bool TryExecutePinnedTask(Card* card);
    bool CheckTasks(Card* card);
    void TryRollbackTask(Card* card);
    void TryHidePetard();
    void HidePetard();
    void OnPetardDisappear();

    void Clear() override;

private:
    PetardTask* MostWeightTask();
    void ExecuteTask(PetardTask& task, Card* card);
    bool hiding_ = false;
};

// A cloud hides the part of the board under it until its petard goes off.
class CloudCard : public Card {
public:
    PetardCard* Petard = nullptr;

    void Clear() override;
    void Disappear();
    void OnComplete();
};

} // namespace peaks
