#include "cardgame/logic/key_lock_cards.h"

#include "cardgame/display/effect.h"
#include "cardgame/display/key_lock_views.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_keys_and_locks.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "engine/base/ordered_map.h"

namespace peaks {

namespace {
// A partner that a fan blew away, or that is gone, is not there to open or be opened.
template <class T>
bool Available(const T* partner) {
    return partner && !partner->IsDead() && !partner->DestroyedByFan;
}

// Opening with the partner gone: the card clears the undo history when it opens and blows
// itself away once its flip has ended.
template <class T>
void PartnerGoneOnOpen(T* card, bool partner_available, bool is_open) {
    if (is_open && !partner_available && !card->IsDead()) card->Field->Undo->ResetSteps();
}

template <class T>
void PartnerGoneOnFlipEnd(T* card, bool partner_available, bool is_open) {
    card->IsOpening = false;
    if (!is_open || partner_available || card->IsDead() || card->State != CardState::OnBoard) return;
    card->DestroyedByFan = true;
    // Off the board first, so that the task update of its end no longer counts it.
    card->Field->Board->RemoveCard(card);
    card->KillByFanEffect(0, false);
}

// The start of a flip is reported after its effect began, and a flip with nothing to show (no
// view, or the face already up) has ended by then: only a flip still playing leaves the card
// opening, or a fan would never take its partner along.
bool FlipStillRunning(const Card* card) {
    return (card->OpenEffect && !card->OpenEffect->IsDead()) || (card->CloseEffect && !card->CloseEffect->IsDead());
}

int32_t Reward(const KeyCard& key, CardType type) {
    if (key.FixedRewards()) return 0;
    return SolitaireSettingsData::GetRewardForCardType(type) * key.Field->Streaks->RewardMultiplier();
}
} // namespace

bool KeyCard::FixedRewards() const {
    return Field && Field->Vault->FixedRewards();
}

bool KeyCard::LockIsAvailable() const {
    return Available(Lock);
}

bool LockCard::KeyIsAvailable() const {
    return Available(Key);
}

void KeyCard::Clear() {
    Card::Clear();
    IsUnlocking = false;
    DestroyedByFan = false;
    IsOpening = false;
}

void LockCard::Clear() {
    Card::Clear();
    IsUnlocking = false;
    DestroyedByFan = false;
    IsOpening = false;
}

bool KeyCard::IsActivationRefused() {
    return !LockIsAvailable() || !Lock->IsOpen() || IsUnlocking;
}

bool KeyCard::Match() {
    if (IsActivationRefused()) return false;
    IsUnlocking = true;
    Lock->IsUnlocking = true;
    RewardForKey = Reward(*this, CardType::Key);
    RewardForLock = Reward(*this, CardType::Lock);
    Field->Undo->ResetSteps();
    PlayUnlockEffect({this, &KeyCard::RemoveLock});
    peaks::Field* field = Field;
    field->Board->RemoveCard(this);
    field->Board->RemoveCard(Lock);
    ReleaseAllBlockedCards();
    field->Vault->AddCoins(RewardForKey);
    if (unlock_without_view_) {
        unlock_without_view_ = false;
        OnLockOpen();
    }
    return true;
}

void KeyCard::PlayUnlockEffect(engine::Callback<void()> on_lock_open) {
    auto* effect = CreateEffect<LockCardEffect>(EffectType::LockAndKey);
    unlock_pending_ = std::move(on_lock_open);
    if (!effect) {
        // Without a view the key reaches its lock at once, once it has left the board.
        unlock_without_view_ = true;
        return;
    }
    effect->OnLockOpenListeners.Add(this, &KeyCard::OnLockOpen);
    effect->Start(this, Lock, RewardForKey, RewardForLock);
}

void KeyCard::OnLockOpen() {
    auto callback = std::move(unlock_pending_);
    unlock_pending_ = nullptr;
    if (callback) callback();
}

void KeyCard::RemoveLock() {
    if (IsDead()) return;
    peaks::Field* field = Field;
    field->Vault->AddCoins(RewardForLock);
    if (Lock && !Lock->IsDead()) {
        Lock->ReleaseAllBlockedCards();
        field->Logic->UpdateTasks();
        Lock->Kill(false, true);
    } else {
        field->Logic->UpdateTasks();
    }
    Kill(false, true);
}

void KeyCard::OnChangeOpenState(bool is_open) {
    PartnerGoneOnOpen(this, LockIsAvailable(), is_open);
}

void LockCard::OnChangeOpenState(bool is_open) {
    PartnerGoneOnOpen(this, KeyIsAvailable(), is_open);
}

void KeyCard::OnStartFlipEffect(bool) {
    IsOpening = FlipStillRunning(this);
}

void LockCard::OnStartFlipEffect(bool) {
    IsOpening = FlipStillRunning(this);
}

void KeyCard::OnCompleteFlipEffect(bool is_open) {
    PartnerGoneOnFlipEnd(this, LockIsAvailable(), is_open);
}

void LockCard::OnCompleteFlipEffect(bool is_open) {
    PartnerGoneOnFlipEnd(this, KeyIsAvailable(), is_open);
}

} // namespace peaks

namespace peaks {

void FieldKeysAndLocks::Prepare() {
    engine::OrderedMap<int32_t, KeyCard*> keys;
    engine::OrderedMap<int32_t, LockCard*> locks;
    for (Card* card : Field->Board->GetCards()) {
        if (auto* key = dynamic_cast<KeyCard*>(card)) keys.Set(key->Group, key);
        if (auto* lock = dynamic_cast<LockCard*>(card)) locks.Set(lock->Group, lock);
    }
    // An unpaired key or lock (the level tool refuses such files) behaves as if a fan had taken
    // its partner: it blows itself away once it opens.
    for (auto& [group, key] : keys) {
        LockCard** lock = locks.Find(group);
        key->Lock = lock ? *lock : nullptr;
        if (lock) (*lock)->Key = key;
    }
}

} // namespace peaks
