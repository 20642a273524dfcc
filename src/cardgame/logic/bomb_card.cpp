#include "cardgame/logic/bomb_card.h"

#include <utility>

#include "cardgame/display/bomb_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_undo.h"
#include "engine/base/routine.h"

namespace peaks {

void BombCard::InitByData(const CardData& data) {
    Card::InitByData(data);
    TurnsLeft = data.Power != 0 ? data.Power : DefaultPower;
}

void BombCard::Clear() {
    engine::Routines::StopAll(this);
    Card::Clear();
    TurnsLeft = 0;
    HasStartedTimer = false;
}

bool BombCard::Match() {
    Field->Undo->ResetSteps();
    StopTimer();
    return Card::Match();
}

void BombCard::StartTimer() {
    HasStartedTimer = true;
    if (auto* effect = CreateEffect<BombCardTimerEffect>(EffectType::BombCardTimer)) effect->StartTimer(this);
}

void BombCard::StopTimer() {
    HasStartedTimer = false;
    if (auto* effect = CreateEffect<BombCardTimerEffect>(EffectType::BombCardTimer)) effect->HideBomb(this);
}

void BombCard::IncreaseTimer() {
    ++TurnsLeft;
    if (auto* effect = CreateEffect<BombCardUpdateEffect>(EffectType::BombUpdate)) effect->StartUpdateTimer(this);
}

void BombCard::DecreaseTimer() {
    --TurnsLeft;
    if (TurnsLeft > 0) {
        if (auto* effect = CreateEffect<BombCardUpdateEffect>(EffectType::BombUpdate)) effect->StartUpdateTimer(this);
        return;
    }
    HasStartedTimer = false;
    auto* effect = CreateEffect<BombCardTimerEffect>(EffectType::BombCardTimer);
    if (!effect) {
        // Nothing to watch. The sparks still land after the move that lit them is over (on screen
        // they fly for more than a second), so a draw that set the bomb off turns its card first.
        engine::Routines::Start(this, BlowWithoutView());
        return;
    }
    effect->OnBombSparkHitListeners.Add(this, &BombCard::OnSparkHit);
    effect->OnCompleteListeners.Add(this, &BombCard::OnBlowEffectComplete);
    effect->StartBlowEffect(this, CardsToDestroy);
}

// Holds a routine for exactly one update of the routines, whatever the frame clock does.
bool BombCard::HoldBlowOnce() {
    return std::exchange(hold_blow_, false);
}

bool BombCard::HoldStartOnce() {
    return std::exchange(hold_start_, false);
}

engine::Routine BombCard::BlowWithoutView() {
    hold_blow_ = true;
    co_await engine::While({this, &BombCard::HoldBlowOnce});
    for (int32_t i = 0; i < CardsToDestroy; ++i) OnSparkHit();
    OnBombBlow();
}

void BombCard::OnBlowEffectComplete(Effect*) {
    OnBombBlow();
}

void BombCard::OnSparkHit() {
    if (IsDead()) return;
    if (Card* card = Field->Hand->PopCardFromLibraryBottom()) card->DestroyCardFromLibrary(0);
}

void BombCard::OnBombBlow() {
    if (IsDead()) return;
    Field->Hand->PlayUpdateLibraryEffect(0, true);
    Field->Logic->TryLose();
}

void BombCard::OnCompleteFlipEffect(bool is_open) {
    Card::OnCompleteFlipEffect(is_open);
    if (IsDead() || State != CardState::OnBoard || !Field->Bombs->HasAllowedBombEffects) return;
    if (!is_open) {
        if (HasStartedTimer) StopTimer();
        return;
    }
    Field->Undo->ResetSteps();
    if (HasStartedTimer || TurnsLeft <= 0) return;
    if (Field->View) {
        StartTimer();
    } else {
        // On screen the flip ends after the move that uncovered the bomb has been counted; without
        // a view the flip ends at once, so the timer waits for that move to be over.
        engine::Routines::Start(this, StartTimerAfterMove());
    }
}

engine::Routine BombCard::StartTimerAfterMove() {
    hold_start_ = true;
    co_await engine::While({this, &BombCard::HoldStartOnce});
    if (!IsDead() && State == CardState::OnBoard && IsOpen() && !HasStartedTimer && TurnsLeft > 0) StartTimer();
}

void FieldBombs::AllowBombEffects() {
    HasAllowedBombEffects = true;
    for (BombCard* bomb : Field->Board->GetCards<BombCard>(CardType::BombCard))
        if (bomb->IsOpen() && !bomb->HasStartedTimer && bomb->TurnsLeft > 0) bomb->StartTimer();
}

void FieldBombs::OnPlayerAction() {
    for (BombCard* bomb : Field->Board->GetCards<BombCard>(CardType::BombCard))
        if (bomb->IsOpen() && bomb->HasStartedTimer) bomb->DecreaseTimer();
}

void FieldBombs::OnUndo() {
    for (BombCard* bomb : Field->Board->GetCards<BombCard>(CardType::BombCard))
        if (bomb->IsOpen() && bomb->HasStartedTimer && bomb->TurnsLeft > 0) bomb->IncreaseTimer();
}

} // namespace peaks
