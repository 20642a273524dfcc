/*
 * Links the bubbles cards and their fan to FieldBubbles, which hears when either starts to open
 * and when it has opened. A wrapped card refuses to match until RemoveBubbles clears its flag. The
 * fan leaves through Destroy, which ends in DestroyCard after its effect or at once without one.
 */
#include "cardgame/logic/bubbles_cards.h"

#include "cardgame/display/bubbles_effects.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_bubbles.h"

namespace peaks {

void BubblesCard::RemoveBubbles() {
    // The flag drops before the burst starts, so the card can be matched without waiting for the
    // effect.
    BubblesActive = false;
    if (auto* effect = CreateEffect<BubblesCardEffect>(EffectType::BubblesCardEffect)) effect->StartDisappear(this);
}

void BubblesCard::Clear() {
    Card::Clear();
    // A pooled card starts its next life wrapped.
    BubblesActive = true;
}

bool BubblesCard::Match() {
    if (BubblesActive) return false;
    return Card::Match();
}

bool BubblesCard::CanBeDestroyedByFan() {
    return !BubblesActive && Card::CanBeDestroyedByFan();
}

void BubblesCard::OnStartFlipEffect(bool is_open) {
    if (is_open && !IsDead()) Field->Bubbles->OnStartBubblesCardOpen();
}

void BubblesCard::OnCompleteFlipEffect(bool is_open) {
    if (is_open && !IsDead()) Field->Bubbles->OnBubblesCardOrFanOpen();
}

int32_t BubblesFanCard::BubblesCount() const {
    // Clear leaves Field null, so the dead test must come before Field is used.
    return IsDead() ? 0 : Field->Bubbles->GetBubblesCount();
}

void BubblesFanCard::PlayFakeMatchEffect() {
    if (auto* effect = CreateEffect<BubblesFanEffect>(EffectType::BubblesFanEffect)) effect->StartFakeMatch(this);
}

void BubblesFanCard::OnStartFlipEffect(bool is_open) {
    if (!is_open || IsDead()) return;
    Field->Bubbles->OnStartFanOpen();
    PlayAppearEffect();
}

void BubblesFanCard::OnCompleteFlipEffect(bool is_open) {
    if (is_open && !IsDead()) Field->Bubbles->OnBubblesCardOrFanOpen();
}

void BubblesFanCard::PlayAppearEffect() {
    if (auto* effect = CreateEffect<BubblesFanEffect>(EffectType::BubblesFanEffect)) effect->StartAppear(this);
}

void BubblesFanCard::PlayActivateEffect(int32_t bubbles_cleared) {
    if (auto* effect = CreateEffect<BubblesFanEffect>(EffectType::BubblesFanEffect))
        effect->StartActivate(this, bubbles_cleared);
}

void BubblesFanCard::Destroy(int32_t bubbles_cleared) {
    auto* effect = CreateEffect<BubblesFanEffect>(EffectType::BubblesFanEffect);
    if (!effect) {
        // Without an effect the fan is destroyed inside this call, so callers must not count on it
        // being alive afterwards.
        OnDestroyEffectComplete(nullptr);
        return;
    }
    effect->OnCompleteListeners.Add(this, &BubblesFanCard::OnDestroyEffectComplete);
    effect->StartDestroy(this, bubbles_cleared);
}

void BubblesFanCard::OnDestroyEffectComplete(Effect*) {
    // The fan may have died while spinning, and Kill throws on a dead card.
    if (IsDead()) return;
    DestroyCard(true, true);
}

} // namespace peaks
