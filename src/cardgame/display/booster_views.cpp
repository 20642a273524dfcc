/*
 * Looks up the animated nodes of the booster views and the hat's trail, and turns calls into
 * animator triggers, node switches and one curved flight. Awake or Construct stores what it finds
 * by path, and the play and reset methods do nothing when the animator is missing. The trigger
 * methods return at once and report no end; FlyTo is the one that takes a completion callback.
 */
#include "cardgame/display/booster_views.h"

#include "cardgame/display/table_math.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr float kTrailArcHeight = 3.0f;

// Null when either the node or its component is missing; the views keep that null and test it
// before each use.
engine::Animator* AnimatorAt(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return node ? node->GetComponent<engine::Animator>() : nullptr;
}
} // namespace

void PlaneBoosterView::Awake() {
    Animator = AnimatorAt(GetNode(), "Animator");
    Trail = GetNode()->Find("Trail");
}

void PlaneBoosterView::ResetAnim() {
    if (Animator) Animator->SetTrigger(ResetTrigger);
}

void PlaneBoosterView::PlayActivateAnim() {
    if (Animator) Animator->SetTrigger(ActivateTrigger);
}

void PlaneBoosterView::ShowTrail() {
    if (Trail) Trail->SetActive(true);
}

void PlaneBoosterView::HideTrail() {
    if (Trail) Trail->SetActive(false);
}

void PlaneBoosterView::Clear() {
    if (!Animator) return;
    engine::Node* node = Animator->GetNode();
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalScale(glm::vec3(1));
    node->SetLocalRotation(glm::quat(1, 0, 0, 0));
    ResetAnim();
    HideTrail();
}

void PeekBoosterView::Awake() {
    Animator = AnimatorAt(GetNode(), "Container/Animator");
}

void PeekBoosterView::ResetAnim() {
    if (!Animator) return;
    engine::Node* node = Animator->GetNode();
    node->SetLocalPosition(glm::vec3(0));
    node->SetLocalScale(glm::vec3(1));
    // Sets the world rotation, not the local one, so the part ends upright even under a rotated
    // parent.
    node->SetWorldRotation(glm::quat(1, 0, 0, 0));
    Animator->SetTrigger(ResetTrigger);
}

void PeekBoosterView::PlayRemoveCardAnim() {
    if (Animator) Animator->SetTrigger(RemoveCardTrigger);
}

void PeekBoosterView::PlayActivateMagnifierAnim() {
    if (Animator) Animator->SetTrigger(ActivateMagnifier);
}

void DoubleJokerBoosterView::Construct() {
    Animator = AnimatorAt(GetNode(), "Container/Animator");
    TrailsStartPoint = GetNode()->Find("Container/TrailsStartPoint");
}

void DoubleJokerBoosterView::ResetAnim() {
    if (Animator) Animator->SetTrigger(ResetTrigger);
}

void DoubleJokerBoosterView::PlayAppearAnim() {
    if (Animator) Animator->SetTrigger(AppearTrigger);
}

void MagicHatView::Construct() {
    TrailStartPoint = GetNode()->FindDeep("TrailStartPoint");
}

void MagicHatTrailView::FlyTo(const glm::vec3& to, engine::Callback<void()> on_complete) {
    GetNode()->SetActive(true);
    glm::vec3 p = GetNode()->WorldPosition();
    // The curve bends towards a point halfway along in x and z but at a fixed height: from (0, -2,
    // 0) to (4, 1, 0) it is (2, 3, 0).
    glm::vec3 mid{(p.x + to.x) / 2, kTrailArcHeight, (p.z + to.z) / 2};
    tween_ = KivTween::Reset(tween_, std::move(on_complete));
    tween_->MoveBezierGlobal(GetNode(), p, mid, to, FlyDuration)->SetEase(EaseType::SineIn);
}

void MagicHatTrailView::Hide() {
    GetNode()->SetActive(false);
}

} // namespace peaks
