#pragma once

#include "cardgame/logic/controller.h"

namespace peaks {

class Card;

// Places the lottery ticket of a level played while the lottery runs: under a random covered
// board card, once the deal has opened the free cards.
class FieldLottery : public Controller {
public:
    explicit FieldLottery(peaks::Field* field) : Controller(field) {}

    bool SpawnTicket = false;

    void SetSpawnFlag(bool spawn_ticket) { SpawnTicket = spawn_ticket; }
    void SpawnLotteryCard();
    Card* CreateCard(Card* card_to_attach);
    void Clear() override {}
};

} // namespace peaks
