/*
 * Tells Field->Ladybugs when this card can receive the ladybug. IsOpening, set on opening and
 * cleared when that flip completes, decides who reports: BlockByLadybug does so at once if no
 * opening is under way, otherwise the end of the flip does.
 */
#include "cardgame/logic/ladybug_card.h"

#include "cardgame/display/ladybug_effects.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_ladybugs.h"

namespace peaks {

bool LadybugCard::CanBeDestroyedByFan() {
    return Card::CanBeDestroyedByFan() && !BlockedByLadybug;
}

void LadybugCard::PlayFakeMatchEffect() {
    if (!BlockedByLadybug) {
        Card::PlayFakeMatchEffect();
        return;
    }
    // A blocked card answers a failed match with its landing animation and the ladybug's own
    // reaction in place of the usual effect.
    PlayLandEffect();
    Field->Ladybugs->PlayFakeMatchEffect();
}

void LadybugCard::OnChangeOpenState(bool is_open) {
    if (is_open) IsOpening = true;
}

void LadybugCard::OnCompleteFlipEffect(bool is_open) {
    if (!is_open || IsDead()) return;
    // Cleared before the report, so a BlockByLadybug call made from within it sees the flip as
    // over.
    IsOpening = false;
    Field->Ladybugs->OnCardReadyToBlock(this);
}

void LadybugCard::Clear() {
    Card::Clear();
    IsOpening = false;
    BlockedByLadybug = false;
}

void LadybugCard::BlockByLadybug() {
    BlockedByLadybug = true;
    if (!IsOpening) Field->Ladybugs->OnCardReadyToBlock(this);
}

void LadybugCard::PlayActivateEffect() {
    if (auto* effect = CreateEffect<LadybugCardEffect>(EffectType::LadybugCardEffect)) effect->StartActivateAnim(this);
}

void LadybugCard::PlayLandEffect() {
    if (auto* effect = CreateEffect<LadybugCardEffect>(EffectType::LadybugCardEffect)) effect->StartLandAnim(this);
}

void LadybugCard::PlayHideLeavesEffect() {
    if (auto* effect = CreateEffect<LadybugCardEffect>(EffectType::LadybugCardEffect)) effect->StartHideLeaves(this);
}

} // namespace peaks
