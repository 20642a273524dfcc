/*
 * Runs when the animator enters a state and writes its parameters: the idle hook draws the next
 * idle variant, the stage hook copies the stage asked for into the current one.
 */
#include "worldmap/characters/loc_character_3d_behaviours.h"

#include "engine/base/numbers.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "worldmap/characters/loc_character_3d_view.h"

namespace peaks {

void LocCharacter3DIdleBehaviour::OnStateEnter(engine::Animator& animator) {
    engine::RandomSource& random = engine::Services::Random();
    int index = 0;
    // With CountIdles 3, a draw of 2.7 gives index 2.
    if (random.Range(0.0f, 1.0f) <= ChangePercent) index = engine::ToInt32(random.Range(0.0f, CountIdles));
    animator.SetInteger(LocCharacter3DView::AnimatorStageKeyName, 0);
    animator.SetInteger(LocCharacter3DView::AnimatorIdleIndexKeyName, index);
    // Fired last, so the stage and index are already in place when a transition takes it.
    animator.SetTrigger(LocCharacter3DView::AnimatorOnStateChangeTriggerKeyName);
}

void LocCharacter3DStageBehaviour::OnStateEnter(engine::Animator& animator) {
    animator.SetInteger(LocCharacter3DView::AnimatorCurrentStageKeyName,
                        animator.GetInteger(LocCharacter3DView::AnimatorStageKeyName));
}

} // namespace peaks
