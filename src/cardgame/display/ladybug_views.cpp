/*
 * Turns requests for animation into animator triggers, for the leaves of a ladybug card and for
 * the flying ladybug. Both views go through Trigger with their own trigger list, which leaves at
 * most one trigger of that list pending. Leaves grow only after a check of the card's logic state,
 * while the other animations play unconditionally. LadybugView also keeps IsFlying, which
 * LadybugEffect reads to decide whether a take-off is needed.
 */
#include "cardgame/display/ladybug_views.h"

#include <array>

#include "cardgame/display/field_view.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_ladybugs.h"
#include "engine/animation/animator.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr const char* kReset = "Reset";
constexpr const char* kAppear = "Appear";
constexpr const char* kDisappear = "Disappear";
constexpr const char* kActivate = "Activate";
constexpr const char* kLand = "Land";
constexpr const char* kStart = "Start";
constexpr const char* kIdle = "Idle";
constexpr const char* kFakeMatch = "FakeMatch";

// The triggers of the card's leaves and of the flying ladybug.
constexpr std::array<const char*, 5> kCardTriggers{kReset, kAppear, kDisappear, kActivate, kLand};
// Trigger takes exactly five names, so adding one means changing the size there and in both lists.
// A trigger missing from its list would never be cleared.
constexpr std::array<const char*, 5> kLadybugTriggers{kReset, kStart, kLand, kIdle, kFakeMatch};

// A trigger that is never taken stays pending (a "Reset" while already at rest), and would pull the
// animator back later; each new trigger clears the animator's others first.
void Trigger(engine::Animator* animator, const std::array<const char*, 5>& triggers, const char* name) {
    if (!animator) return;
    for (const char* other : triggers) animator->ResetTrigger(other);
    animator->SetTrigger(name);
}

// The leaves grow only while the ladybug still plays on the level.
bool LadybugsActive(const CardView* view) {
    const Card* card = view->GetCard();
    // The null and dead tests come first, so Field is read only for a living card, which must have
    // its Ladybugs set.
    return card && !card->IsDead() && card->Field->Ladybugs->IsActive;
}
} // namespace

void LadybugCardView::Construct() {
    CardView::Construct();
    if (engine::Node* node = GetNode()->Find("Animator")) Animator = node->GetComponent<engine::Animator>();
    LandingPad = GetNode()->Find("LandingPad");
}

void LadybugCardView::UpdateView() {
    CardView::UpdateView();
    // Each refresh puts the leaves back and clears a pending Appear, so ask for the leaves after a
    // refresh, not before it.
    ResetAnim();
}

void LadybugCardView::ResetAnim() {
    if (Tween()) Tween()->Reset(nullptr);
    Trigger(Animator, kCardTriggers, kReset);
}

void LadybugCardView::PlayActivateAnim() {
    if (Tween()) Tween()->Reset(nullptr);
    Trigger(Animator, kCardTriggers, kActivate);
}

void LadybugCardView::PlayLandAnim() {
    // The view's tween is left running here, unlike in PlayActivateAnim and PlayDisappearAnim.
    Trigger(Animator, kCardTriggers, kLand);
}

void LadybugCardView::PlayAppearAnim() {
    if (LadybugsActive(this)) Trigger(Animator, kCardTriggers, kAppear);
}

void LadybugCardView::PlayDisappearAnim() {
    if (Tween()) Tween()->Reset(nullptr);
    Trigger(Animator, kCardTriggers, kDisappear);
}

void LadybugCardView::PlayAppearAnimOnUndo() {
    // Goes through the same LadybugsActive test, so the undo must have restored the card and field
    // before this call.
    PlayAppearAnim();
}

void LadybugView::Construct() {
    View::Construct();
    // An animator or sorting group that is already set is kept.
    if (!Animator) Animator = GetNode()->GetComponentInChildren<engine::Animator>(true);
    if (!SortingGroup) SortingGroup = GetNode()->GetComponent<engine::SortingGroup>();
}

void LadybugView::MoveToDepth(int depth) {
    if (SortingGroup) SortingGroup->SetSortingOrder(depth);
}

void LadybugView::PlayStaticAnim() {
    IsFlying = false;
    Trigger(Animator, kLadybugTriggers, kReset);
}

void LadybugView::PlayStartAnim() {
    // Stays true until PlayLandAnim or PlayStaticAnim, and is set even without an animator, since
    // the flight logic depends on it.
    IsFlying = true;
    Trigger(Animator, kLadybugTriggers, kStart);
}

void LadybugView::PlayLandAnim() {
    IsFlying = false;
    Trigger(Animator, kLadybugTriggers, kLand);
}

void LadybugView::PlayIdleAnim() {
    Trigger(Animator, kLadybugTriggers, kIdle);
}

void LadybugView::PlayFakeMatchAnim() {
    Trigger(Animator, kLadybugTriggers, kFakeMatch);
}

void LadybugView::ResetTriggers() {
    if (!Animator) return;
    // Clears without setting a new trigger, so nothing left over from one effect fires during the
    // next.
    for (const char* name : kLadybugTriggers) Animator->ResetTrigger(name);
}

void LadybugView::ResetPosition() {
    // The same point that StartFlyOffScreen flies to, so a reset ladybug waits where a departing
    // one ends up.
    GetNode()->SetWorldPosition(OffscreenPos);
}

} // namespace peaks
