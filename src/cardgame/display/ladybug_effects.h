#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "cardgame/display/effect.h"
#include "engine/base/event.h"

namespace peaks {

class LadybugCard;
class LadybugView;
class Card;

// Moves the table's ladybug: back to its start, onto a card, off the screen, or a wiggle when the
// player taps the card it sits on.
class LadybugEffect : public Effect {
public:
    static constexpr float FlySpeed = 8.0f;
    static constexpr float RotateDuration = 0.3f;
    static constexpr float MinFlyTime = 0.3f;
    static constexpr float MaxFlyTime = 0.8f;
    static constexpr float FakeMatchAnimDuration = 1.5f;
    static constexpr int RestDepth = 95;
    static inline const glm::vec3 FlyScale{1.25f, 1.25f, 1.25f};

    LadybugCard* LadybugCardToLand = nullptr;
    engine::Event<LadybugCard*> OnLandListeners;

    void Reset(bool is_active);
    void Start(LadybugCard* card_to_land);
    void StartFlyOffScreen();
    void StartFakeMatch();
    const char* ClassName() const override { return "LadybugEffect"; }

    // Flight time over a distance: distance over the speed, within the bounds.
    static float FlyTime(float distance);

protected:
    void Clear() override;

private:
    LadybugView* Ladybug() const;
    void PlayFlyToAnim(const glm::vec3& end, bool fire_land_event);
    void OnLanded();

    bool fire_land_event_ = false;
};

// The ladybug card's own animations; each completes at once.
class LadybugCardEffect : public Effect {
public:
    void StartActivateAnim(Card* card);
    void StartLandAnim(Card* card);
    void StartHideLeaves(Card* card);
    void StartShowLeaves(Card* card);
    const char* ClassName() const override { return "LadybugCardEffect"; }
};

} // namespace peaks
