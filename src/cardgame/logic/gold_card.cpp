/*
 * Reports a taken gold card to Field->GoldCards. The report comes from the trail hit of the take
 * effect, directly when no effect could be made, or from a fan before the base class destroys the
 * card. These paths meet in OnTake, where WasMatched lets one report through until Clear.
 */
#include "cardgame/logic/gold_card.h"

#include "cardgame/display/card_movement_effects.h"
#include "cardgame/display/gold_card_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game_data.h"

namespace peaks {

void GoldCard::Clear() {
    Card::Clear();
    WasMatched = false;
}

void GoldCard::OnChangeOpenState(bool is_open) {
    Card::OnChangeOpenState(is_open);
    if (!is_open || !Field) return;
    if (auto* effect = CreateEffect<GoldCardHighlightEffect>(EffectType::GoldCardHighlight)) effect->Start(this);
}

void GoldCard::PlayTakeEffect() {
    auto* effect = CreateEffect<CardTakeEffect>(EffectType::CardTake);
    if (!effect) {
        // Nothing is shown, so there is no trail to wait for.
        OnTake();
        return;
    }
    // This amount only goes to the effect; nothing is paid here. A reward of 10 at multiplier 2
    // gives 20, and fixed rewards give 0.
    const int32_t coins =
        Field->Vault->FixedRewards()
            ? 0
            : SolitaireSettingsData::GetRewardForCardType(CardType::GoldCard) * Field->Streaks->RewardMultiplier();
    // Added before Start, so that a hit raised during Start is not missed.
    effect->OnGoldTrailHitListeners.Add(this, &GoldCard::OnGoldTrailHit);
    effect->Start(this, coins);
}

void GoldCard::OnGoldTrailHit() {
    OnTake();
}

void GoldCard::OnTake() {
    if (WasMatched || IsDead()) return;
    WasMatched = true;
    Field->GoldCards->OnTakeGoldCard(this);
}

void GoldCard::DestroyCardByFan(int32_t order, bool add_streak) {
    // Must precede the base call: OnTake ignores a dead card, so one killed first would go
    // uncounted.
    OnTake();
    Card::DestroyCardByFan(order, add_streak);
}

void GoldCard::PlayCreateEffect(int32_t order) {
    if (auto* effect = CreateEffect<GoldCardCreateEffect>(EffectType::GoldCardCreate)) effect->Start(this, order);
}

} // namespace peaks
