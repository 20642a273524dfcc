#pragma once

#include "cardgame/logic/card.h"

namespace peaks {

class Effect;

// A lottery ticket tucked under a closed board card (its Blocker) while the lottery runs. It sits
// between the blocker and the cards the blocker covers, so those are covered by both. When the
// blocker leaves the board the ticket opens, takes itself at once and flies to the vault; the
// cards beneath it are freed only when its flight says so.
class LotteryTicketCard : public Card {
public:
    Card* Blocker = nullptr;

    // Tucks the ticket under the card: the card's place and state, and its covering lists.
    void Init(Card* card);
    void PlayCreateEffect();
    void OnChangeOpenState(bool is_open) override;
    bool Match() override;
    void OnCoverReplaced(Card* old_card, Card* new_card) override;
    void Clear() override;

    // Frees the cards beneath the ticket and ends it.
    void Release();

private:
    void RemoveFromBlocker();
    void OnReadyToRelease();
};

} // namespace peaks
