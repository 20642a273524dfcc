#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"
#include "engine/base/event.h"

namespace engine {
class Animator;
class Node;
} // namespace engine

namespace peaks {

class Card;

// A key card: a key of its group's colour lies on the face and flies off onto its lock.
class KeyCardView : public CardView {
public:
    static constexpr const char* PrefabName = "KeyCardView";
    static constexpr float KeyLiftDuration = 0.2f;

    std::vector<engine::SpritePtr> Suits; // the key pictures by group
    engine::Animator* Animator = nullptr;
    engine::Node* Key = nullptr;

    void Construct() override;
    void Clear() override;
    void UpdateView() override;
    void UpdateRankSprite() override {}
    void UpdateSuitSprite() override;
    void PlayFlyAnim(engine::Node* target, float duration, engine::Callback<void()> on_complete);
};

// A lock card: a padlock with its group's symbol, opened by the key of the same group.
class LockCardView : public CardView {
public:
    static constexpr const char* PrefabName = "LockCardView";
    static constexpr const char* UnlockTrigger = "Unlock";
    static constexpr const char* IdleTrigger = "Idle";
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr float FaceShrinkDuration = 0.5f;

    std::vector<engine::SpritePtr> Suits;
    engine::Animator* Animator = nullptr;
    engine::Node* KeyTarget = nullptr;
    engine::Node* LockNode = nullptr;

    void Construct() override;
    void Clear() override;
    void UpdateView() override;
    void UpdateRankSprite() override {}
    void UpdateSuitSprite() override;
    void PlayUnlockAnim();
    void ResetAnim();
};

// The whole opening: the key flies onto the padlock, the padlock opens, the lock card falls out
// of the field, and the coins of both pop up.
class LockCardEffect : public Effect {
public:
    static constexpr const char* Sound = "sc_lock_open";
    static constexpr float KeyFlyDuration = 0.6f;
    static constexpr float UnlockAnimDuration = 0.717f;
    static constexpr float LockFallDuration = 0.4f;
    static constexpr float LockFallDelay = 0.5736f;
    static constexpr float LockFadeDuration = 0.1434f;
    static constexpr float LockFallDistance = 15.0f;

    KeyCardView* KeyView = nullptr;
    LockCardView* LockView = nullptr;
    engine::Event<> OnLockOpenListeners;

    void Start(Card* key, Card* lock_card, int32_t coins_for_key, int32_t coins_for_lock);
    const char* ClassName() const override { return "LockCardEffect"; }

protected:
    void Clear() override;

private:
    void UnlockPadlock();
    void ResetLockAndComplete();
    int32_t coins_for_lock_ = 0;
};

// Registers the template kinds of these views (called with the table's own kinds).
void RegisterKeyLockViewKinds();

} // namespace peaks
