#pragma once

#include "cardgame/logic/card.h"

namespace peaks {

// A board card on which the level's one ladybug may sit. The card under the ladybug can be
// neither matched nor blown away; the ladybug itself is moved by FieldLadybugs.
class LadybugCard : public Card {
public:
    bool BlockedByLadybug = false;
    // Open logically, its flip not yet over: the ladybug waits for the flip before it lands.
    bool IsOpening = false;

    bool CanMatch() override { return !BlockedByLadybug; }
    bool CanBeDestroyedByFan() override;
    void PlayFakeMatchEffect() override;
    void OnChangeOpenState(bool is_open) override;
    void OnCompleteFlipEffect(bool is_open) override;
    void Clear() override;

    void BlockByLadybug();
    void Unlock() { BlockedByLadybug = false; }

    void PlayActivateEffect();
    void PlayLandEffect();
    void PlayHideLeavesEffect();
};

} // namespace peaks
