#pragma once

#include <cstdint>

#include "cardgame/logic/card.h"

namespace peaks {

class LockCard;

// A key and its lock are paired by the level file's Group. The player taps an open key once its
// lock is open too: the key flies to the lock, both leave the board, release what they covered
// and pay their coins. A lock is never matched; it goes only with its key or a booster fan. When
// one of the pair opens after a fan took its partner, it blows itself away.
class KeyCard : public Card {
public:
    LockCard* Lock = nullptr;
    bool IsUnlocking = false;
    bool DestroyedByFan = false;
    bool IsOpening = false;
    int32_t RewardForKey = 0;
    int32_t RewardForLock = 0;

    bool FixedRewards() const;
    bool LockIsAvailable() const;

    void Clear() override;
    bool Match() override;
    bool IsActivationRefused() override;
    void OnChangeOpenState(bool is_open) override;
    void OnStartFlipEffect(bool is_open) override;
    void OnCompleteFlipEffect(bool is_open) override;

    void PlayUnlockEffect(engine::Callback<void()> on_lock_open);
    // The key has reached its lock: the lock pays, releases its cards and both cards end.
    void RemoveLock();

private:
    void OnLockOpen();
    engine::Callback<void()> unlock_pending_;
    bool unlock_without_view_ = false;
};

class LockCard : public Card {
public:
    KeyCard* Key = nullptr;
    bool IsUnlocking = false;
    bool DestroyedByFan = false;
    bool IsOpening = false;

    bool KeyIsAvailable() const;

    void Clear() override;
    bool Match() override { return false; }
    void OnChangeOpenState(bool is_open) override;
    void OnStartFlipEffect(bool is_open) override;
    void OnCompleteFlipEffect(bool is_open) override;
};

} // namespace peaks
