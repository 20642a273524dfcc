#pragma once

#include <glm/vec3.hpp>

#include <span>
#include <vector>

#include "cardgame/display/effect.h"

namespace peaks {

class Card;
class DoubleJokerBoosterView;
class MagicHatTrailView;
class MagicHatView;
class PeekBoosterView;
class PlaneBoosterView;

// The pre-match plane flies in, lets the logic go on as it activates, and flies off the screen.
class PlaneBoosterEffect : public Effect {
public:
    static constexpr const char* Sound = "sc_plane_appear";
    static constexpr float ActivateDelay = 0.1f;
    static constexpr float ActivateAnimDuration = 0.78f;
    static constexpr float FlyDuration = 0.8f;
    static constexpr float PreFlightDelay = 0.1f;
    static inline const glm::vec3 AppearStartPos{3, -5, 0};
    static inline const glm::vec3 FlyStartPos{-5, -7, 0};
    static inline const glm::vec3 FlyMidPos{-7.5f, 0, -2};
    static inline const glm::vec3 FlyEndPos{-2, 5, 0};

    PlaneBoosterView* View = nullptr;

    void Start();
    const char* ClassName() const override { return "PlaneBoosterEffect"; }

protected:
    void Clear() override;

private:
    void Activate();
    void MoveToFlightStart();
    void ShowTrail();
    void HideViewAndComplete();
};

// The pre-match magnifier hovers over the draw pile and reveals its top card.
class PeekBoosterEffect : public Effect {
public:
    static constexpr const char* Sound = "sc_magnifier_appear";
    static constexpr float RemoveCardDuration = 0.65f;
    static constexpr float ActivateMagnifierDuration = 2.5f;
    static constexpr float FlyToMidDuration = 0.5f;
    static constexpr float FlyDuration = 0.8f;
    static constexpr float MidDelay = 0.2f;
    static inline const glm::vec3 StartPos{3, -5, 0};
    static inline const glm::vec3 FlyMidPos{0, 0, 0};

    PeekBoosterView* View = nullptr;
    engine::Event<> OnRevealCardListeners;

    void Start();
    const char* ClassName() const override { return "PeekBoosterEffect"; }

protected:
    void Clear() override;

private:
    void RemoveCard();
    void Reveal();
    void HideViewAndComplete();
};

// The pre-match joker pair flies in and sends a trail to each card that becomes a joker.
class DoubleJokerBoosterEffect : public Effect {
public:
    static constexpr const char* JokersAppearSound = "sc_jokers_appear";
    static constexpr float TrailsStartDelay = 0.5f;
    static constexpr float FlyToMidDuration = 0.75f;
    static constexpr float AppearAnimDuration = 2.5f;
    static inline const glm::vec3 StartPos{3, -5, 0};
    static inline const glm::vec3 FlyMidPos{0, 0, 0};

    DoubleJokerBoosterView* View = nullptr;
    std::vector<MagicHatTrailView*> TrailViews;

    void Start(std::span<Card* const> targets);
    void CreateTrailAndFly(const glm::vec3& to);
    void OnTrailHit(MagicHatTrailView* trail);
    const char* ClassName() const override { return "DoubleJokerBoosterEffect"; }

protected:
    void Clear() override;

private:
    void PlayAppear();
};

// The gold-cards hat sends a trail to each card that turns gold; it ends as the last arrives.
class MagicHatEffect : public Effect {
public:
    static constexpr float TrailsStartDelay = 1.35f;

    MagicHatView* HatView = nullptr;
    int ActiveTrails = 0;
    std::vector<MagicHatTrailView*> TrailViews;

    void Start(std::span<Card* const> targets);
    void CreateTrailAndFly(const glm::vec3& to);
    void OnTrailHit(MagicHatTrailView* trail);
    void TryComplete();
    const char* ClassName() const override { return "MagicHatEffect"; }

protected:
    void Clear() override;
};

} // namespace peaks
