/*
 * Finds the open board cards that match the current card and, after a delay, makes them or the top
 * library card glow. Each restart first cancels the old timer, glow and button highlights, then
 * records the matches as they stand at that moment. The pending ids wait for the timer, and the
 * started effects are kept so the next reset can end them.
 */
#include "cardgame/logic/field_hints.h"

#include "cardgame/display/effect.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// Few enough cards left that a joker would likely finish the level.
constexpr int32_t kFewCardsLeft = 3;

// Null without a bridge or when the bridge has no UI, so each caller tests it.
IUIBridge* UI(const Field* field) {
    return field->Bridge ? field->Bridge->UIBridge() : nullptr;
}
} // namespace

FieldHints::FieldHints(peaks::Field* field) : Controller(field) {}

// The delayed call points back to this object, so the timer must not outlive it.
FieldHints::~FieldHints() {
    if (tween_) tween_->Kill();
}

std::vector<Card*> FieldHints::CollectHints() const {
    std::vector<Card*> hints;
    for (Card* card : Field->Board->GetCards()) {
        if (card->IsOpen() && Field->Matches->CanMatch(card)) hints.push_back(card);
    }
    return hints;
}

Card* FieldHints::FindHint() const {
    for (Card* card : Field->Board->GetCards()) {
        if (card->IsOpen() && Field->Matches->CanMatch(card)) return card;
    }
    return nullptr;
}

bool FieldHints::IsHintPending() const {
    return tween_ && tween_->Active();
}

void FieldHints::RestartTimers() {
    ResetTimers();
    if (HintDelay > 0.0f) {
        pending_ids_.clear();
        for (Card* card : CollectHints()) pending_ids_.push_back(card->Id);
        if (!pending_ids_.empty()) {
            // Board matches take precedence; the library hint is timed only when there are none.
            // With no match and an empty library, no timer starts.
            tween_ = KivTween::Reset(tween_, nullptr);
            tween_->DoAfter({this, &FieldHints::ShowBoardHints}, HintDelay);
        } else if (Field->Hand->LibraryCount() > 0) {
            tween_ = KivTween::Reset(tween_, nullptr);
            tween_->DoAfter({this, &FieldHints::ShowLibraryHint}, HintDelay);
        }
    }
    // With a longest streak of 5 and a current one of 4, the next card completes it. This part
    // runs even when timed hints are off.
    const bool streak_almost_done = Field->Streaks->CurrentMaxStreak() == Field->Streaks->CurrentStreak() + 1;
    const bool few_cards_left = Field->Board->CardsCount() <= kFewCardsLeft;
    const Card* current = Field->Hand->CurrentCard;
    const bool joker_in_hand = current && current->Type == CardType::Joker;
    if ((streak_almost_done || few_cards_left) && !joker_in_hand) {
        if (IUIBridge* ui = UI(Field)) ui->OnHighlightJoker(true);
    }
}

void FieldHints::ShowBoardHints() {
    for (int32_t id : pending_ids_) {
        // A card can die while its hint waits (a magic ball's change or its undo kill board cards
        // without a move); only live cards glow.
        Card* card = Field->Cards->GetCardById(id);
        // Ids are kept instead of pointers, so a card that is gone by now yields null here.
        if (!card || card->IsDead()) continue;
        if (Effect* effect = card->PlayHighlightEffect()) highlight_effects_.emplace_back(effect);
    }
    pending_ids_.clear();
}

void FieldHints::ShowLibraryHint() {
    // The library may have been emptied since the timer was set.
    if (Field->Hand->Library.empty()) return;
    if (Effect* effect = Field->Hand->Library.front()->PlayHighlightEffect()) highlight_effects_.emplace_back(effect);
}

void FieldHints::ResetTimers() {
    for (engine::Ref<Effect>& effect : highlight_effects_) {
        // An effect may have ended by itself, so only those still alive are killed.
        if (effect && !effect->IsDead()) effect->Kill();
    }
    highlight_effects_.clear();
    if (IUIBridge* ui = UI(Field)) {
        ui->OnHighlightJoker(false);
        ui->OnHighlightUndo(false);
    }
    if (tween_) tween_->Reset();
    // Dropping the ids along with the timer keeps matches from an earlier position out of the next
    // hint.
    pending_ids_.clear();
}

void FieldHints::HighlightUndoButton() {
    if (IUIBridge* ui = UI(Field)) ui->OnHighlightUndo(true);
}

void FieldHints::Clear() {
    if (tween_) tween_->Reset();
    pending_ids_.clear();
}

} // namespace peaks
