#pragma once

#include <vector>

#include "cardgame/logic/controller.h"

namespace peaks {

class UnstableCard;

// Counts the player's actions for the level's unstable cards still on the board, and winds them
// back on undo. Only open cards count.
class FieldUnstableCards : public Controller {
public:
    explicit FieldUnstableCards(peaks::Field* field) : Controller(field) {}

    std::vector<UnstableCard*> Cards;

    void Prepare();
    void OnPlayerAction();
    void OnUndo();
    void OnCardDestroy(UnstableCard* card);
    void Clear() override { Cards.clear(); }
};

} // namespace peaks
