#include "cardgame/logic/field_undo.h"

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_curtains.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_magic_balls.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_unstable_cards.h"
#include "cardgame/logic/solitaire_bridge.h"

namespace peaks {

namespace {
IUIBridge* UI(ISolitaireBridge* bridge) {
    return bridge ? bridge->UIBridge() : nullptr;
}
} // namespace

FieldUndo::FieldUndo(peaks::Field* field) : Controller(field), bridge_(field->Bridge) {}
FieldUndo::~FieldUndo() = default;

void FieldUndo::AddStep() {
    streak_values_.push_back(Field->Streaks->CurrentStreak());
    if (IUIBridge* ui = UI(bridge_)) ui->OnUnlockUndo();
    ++undo_steps_;
}

void FieldUndo::ResetSteps() {
    if (IUIBridge* ui = UI(bridge_)) ui->OnLockUndo();
    undo_steps_ = 0;
}

bool FieldUndo::CanUndo() const {
    if (Field->View && Field->View->Effects()->IsPlayingEffects({EffectType::CardTake})) return false;
    if (!Field->Hand->CurrentCard) return false;
    if (Field->Hand->DiscardCount() == 0 && !Field->MagicBalls->CanRestoreMagicBallCard()) return false;
    return undo_steps_ > 0;
}

bool FieldUndo::Undo(Action on_confirm_usage, Action on_complete) {
    if (!CanUndo()) return false;
    on_confirm_usage();
    Field->Input->LockInput(this);
    if (undo_steps_-- == 1) ResetSteps();

    if (Field->MagicBalls->CanRestoreMagicBallCard()) {
        // The last move turned a magic ball into a copy of the current card: the ball comes back.
        Field->MagicBalls->RestoreMagicBallCard({this, &FieldUndo::OnMovedBack});
        on_complete();
        return true;
    }

    if (Field->View && Field->View->Audio()) Field->View->Audio()->PlaySound("sc_undo");
    int32_t streak = 0;
    if (!streak_values_.empty()) {
        streak = streak_values_.back();
        streak_values_.pop_back();
    }

    Card* card = Field->Hand->CurrentCard;
    if (card->LibraryIndex < 0) {
        // The undone move was a match: the card goes back to its place and covers what it
        // covered. The streak keeps its value.
        Field->Petards->TryRollbackTask(card);
        Field->Board->AddCard(card);
        Field->Hand->ReleaseCurrentCard();
        card->State = CardState::OnBoard;
        card->PlayMoveToBoardEffect({this, &FieldUndo::OnMovedBack});
        card->LockAllBlockedCards();
        Field->Hand->ReturnCardFromDiscardPile();
    } else {
        // The undone move was a draw: the card goes back on top with the rank it was dealt.
        Field->Hand->ReleaseCurrentCard();
        card->State = CardState::InLibrary;
        Field->Hand->AddCardToLibrary(card);
        Field->Hand->PlayUpdateLibraryEffect(1, true);
        card->PlayMoveToLibraryEffect({this, &FieldUndo::OnMovedBack});
        Field->Hand->ReturnCardFromDiscardPile();
        Field->Streaks->SetStreak(streak);
    }

    // The kinds that count moves, in this order: unstable cards, bombs, curtains, ladybugs.
    Field->UnstableCards->OnUndo();
    Field->Bombs->OnUndo();
    Field->Curtains->OnUndo();
    Field->Ladybugs->OnUndo();
    on_complete();
    Field->Jokers->UpdateLock();
    Field->Logic->UpdateTasks();
    return true;
}

void FieldUndo::OnMovedBack() {
    Field->Input->UnlockInput(this);
}

void FieldUndo::Clear() {
    streak_values_.clear();
    undo_steps_ = 0;
}

} // namespace peaks
