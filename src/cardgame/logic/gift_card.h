#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/logic/card.h"

namespace peaks {

// A board card that holds a few cards for the draw pile. It turns open without a flip once
// nothing covers it, sends RewardCount new cards flying into the bottom of the pile, and
// vanishes. Opening it clears the undo history: the cards it gave cannot be taken back.
class GiftCard : public Card {
public:
    int32_t RewardCount = 0;     // the level file's Power
    std::vector<Card*> NewCards; // made when it opened, until they land in the pile

    void InitByData(const CardData& data) override;
    void Clear() override;
    void PlayDestroyEffect() override;
    void OnChangeOpenState(bool is_open) override;
    void OnCompleteFlipEffect(bool is_open) override;

    void CreateAndAddCardsToLibrary();

private:
    // Makes the cards inside; once per life of the gift.
    void Open();
    bool opened_ = false;
};

} // namespace peaks
