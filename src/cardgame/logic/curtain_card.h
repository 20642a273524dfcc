#pragma once

#include "cardgame/logic/card.h"

namespace peaks {

// A board card behind a curtain that closes and opens in turn with the player's actions. While
// the curtain is closed the card cannot be matched. A card that opens is armed by the first
// action that finds it open and toggles on every action after that.
class CurtainCard : public Card {
public:
    bool IsLocked = false; // the curtain is closed
    bool CanSwitch = false;

    void InitByData(const CardData& data) override;
    void Clear() override;
    bool CanMatch() override { return !IsLocked; }
    bool Match() override;
    void DestroyCardByFan(int32_t order, bool add_streak) override;
    void OnCompleteFlipEffect(bool is_open) override;

    void ToggleLocked();
    void PlayLockedEffect();
};

} // namespace peaks
