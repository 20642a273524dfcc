/*
 * Moves one ladybug among the open ladybug cards as the player acts, and back again on undo.
 * Prepare has to run before OnGameStart, since it sets IsActive and seeds the random choice. A
 * move has two halves: BlockCard blocks the card at once and stores it in NextCard, and the flight
 * starts when OnCardReadyToBlock is called with that same card. CurrentStep counts actions towards
 * the next move.
 */
#include "cardgame/logic/field_ladybugs.h"

#include "cardgame/display/ladybug_effects.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/ladybug_card.h"
#include "cardgame/logic/random.h"

namespace peaks {

namespace {
// Null counts as not living, so CurrentBlockedCard can be passed before the first landing.
bool Living(const LadybugCard* card) {
    return card && !card->IsDead();
}
} // namespace

FieldLadybugs::FieldLadybugs(peaks::Field* field) : Controller(field), random_(std::make_unique<peaks::Random>()) {}

FieldLadybugs::~FieldLadybugs() = default;

void FieldLadybugs::Prepare(int32_t seed) {
    IsActive = Field->Board->Has(CardType::Ladybug);
    random_->Prepare(seed);
}

void FieldLadybugs::OnGameStart() {
    if (auto* effect =
            dynamic_cast<peaks::LadybugEffect*>(FieldDisplay::CreateEffect(Field, EffectType::LadybugEffect)))
        effect->Reset(IsActive);
    if (!IsActive) return;
    GameStarted = true;
    TryLandFromOffscreen();
}

LadybugCard* FieldLadybugs::FindRandomCardToLand() {
    std::vector<LadybugCard*> free;
    for (LadybugCard* card : Field->Board->GetCards<LadybugCard>(CardType::Ladybug))
        if (card->IsOpen() && !card->BlockedByLadybug) free.push_back(card);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(random_->Range(0, static_cast<int32_t>(free.size())))];
}

bool FieldLadybugs::BlockRandomCard() {
    LadybugCard* card = FindRandomCardToLand();
    if (!card) return false;
    // A forward move alone records the card being left. OnUndo calls BlockCard directly, so going
    // back pushes nothing onto the stack.
    if (CurrentBlockedCard) PrevCards.push_back(CurrentBlockedCard);
    BlockCard(card);
    return true;
}

void FieldLadybugs::BlockCard(LadybugCard* card) {
    if (!card) return;
    // Set before BlockByLadybug, so that a card reporting ready from inside that call is already
    // recognised.
    NextCard = card;
    if (Living(CurrentBlockedCard)) {
        CurrentBlockedCard->PlayActivateEffect();
        CurrentBlockedCard->Unlock();
    }
    CurrentBlockedCard = card;
    card->BlockByLadybug();
}

void FieldLadybugs::OnCardReadyToBlock(LadybugCard* card) {
    // A report from a card that is no longer the target, or a second one from the same card,
    // starts no flight.
    if (card != NextCard || !GameStarted) return;
    PlayLandLadybugEffect(card);
    NextCard = nullptr;
}

void FieldLadybugs::PlayLandLadybugEffect(LadybugCard* card) {
    KillFlight();
    auto* effect = dynamic_cast<peaks::LadybugEffect*>(FieldDisplay::CreateEffect(Field, EffectType::LadybugEffect));
    // When no effect is created, the landing is carried out directly, so the card still gets it.
    if (!effect) {
        OnLadybugLand(card);
        return;
    }
    LadybugEffect = effect;
    effect->OnLandListeners.Add(this, &FieldLadybugs::OnLadybugLand);
    effect->OnCompleteListeners.Add(this, &FieldLadybugs::OnFlightComplete);
    effect->Start(card);
}

void FieldLadybugs::OnLadybugLand(LadybugCard* card) {
    if (Living(card)) card->PlayLandEffect();
}

void FieldLadybugs::OnFlightComplete(Effect*) {
    LadybugEffect.Reset();
}

// A flight dropped by a level exit is already gone; only one still playing is ended here.
void FieldLadybugs::KillFlight() {
    FieldDisplay::KillEffect(LadybugEffect.Peek());
    LadybugEffect.Reset();
}

void FieldLadybugs::TryLandFromOffscreen() {
    // If no card is open and free, LadybugLanded stays false and the next player action tries
    // again.
    LadybugLanded = BlockRandomCard();
    if (LadybugLanded) Field->Undo->ResetSteps();
}

void FieldLadybugs::PlayFlyOffScreenLadybugEffect() {
    if (!IsActive) return;
    KillFlight();
    if (auto* effect =
            dynamic_cast<peaks::LadybugEffect*>(FieldDisplay::CreateEffect(Field, EffectType::LadybugEffect))) {
        LadybugEffect = effect;
        effect->OnCompleteListeners.Add(this, &FieldLadybugs::OnFlightComplete);
        effect->StartFlyOffScreen();
    }
    // Before its first landing the ladybug sat on no card, and there is nothing to leave.
    if (Living(CurrentBlockedCard)) CurrentBlockedCard->PlayActivateEffect();
}

bool FieldLadybugs::TryUnlockLastCard() {
    std::vector<LadybugCard*> left = Field->Board->GetCards<LadybugCard>(CardType::Ladybug);
    if (left.size() != 1 || !left.front()->IsOpen()) return false;
    LadybugCard* last = left.front();
    PlayFlyOffScreenLadybugEffect();
    if (Living(CurrentBlockedCard)) CurrentBlockedCard->Unlock();
    last->Unlock();
    last->PlayHideLeavesEffect();
    NextCard = nullptr;
    // Cleared only after the fly-off, which returns at once when IsActive is false.
    IsActive = false;
    return true;
}

void FieldLadybugs::OnPlayerAction() {
    if (!IsActive) return;
    if (TryUnlockLastCard()) return;
    if (!LadybugLanded) {
        TryLandFromOffscreen();
        return;
    }
    // From 0, the first action makes the count 1 and the second makes it 2 and tries to move. If
    // no card is free, the count stays, and the next action tries again with 3.
    if (++CurrentStep >= MaxSteps && BlockRandomCard()) CurrentStep = 0;
}

void FieldLadybugs::OnUndo() {
    if (!IsActive) return;
    // With a count of 1, an undo lowers it to 0 and the ladybug stays. Right after a move the
    // count is 0, so the undo reaches -1 and takes the move back; the count then becomes 1, its
    // value before the action that caused the move.
    if (--CurrentStep >= 0) return;
    if (PrevCards.empty()) return;
    CurrentStep = 1;
    while (!PrevCards.empty()) {
        LadybugCard* card = PrevCards.back();
        PrevCards.pop_back();
        // Cards that died or left the board since are dropped from the stack until a usable one
        // turns up.
        if (Living(card) && card->State == CardState::OnBoard) {
            BlockCard(card);
            return;
        }
    }
}

void FieldLadybugs::PlayFakeMatchEffect() {
    if (!IsActive) return;
    if (auto* effect =
            dynamic_cast<peaks::LadybugEffect*>(FieldDisplay::CreateEffect(Field, EffectType::LadybugEffect)))
        effect->StartFakeMatch();
}

void FieldLadybugs::Clear() {
    PrevCards.clear();
    CurrentStep = 0;
    NextCard = nullptr;
    CurrentBlockedCard = nullptr;
    GameStarted = false;
    LadybugLanded = false;
    IsActive = false;
    KillFlight();
}

} // namespace peaks
