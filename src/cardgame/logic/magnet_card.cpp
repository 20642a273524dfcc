#include "cardgame/logic/magnet_card.h"

#include "cardgame/display/magnet_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_undo.h"

namespace peaks {

void MagnetCard::ListenLibrary(bool listen) {
    if (listen == listening_ || IsDead()) {
        if (!listen) listening_ = false;
        return;
    }
    listening_ = listen;
    if (listen) {
        Field->Hand->OnUpdateLibraryListeners.Add(this, &MagnetCard::TryMagnetize);
    } else {
        Field->Hand->OnUpdateLibraryListeners.Remove(this, &MagnetCard::TryMagnetize);
    }
}

void MagnetCard::OnStartFlipEffect(bool is_open) {
    Card::OnStartFlipEffect(is_open);
    if (!is_open || IsDead() || State != CardState::OnBoard) return;
    Field->Undo->ResetSteps();
    if (!MagnetizedCard) MagnetizedCard = Field->Hand->PopCardFromLibraryBottom();
    // A flip that ended before it began (no view, or a face already shown) has already asked for
    // the pull and found nothing yet; the card is here now.
    if (listening_ && MagnetizedCard) TryMagnetize();
}

void MagnetCard::OnCompleteFlipEffect(bool is_open) {
    if (is_open && !IsDead() && State == CardState::OnBoard) {
        if (auto* effect = CreateEffect<MagnetCardUpdateEffect>(EffectType::MagnetUpdate)) {
            effect->OnCompleteListeners.Add(this, &MagnetCard::OnAppearComplete);
            effect->StartAppear(this);
        } else {
            TryMagnetize();
        }
    }
    Card::OnCompleteFlipEffect(is_open);
}

void MagnetCard::OnAppearComplete(Effect*) {
    if (!IsDead()) TryMagnetize();
}

void MagnetCard::TryMagnetize() {
    if (IsDead() || State == CardState::InHand || IsMagnetized) return;
    ListenLibrary(false);
    if (!MagnetizedCard) {
        ListenLibrary(true);
        return;
    }
    // Only the pulled card's rank and suit live on: the magnet gives a card like it back.
    IsMagnetized = true;
    RankSuitPairMagnetizedCard = MagnetizedCard->GetRankSuitPair();
    Field->Input->LockInput(this);
    if (auto* effect = CreateEffect<MagnetCardUpdateEffect>(EffectType::MagnetUpdate)) {
        effect->OnCompleteListeners.Add(this, &MagnetCard::OnMagnetizeEffectComplete);
        effect->StartMagnetizing(this, MagnetizedCard);
    } else {
        OnMagnetizeComplete();
    }
}

void MagnetCard::OnMagnetizeEffectComplete(Effect*) {
    OnMagnetizeComplete();
}

void MagnetCard::OnMagnetizeComplete() {
    if (IsDead()) return;
    peaks::Field* field = Field;
    // Another magnet still pulling keeps its own hold. This one keeps its hold while it gives its
    // card back: a match cuts its pull short and holds the lock.
    if (!returning_card_) field->Input->UnlockInput(this);
    field->Hand->PlayUpdateLibraryEffect(0, false);
    field->Logic->TryLose();
    if (Card* pulled = MagnetizedCard) {
        MagnetizedCard = nullptr;
        if (!pulled->IsDead()) pulled->DestroyCard(true, true);
    }
}

bool MagnetCard::Match() {
    ListenLibrary(false);
    Field->Undo->ResetSteps();
    if (MagnetizedCard && !IsMagnetized) {
        // Matched between its flip and its pull: the card it was about to take goes back where it
        // lay, so that no draw-pile card is lost.
        Card* card = MagnetizedCard;
        MagnetizedCard = nullptr;
        card->State = CardState::InLibrary;
        Field->Hand->AddCardToLibraryBottom(card);
        Field->Hand->PlayUpdateLibraryEffect(0, false);
    }
    if (!IsMagnetized) {
        OnCompleteDemagnetizing();
        return true;
    }
    Field->Input->LockInput(this);
    Card* card = CreateCardToReturn();
    returning_card_ = card;
    if (auto* effect = CreateEffect<MagnetCardUpdateEffect>(EffectType::MagnetUpdate)) {
        effect->OnCompleteListeners.Add(this, &MagnetCard::OnDemagnetizeEffectComplete);
        effect->StartDemagnetize(this, card, {this, &MagnetCard::OnReturningCardFlyCompleteThunk});
    } else {
        OnReturningCardFlyComplete(card);
        OnCompleteDemagnetizing();
    }
    return true;
}

Card* MagnetCard::CreateCardToReturn() {
    Card* card = Field->Cards->Create(CardType::Card);
    card->InitForLibrary(RankSuitPairMagnetizedCard);
    card->State = CardState::InLibraryLocked;
    Field->Hand->AddCardToLibraryBottom(card);
    return card;
}

void MagnetCard::OnReturningCardFlyCompleteThunk() {
    OnReturningCardFlyComplete(returning_card_);
}

void MagnetCard::OnReturningCardFlyComplete(Card* card) {
    if (card && !card->IsDead() && card->State == CardState::InLibraryLocked) card->State = CardState::InLibrary;
    if (card == returning_card_) returning_card_ = nullptr;
}

void MagnetCard::OnDemagnetizeEffectComplete(Effect*) {
    OnCompleteDemagnetizing();
}

void MagnetCard::OnCompleteDemagnetizing() {
    if (IsDead() || State != CardState::OnBoard) return;
    peaks::Field* field = Field;
    Card::Match();
    IsMagnetized = false;
    field->Input->UnlockInput(this);
    PlayUpdateEffect();
    field->Hand->UpdateLibrary();
    field->Logic->UpdateTasks();
}

void MagnetCard::PlayFakeMatchEffect() {
    if (auto* effect = CreateEffect<MagnetCardUpdateEffect>(EffectType::MagnetUpdate)) effect->StartFakeMatch(this);
}

void MagnetCard::Clear() {
    ListenLibrary(false);
    Card::Clear();
    MagnetizedCard = nullptr;
    IsMagnetized = false;
    returning_card_ = nullptr;
}

} // namespace peaks
