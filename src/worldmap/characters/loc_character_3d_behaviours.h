#pragma once

#include "engine/animation/animator.h"

namespace peaks {

// Sits on an idle state of a 3D character's controller. Each time the state is entered it
// may pick one of the model's idle variants (a look around, a stretch) so that a resident
// standing still does not loop one motion: with a chance of ChangePercent the index is the
// whole part of a random value in [0, CountIdles], else 0 (the plain idle again). The
// controller's transitions out of the idle state read "IdleIndex" and take the trigger.
class LocCharacter3DIdleBehaviour : public engine::AnimatorStateHook {
public:
    LocCharacter3DIdleBehaviour(float count_idles, float change_percent)
        : CountIdles(count_idles), ChangePercent(change_percent) {}
    void OnStateEnter(engine::Animator& animator) override;

    float CountIdles = 0;
    float ChangePercent = 0;
};

// Sits on every state the acts may wait for: on entry it tells the controller which stage is
// really playing now ("CurrentStage"), which can lag behind the one asked for ("Stage").
class LocCharacter3DStageBehaviour : public engine::AnimatorStateHook {
public:
    void OnStateEnter(engine::Animator& animator) override;
};

} // namespace peaks
