#pragma once

#include "cardgame/logic/card.h"
#include "cardgame/logic/rank_suit_pair.h"

namespace peaks {

// A board card that, when it turns open, pulls the bottom card out of the draw pile and holds it.
// Matched by rank like a plain card, it first gives a card of the same rank and suit back to the
// bottom of the pile, then joins the hand.
class MagnetCard : public Card {
public:
    // The pulled card until its pull has ended.
    Card* MagnetizedCard = nullptr;
    RankSuitPair RankSuitPairMagnetizedCard;
    bool IsMagnetized = false;

    // Not while its pull runs: the give-back would cut the pull's flight off.
    bool CanMatch() override { return !(IsMagnetized && MagnetizedCard); }
    bool Match() override;
    void PlayFakeMatchEffect() override;
    void OnStartFlipEffect(bool is_open) override;
    void OnCompleteFlipEffect(bool is_open) override;
    void Clear() override;

    void TryMagnetize();
    void OnMagnetizeComplete();
    Card* CreateCardToReturn();
    void OnCompleteDemagnetizing();
    void OnReturningCardFlyComplete(Card* card);

private:
    void ListenLibrary(bool listen);
    void OnAppearComplete(Effect* effect);
    void OnMagnetizeEffectComplete(Effect* effect);
    void OnDemagnetizeEffectComplete(Effect* effect);
    void OnReturningCardFlyCompleteThunk();

    bool listening_ = false;
    Card* returning_card_ = nullptr;
};

} // namespace peaks
