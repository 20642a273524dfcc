/*
 * Flips curtains between closed and open as the player acts. FieldCurtains finds the curtain cards
 * on the board and passes each action to ToggleLocked, which changes the state first and then
 * plays the matching effect. Prepare arms the cards already open at the start, so those toggle on
 * the very first action.
 */
#include "cardgame/logic/curtain_card.h"

#include "cardgame/display/curtain_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_curtains.h"
#include "cardgame/logic/field_undo.h"

namespace peaks {

void CurtainCard::InitByData(const CardData& data) {
    Card::InitByData(data);
    IsLocked = data.Group > 0;
}

void CurtainCard::Clear() {
    Card::Clear();
    IsLocked = false;
    CanSwitch = false;
}

bool CurtainCard::Match() {
    // A closed curtain refuses before the undo steps are touched.
    if (IsLocked) return false;
    Field->Undo->ResetSteps();
    return Card::Match();
}

void CurtainCard::ToggleLocked() {
    if (!IsOpen()) return;
    if (!CanSwitch) {
        CanSwitch = true;
        return;
    }
    IsLocked = !IsLocked;
    PlayLockedEffect();
}

void CurtainCard::PlayLockedEffect() {
    auto* effect = CreateEffect<CurtainUpdateEffect>(EffectType::CurtainUpdate);
    // IsLocked is already final here, so without an effect only the animation is lost.
    if (!effect) return;
    if (IsLocked) {
        effect->StartClose(this);
    } else {
        effect->StartOpen(this);
    }
}

void CurtainCard::OnCompleteFlipEffect(bool is_open) {
    Card::OnCompleteFlipEffect(is_open);
    if (!is_open || IsDead() || State != CardState::OnBoard) return;
    Field->Undo->ResetSteps();
    PlayLockedEffect();
}

void CurtainCard::DestroyCardByFan(int32_t order, bool add_streak) {
    // Arming first makes ToggleLocked open a closed curtain at once; otherwise that call would
    // only arm the card.
    CanSwitch = true;
    if (IsLocked) ToggleLocked();
    Card::DestroyCardByFan(order, add_streak);
}

void FieldCurtains::Prepare() {
    for (CurtainCard* curtain : Field->Board->GetCards<CurtainCard>(CardType::Curtain))
        if (curtain->IsOpen()) curtain->CanSwitch = true;
}

void FieldCurtains::OnPlayerAction() {
    for (CurtainCard* curtain : Field->Board->GetCards<CurtainCard>(CardType::Curtain)) curtain->ToggleLocked();
}

} // namespace peaks
