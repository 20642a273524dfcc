/*
 * Pays coins for the cards left in the library, at once when there is no view, otherwise as the
 * blast effect reports each removal. Both ways pay through OnCardRemoved.
 */
#include "cardgame/logic/field_last_blast.h"

#include <algorithm>
#include <vector>

#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/level_end_effects.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game_data.h"

namespace peaks {

int32_t FieldLastBlast::CoinsFor(const Card& card, int32_t order, bool fixed_rewards) {
    const int32_t coins = SolitaireSettingsData::GetRewardForCardType(card.Type);
    // For a reward of 10, orders 1, 3 and 8 pay 10, 30 and 50; with fixed rewards each pays 10.
    return fixed_rewards ? coins : coins * std::clamp(order, 1, MaxMultiplier);
}

void FieldLastBlast::PlayEffect() {
    const std::vector<Card*> library = Field->Hand->GetLibrary();
    if (!Field->View) {
        // Without a table the blast pays at once, card by card.
        for (size_t i = 0; i < library.size(); ++i) OnCardRemoved(static_cast<int32_t>(i + 1), library[i]);
        return;
    }
    auto* effect = Field->View->Effects()->Create<LastBlastEffect>(EffectType::LastBlast);
    effect->OnCardRemoveFromLibraryListeners.Add(this, &FieldLastBlast::OnCardRemoved);
    effect->OnCompleteListeners.Add(this, &FieldLastBlast::OnComplete);
    // The listeners and the lock come before Start, so a blast that completes inside that call
    // still finds its key to release.
    Field->Input->LockInput(this);
    effect->Start(library);
}

void FieldLastBlast::OnCardRemoved(int32_t order, Card* card) {
    Field->Vault->AddCoins(CoinsFor(*card, order, Field->Vault->FixedRewards()));
}

void FieldLastBlast::OnComplete(Effect* /*effect*/) {
    Field->Input->UnlockInput(this);
}

} // namespace peaks
