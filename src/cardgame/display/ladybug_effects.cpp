/*
 * Moves the table's one ladybug and starts the leaf animations of ladybug cards. Both kinds of
 * flight go through PlayFlyToAnim, which lays a turn, a curved flight with a swell in size, and a
 * turn back to rest on a single tween. OnLanded fires between the flight and the last turn, so
 * listeners hear of a landing before the effect completes. When the ladybug or the card's view is
 * missing, a flight to a card still reports its landing at once, so the game isn't left waiting.
 */
#include "cardgame/display/ladybug_effects.h"

#include <algorithm>
#include <cmath>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/ladybug_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/ladybug_card.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kControlPull = 0.8f;
constexpr float kMaxBendDegrees = 45.0f;
// The z angle the ladybug returns to after each flight and on Reset.
constexpr float kRestHeading = 90.0f;

// Turns counter-clockwise about z and keeps z: (1, 0, 5) by 90 degrees becomes (0, 1, 5).
glm::vec3 RotateZ(const glm::vec3& v, float degrees) {
    const float r = degrees / kRadToDeg;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

LadybugCardView* CardViewOf(Effect* effect, Card* card) {
    FieldViews* views = effect->GetFieldView()->Views();
    // Has is asked first, and the cast turns a view of another type into null, so callers have one
    // null to test for both cases.
    return views->Has(card->Id) ? dynamic_cast<LadybugCardView*>(views->Get(card->Id)) : nullptr;
}
} // namespace

float LadybugEffect::FlyTime(float distance) {
    // At speed 8, 4 units take 0.5; 1 unit would take 0.125 and is raised to 0.3; 10 units would
    // take 1.25 and are cut to 0.8.
    return std::clamp(distance / FlySpeed, MinFlyTime, MaxFlyTime);
}

LadybugView* LadybugEffect::Ladybug() const {
    engine::Node* node = GetFieldView() ? GetFieldView()->LadybugView() : nullptr;
    return node ? node->GetComponent<LadybugView>() : nullptr;
}

// With is_active false the ladybug stays switched off, and later flights take the early exit in
// PlayFlyToAnim.
void LadybugEffect::Reset(bool is_active) {
    if (LadybugView* ladybug = Ladybug()) {
        ladybug->GetNode()->SetActive(is_active);
        ladybug->ResetPosition();
        ladybug->GetNode()->SetWorldRotation(table_math::Euler(0, 0, kRestHeading));
        ladybug->MoveToDepth(RestDepth);
        ladybug->PlayStaticAnim();
    }
    Complete();
}

void LadybugEffect::Start(LadybugCard* card_to_land) {
    LadybugCardToLand = card_to_land;
    LadybugCardView* view = CardViewOf(this, card_to_land);
    if (!view) {
        OnLandListeners.Invoke(card_to_land);
        Complete();
        return;
    }
    engine::Node* pad = view->LandingPad ? view->LandingPad : view->GetNode();
    PlayFlyToAnim(pad->WorldPosition(), true);
}

void LadybugEffect::StartFlyOffScreen() {
    // No card and no land event: OnLanded still plays the landing animation but tells nobody.
    LadybugCardToLand = nullptr;
    PlayFlyToAnim(LadybugView::OffscreenPos, false);
}

void LadybugEffect::StartFakeMatch() {
    if (LadybugView* ladybug = Ladybug()) ladybug->PlayFakeMatchAnim();
    Tween()->Reset({this, &Effect::Complete});
    // Nothing moves on this tween; the wait just holds the effect open while the animator plays
    // the wiggle.
    Tween()->Wait(FakeMatchAnimDuration);
}

void LadybugEffect::PlayFlyToAnim(const glm::vec3& end, bool fire_land_event) {
    LadybugView* ladybug = Ladybug();
    if (!ladybug || !ladybug->GetNode()->ActiveInHierarchy()) {
        // Raised before Complete, because Clear forgets both the listeners and the card.
        if (fire_land_event) OnLandListeners.Invoke(LadybugCardToLand);
        Complete();
        return;
    }
    fire_land_event_ = fire_land_event;
    // IsFlying is still true if an earlier flight never landed; the take-off is then not played
    // again.
    if (!ladybug->IsFlying) ladybug->PlayStartAnim();
    Tween()->Reset({this, &Effect::Complete});
    engine::Node* node = ladybug->GetNode();
    const glm::vec3 p0 = node->WorldPosition();
    const float heading = std::atan2(end.y - p0.y, end.x - p0.x) * kRadToDeg;
    const glm::quat heading_rotation = table_math::Euler(0, 0, heading);
    const float dx = end.x - p0.x;
    const float dy = end.y - p0.y;
    const float dz = end.z - p0.z;
    const float time = FlyTime(std::sqrt(dx * dx + dy * dy + dz * dz));

    Tween()->RotateFromTo(node, node->WorldRotation(), heading_rotation, RotateDuration)->SetEase(EaseType::SineOut);
    // Two half-length passes: for a flight of 0.5 the ladybug grows to 1.25 in 0.25 and shrinks
    // back in 0.25, starting after the first turn.
    Tween()
        ->ScaleFromTo3(node, glm::vec3(1.0f), FlyScale, time * 0.5f)
        ->SetEase(EaseType::SineInOut)
        ->SetDelay(RotateDuration)
        ->SetRepeat(2, RepeatType::Yoyo);
    engine::RandomSource& random = engine::Services::Random();
    const glm::vec3 mid = (p0 + end) * 0.5f;
    // Half the path is turned by 0 to 45 degrees at each end, and the resulting point is scaled by
    // 0.8 towards the world origin. From (0, 0) to (4, 0) with both turns at 45, the control
    // points are about (1.13, 1.13) and (2.07, -1.13), which gives an S-shaped path.
    const glm::vec3 p1 = kControlPull * (p0 + RotateZ(mid - p0, random.Range(0.0f, kMaxBendDegrees)));
    const glm::vec3 p2 = kControlPull * (end + RotateZ(mid - end, random.Range(0.0f, kMaxBendDegrees)));
    Tween()->MoveBezierGlobal(node, p0, p1, p2, end, time)->SetEase(EaseType::SineInOut)->SetDelay(RotateDuration);
    // A 4-unit flight lands at 0.8, while the tween ends at 1.1, after the turn back.
    Tween()->DoAfter({this, &LadybugEffect::OnLanded}, time + RotateDuration);
    Tween()
        ->RotateFromTo(node, heading_rotation, table_math::Euler(0, 0, kRestHeading), RotateDuration)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(time + RotateDuration);
}

void LadybugEffect::OnLanded() {
    // PlayLandAnim clears IsFlying before the listeners run, so a flight that one of them starts
    // plays its take-off.
    if (LadybugView* ladybug = Ladybug()) ladybug->PlayLandAnim();
    if (fire_land_event_) OnLandListeners.Invoke(LadybugCardToLand);
}

void LadybugEffect::Clear() {
    LadybugCardToLand = nullptr;
    fire_land_event_ = false;
    OnLandListeners.Clear();
    if (LadybugView* ladybug = Ladybug()) ladybug->ResetTriggers();
    Effect::Clear();
}

void LadybugCardEffect::StartActivateAnim(Card* card) {
    if (LadybugCardView* view = CardViewOf(this, card)) view->PlayActivateAnim();
    Complete();
}

void LadybugCardEffect::StartLandAnim(Card* card) {
    if (LadybugCardView* view = CardViewOf(this, card)) view->PlayLandAnim();
    Complete();
}

void LadybugCardEffect::StartHideLeaves(Card* card) {
    if (LadybugCardView* view = CardViewOf(this, card)) view->PlayDisappearAnim();
    Complete();
}

void LadybugCardEffect::StartShowLeaves(Card* card) {
    // PlayAppearAnim does nothing once ladybugs are inactive on the field, yet the effect still
    // completes.
    if (LadybugCardView* view = CardViewOf(this, card)) view->PlayAppearAnim();
    Complete();
}

} // namespace peaks
