/*
 * Plays the fan from its arrival in the pile to its exit. Once drawn, it locks the input, gives up
 * its place as current card, picks its targets and starts the gust, whose hits come back to
 * DestroyRandomCard as indexes into CardsToDestroy. That list must therefore keep its order until
 * OnActivateComplete empties it, unlocks the input and kills the fan. Where no effect can be
 * created, the same steps run at once and in the same order.
 */
#include "cardgame/logic/booster_fan_card.h"

#include <algorithm>
#include <utility>

#include "cardgame/display/booster_fan_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/key_lock_cards.h"
#include "cardgame/logic/random.h"

namespace peaks {

namespace {
// Only the key and lock classes are made for these types.
KeyCard* AsKey(Card* card) {
    return card->Type == CardType::Key ? static_cast<KeyCard*>(card) : nullptr;
}
LockCard* AsLock(Card* card) {
    return card->Type == CardType::Lock ? static_cast<LockCard*>(card) : nullptr;
}
} // namespace

void BoosterFanCard::PlayCreateEffect(engine::Callback<void()> on_complete_critical,
                                      engine::Callback<void()> on_complete) {
    auto* effect = CreateEffect<BoosterFanCreateEffect>(EffectType::BoosterFanCreate);
    if (!effect) {
        // With no show to wait for, both callbacks run before this method returns, the critical
        // one first.
        on_complete_critical();
        on_complete();
        return;
    }
    on_create_critical_ = std::move(on_complete_critical);
    on_create_complete_ = std::move(on_complete);
    effect->OnCompleteCriticalListeners.Add(this, &BoosterFanCard::OnCreateCritical);
    effect->OnCompleteListeners.Add(this, &BoosterFanCard::OnCreateComplete);
    effect->Start(this);
}

void BoosterFanCard::OnCreateCritical(Effect*) {
    // The callback is moved out and its field emptied before the call, so it cannot run twice
    // although OnCreateComplete comes through here again.
    auto next = std::move(on_create_critical_);
    on_create_critical_ = nullptr;
    next();
}

void BoosterFanCard::OnCreateComplete(Effect*) {
    // An effect killed before its early release still lets the boosters' chain go on.
    OnCreateCritical(nullptr);
    auto next = std::move(on_create_complete_);
    on_create_complete_ = nullptr;
    next();
}

void BoosterFanCard::OnStartTakeFromLibrary() {
    // The lock is held in this card's name until OnActivateComplete releases it; Card::Kill also
    // lets it go.
    Field->Input->LockInput(this);
}

void BoosterFanCard::OnTakeFromLibrary() {
    FieldHand* hand = Field->Hand.get();
    // Without a display the draw ends before the pile has let the fan go.
    hand->Library.remove(this);
    // Removing the fan shifts the pile, so the indexes are refreshed before another card may be
    // drawn from it.
    hand->UpdateLibraryIndexes();
    // The fan must not remain the card to match against. The last discard comes back first, and a
    // new card is drawn only if there is none. With both piles empty CurrentCard stays null, which
    // OnActivateComplete takes as the cue to test for a loss.
    if (hand->CurrentCard == this) {
        hand->CurrentCard = nullptr;
        if (!hand->DiscardPile.empty()) {
            hand->ReturnCardFromDiscardPile();
        } else if (!hand->Library.empty()) {
            hand->TakeCardFromLibrary();
        }
    }
    State = CardState::Unknown;
    PrepareCardsToDestroy();
    PlayActivateEffect();
}

void BoosterFanCard::PrepareCardsToDestroy() {
    std::vector<Card*> candidates;
    for (Card* card : Field->Board->GetCards())
        if (card->IsOpen() && card->CanBeDestroyedByFan()) candidates.push_back(card);
    struct Keyed {
        bool plain;
        int32_t key;
        Card* card;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(candidates.size());
    // Each candidate gets its random key once, before sorting, so the comparison stays consistent
    // while the sort runs. One number is drawn per candidate, even for those not picked.
    for (Card* card : candidates) keyed.push_back({card->Type == CardType::Card, peaks::Field::Random().Next(), card});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Cards of a special type come before plain ones, and the random key decides within each
        // group. With one open key and four plain cards, the key and two random plain cards are
        // picked.
        if (a.plain != b.plain) return !a.plain;
        return a.key < b.key;
    });
    CardsToDestroy.clear();
    for (size_t i = 0; i < keyed.size() && i < static_cast<size_t>(CardsToRemove); ++i)
        CardsToDestroy.push_back(keyed[i].card);
    // The picked cards are reordered from left to right, so hit 0 strikes the leftmost one.
    std::stable_sort(CardsToDestroy.begin(), CardsToDestroy.end(),
                     [](const Card* a, const Card* b) { return a->StartingPosition.x < b->StartingPosition.x; });
    for (Card* card : CardsToDestroy) {
        // Picked keys and locks are all marked before the first hit, so code that looks at a
        // partner already sees that it is going.
        if (auto* key = AsKey(card)) key->DestroyedByFan = true;
        if (auto* lock = AsLock(card)) lock->DestroyedByFan = true;
    }
}

void BoosterFanCard::PlayActivateEffect() {
    Field->Hints->ResetTimers();
    Field->Undo->ResetSteps();
    auto* effect = CreateEffect<BoosterFanActivateEffect>(EffectType::BoosterFanActivate);
    if (!effect) {
        for (size_t i = 0; i < CardsToDestroy.size(); ++i) DestroyRandomCard(static_cast<int32_t>(i));
        OnActivateComplete(nullptr);
        return;
    }
    effect->OnFanHitListeners.Add(this, &BoosterFanCard::DestroyRandomCard);
    effect->OnCompleteListeners.Add(this, &BoosterFanCard::OnActivateComplete);
    effect->Start(this, static_cast<int>(CardsToDestroy.size()));
}

namespace {
// The partner goes with a blown key or lock unless it is already on its way.
template <class Partner>
bool PartnerGoesToo(Partner* partner, const std::vector<Card*>& picked) {
    // A partner that is closed or off the board stays where it is.
    if (!partner || partner->IsDead() || !partner->IsOpen() || partner->State != CardState::OnBoard) return false;
    if (std::find(picked.begin(), picked.end(), partner) != picked.end()) return false;
    if (partner->DestroyedByFan || partner->IsUnlocking || partner->IsOpening) return false;
    return true;
}
} // namespace

void BoosterFanCard::DestroyRandomCard(int32_t order) {
    // An index past the list does nothing, such as order 2 with two targets. Once
    // OnActivateComplete has emptied the list, that holds for any late hit.
    if (IsDead() || order < 0 || order >= static_cast<int32_t>(CardsToDestroy.size())) return;
    Card* card = CardsToDestroy[static_cast<size_t>(order)];
    // A card that left the board meanwhile (a bomb, the partner of a blown key) is passed over.
    if (card->IsDead() || card->State != CardState::OnBoard) return;
    if (auto* key = AsKey(card)) {
        key->DestroyedByFan = true;
        if (!key->IsUnlocking && !key->IsOpening && PartnerGoesToo(key->Lock, CardsToDestroy)) {
            key->Lock->DestroyedByFan = true;
            // The partner goes with the same order number but asks for no streak; only the card
            // that was hit does, in the last line.
            key->Lock->DestroyCardByFan(order, false);
        }
    } else if (auto* lock = AsLock(card)) {
        lock->DestroyedByFan = true;
        if (!lock->IsUnlocking && !lock->IsOpening && PartnerGoesToo(lock->Key, CardsToDestroy)) {
            lock->Key->DestroyedByFan = true;
            lock->Key->DestroyCardByFan(order, false);
        }
    }
    card->DestroyCardByFan(order, true);
}

void BoosterFanCard::OnActivateComplete(Effect*) {
    if (IsDead()) return;
    // Kill clears this card's Field, so the pointer is kept for the loss test that follows.
    peaks::Field* field = Field;
    CardsToDestroy.clear();
    field->Hints->ResetTimers();
    field->Input->UnlockInput(this);
    field->Ladybugs->OnPlayerAction();
    // The fan leaves the game with its gust.
    Kill(false, true);
    // The loss is tested after the fan is gone, and only when neither pile could supply a current
    // card.
    if (!field->Hand->CurrentCard) field->Logic->TryLose();
}

void BoosterFanCard::Clear() {
    Card::Clear();
    CardsToDestroy.clear();
    on_create_critical_ = nullptr;
    on_create_complete_ = nullptr;
}

} // namespace peaks
