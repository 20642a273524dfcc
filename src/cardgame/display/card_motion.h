#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/base/callback.h"

namespace engine {
class Node;
}

namespace peaks {

class CardView;
class KivTween;

// The card game's signature motions, added as tracks to a caller's tween; the caller owns the
// tween and its completion. The mini-games use the take and the flip on their own cards.

// A card arcs from a place to the hand with a lift, a full turn and two squash pulses.
class CardTakeHelper {
public:
    static constexpr float TakeDuration = 0.75f;
    static inline const glm::vec3 LiftedFromBoardOffset{0, 0, -1.2f};

    // From the card's board place to the hand.
    static void Start(KivTween* tween, CardView* card, engine::Callback<void()> on_complete);
    static void Start(KivTween* tween, CardView* card, const glm::vec3& from, engine::Callback<void()> on_complete);
    static void Start(KivTween* tween, engine::Node* t, const glm::vec3& from, const glm::vec3& to,
                      engine::Callback<void()> on_complete, bool inverse_clockwise = false);
    // The same path, turning to the yaw yto instead of the spin.
    static void StartWithFlip(KivTween* tween, engine::Node* t, const glm::vec3& from, const glm::vec3& to, float yto,
                              engine::Callback<void()> on_complete, bool inverse_clockwise = false);
};

// A card turns over about its vertical axis with a small lift and tilt.
class CardFlipHelper {
public:
    static constexpr float Duration = 0.4f;
    static constexpr float TiltXDegree = -2.0f;
    static constexpr float TiltYDegree = -8.0f;
    static constexpr float PreEndTiltDegree = 5.0f;
    static inline const glm::vec3 LiftedOffset{0, 0, -0.5f};

    // Turns the view to the face its card states. False, with nothing added and no callback,
    // when it already shows that face.
    static bool Start(KivTween* tween, CardView* view, float delay, engine::Callback<void()> on_complete,
                      glm::quat& end_rotation);
    static bool Start(KivTween* tween, engine::Node* t, float y_angle, float delay,
                      engine::Callback<void()> on_complete, glm::quat& end_rotation);
};

// A card swells, spins away, shrinks and fades.
class CardSpinAndDestroyHelper {
public:
    static constexpr float DestroyDuration = 0.8f;

    static void Start(KivTween* tween, CardView* view, float delay, float start_angle, float total_duration);
};

} // namespace peaks
