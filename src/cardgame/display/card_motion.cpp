/*
 * Builds the take, the flip and the spin-away of a card as timed tracks on a tween that the caller
 * hands in. The overloads that get a card view work out the start, the hand position or the turn
 * angle and pass them on to the one that works on a node. The plain take and the flipping take
 * share one path and differ only in how they turn. Where several tracks drive one pose, they write
 * into a small shared value and a separate function track applies it to the node. Starting poses
 * are read when the tracks are added, not when a delay runs out.
 */
#include "cardgame/display/card_motion.h"

#include <cmath>
#include <memory>

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// The take: the card lifts, arcs over the midpoint and lands with a small bounce.
constexpr float kTakeStart = 0.075f;
// The phases interlock: the rise ends at 0.075 + 0.21 = 0.285, where the second half starts, and y
// and z then take 0.315 to come down at 0.6, the landing. Change one time and its neighbours must
// follow, or the card jumps between tracks.
constexpr float kTakeRise = 0.21f;
constexpr float kTakeSecondHalf = 0.285f;
constexpr float kTakeXFall = 0.2625f;
constexpr float kTakeYFall = 0.315f;
constexpr float kTakeWriter = 0.525f;
constexpr float kTakePeakLift = 1.06f;
constexpr float kSpinTiltTime = 0.075f;
constexpr float kSpinHalf = 0.195f;
// 0.075 + 0.195: the second half of the spin begins where the first one ends.
constexpr float kSpinSecondStart = 0.27f;
constexpr float kSpinTilt = 5.0f;
constexpr float kSquashTime = 0.075f;
constexpr float kLanding = 0.6f;
constexpr float kLandingDip = 0.1f;
constexpr float kFlipTurn = 0.39f;
const glm::vec3 kSquash{1.1f, 0.9f, 1.0f};

// The flip: half turned and tilted, fully turned and over-tilted, then settled.
constexpr float kFlipLift = 0.2f;
constexpr float kFlipFirst = 0.12f;
constexpr float kFlipLast = 0.16f;

// The spin-and-destroy: a swell with a small turn back, then a long spin away.
constexpr float kSwellTime = 0.32f;
// Swell and shrink add up to 0.8, which is DestroyDuration.
constexpr float kShrinkTime = 0.48f;
constexpr float kSwellScale = 1.5f;
constexpr float kShrinkScale = 0.5f;
constexpr float kSwellTurn = 60.0f;
constexpr float kSpinAway = -360.0f;

// Gives the origin when the card has no field view, no board or no hand transform.
glm::vec3 HandPosition(CardView* card) {
    FieldView* field_view = card->GetFieldView();
    BoardView* board = field_view ? field_view->GetBoardView() : nullptr;
    return board && board->HandTransform ? board->HandTransform->LocalPosition() : glm::vec3(0);
}

// Steps 1 to 4, 6, 7 and 8 of the take: the path, the squash, the bounce and the end.
void AddTakePath(KivTween* tween, engine::Node* t, const glm::vec3& from, const glm::vec3& to,
                 engine::Callback<void()> on_complete) {
    // Half the signed distance, so to.x + h is the midpoint: going from 4 to 0 gives h = 2 and a
    // midpoint of 2.
    float h = (from.x - to.x) * 0.5f;
    // Measured from the higher end, so the card rises by at least kTakePeakLift whichever way it
    // goes.
    float peak = std::max(from.y, to.y) + kTakePeakLift;
    float lift = from.z + CardTakeHelper::LiftedFromBoardOffset.z;
    // The axes have different times and eases, so each track writes only its own component here.
    // The lambdas share ownership, which keeps the value alive as long as the tracks.
    auto held = std::make_shared<glm::vec3>(from);
    tween->FromTo({t, [held](float v) { held->x = v; }}, from.x, to.x + h, kTakeRise)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kTakeStart);
    tween->FromTo({t, [held](float v) { held->x = v; }}, to.x + h, to.x, kTakeXFall)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(kTakeSecondHalf);
    tween->FromTo({t, [held](float v) { held->y = v; }}, from.y, peak, kTakeRise)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(kTakeStart);
    tween->FromTo({t, [held](float v) { held->y = v; }}, peak, to.y, kTakeYFall)
        ->SetEase(EaseType::CubeIn)
        ->SetDelay(kTakeSecondHalf);
    tween->FromTo({t, [held](float v) { held->z = v; }}, from.z, lift, kTakeRise)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(kTakeStart);
    tween->FromTo({t, [held](float v) { held->z = v; }}, lift, to.z, kTakeYFall)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kTakeSecondHalf);
    // Applies the shared position from 0.075 to 0.6, then stops, so that the landing dip, which
    // starts at 0.6, has the node's position to itself.
    tween->DoFunc({t, [t, held]() { t->SetLocalPosition(*held); }}, kTakeWriter)->SetDelay(kTakeStart);

    tween->ScaleFromTo3(t, glm::vec3(1), kSquash, kSquashTime)
        ->SetEase(EaseType::SineOut)
        ->SetRepeat(2, RepeatType::Yoyo);
    tween->ScaleFromTo3(t, glm::vec3(1), kSquash, kSquashTime)
        ->SetEase(EaseType::SineOut)
        ->SetRepeat(2, RepeatType::Yoyo)
        ->SetDelay(kLanding);
    tween->MoveFromTo3(t, to, to - glm::vec3(0, kLandingDip, 0), kSquashTime)
        ->SetEase(EaseType::SineOut)
        ->SetRepeat(2, RepeatType::Yoyo)
        ->SetDelay(kLanding);
    // Either way the tween lasts the full TakeDuration: 0.6 for the landing plus two pulses of
    // 0.075.
    if (on_complete) {
        tween->DoAfter(std::move(on_complete), CardTakeHelper::TakeDuration);
    } else {
        tween->Wait(CardTakeHelper::TakeDuration);
    }
}
} // namespace

void CardTakeHelper::Start(KivTween* tween, CardView* card, engine::Callback<void()> on_complete) {
    Start(tween, card, card->GetCard()->StartingPosition, std::move(on_complete));
}

void CardTakeHelper::Start(KivTween* tween, CardView* card, const glm::vec3& from,
                           engine::Callback<void()> on_complete) {
    Start(tween, card->GetNode(), from, HandPosition(card), std::move(on_complete), false);
}

void CardTakeHelper::Start(KivTween* tween, engine::Node* t, const glm::vec3& from, const glm::vec3& to,
                           engine::Callback<void()> on_complete, bool inverse_clockwise) {
    AddTakePath(tween, t, from, to, std::move(on_complete));
    float h = (from.x - to.x) * 0.5f;
    glm::vec3 euler = t->WorldEuler();
    float yaw = euler.y;
    float z0 = euler.z;
    // One full turn, clockwise or not by the side the card comes from.
    float m = h < 0 ? -180.0f : 180.0f;
    // Only the turn is reversed; the opening tilt keeps the sign given by the side the card comes
    // from.
    if (inverse_clockwise) m = -m;
    float tilt = h < 0 ? -kSpinTilt : kSpinTilt;
    // The rest of the turn that brings the card upright by the shorter way. With z0 = 350 and m =
    // 180, c is 10 and the roll runs 350, 355, 530, 720; with z0 = 30, c is -30 and it ends at
    // 360.
    float c = z0 < 180.0f ? -z0 : 360.0f - z0;
    auto roll = [t, yaw](float value) { t->SetWorldRotation(table_math::Euler(0, yaw, value)); };
    tween->FromTo({t, [roll, z0](float v) { roll(z0 + v); }}, 0.0f, tilt, kSpinTiltTime)->SetEase(EaseType::SineOut);
    tween->FromTo({t, [roll, z0](float v) { roll(z0 + v); }}, tilt, m, kSpinHalf)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kSpinTiltTime);
    tween->FromTo({t, [roll, z0, m](float v) { roll(z0 + m + v); }}, 0.0f, m + c, kSpinHalf)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(kSpinSecondStart);
}

void CardTakeHelper::StartWithFlip(KivTween* tween, engine::Node* t, const glm::vec3& from, const glm::vec3& to,
                                   float yto, engine::Callback<void()> on_complete, bool) {
    AddTakePath(tween, t, from, to, std::move(on_complete));
    // Pitch and roll are taken as zero from the first moment of the turn; only the yaw carries
    // over.
    float yaw = t->WorldEuler().y;
    tween->RotateFromTo(t, glm::vec3(0, yaw, 0), glm::vec3(0, yto, 0), kFlipTurn)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kTakeStart);
}

bool CardFlipHelper::Start(KivTween* tween, CardView* view, float delay, engine::Callback<void()> on_complete,
                           glm::quat& end_rotation) {
    bool open = view->GetCard()->IsOpen();
    // A closed card rests at a yaw of 180, an open one at 0. A closed card still at 0 gets -180, a
    // half turn; one already at 180 gets 0.
    float y_angle = view->GetNode()->LocalEuler().y - (open ? 0.0f : 180.0f);
    // An open card may read just under 360 instead of 0, so a full turn counts as no turn. The end
    // rotation is filled in here too, so the caller can use it whatever the result.
    if (std::fabs(y_angle) < 1e-3f || std::fabs(std::fabs(y_angle) - 360.0f) < 1e-3f) {
        end_rotation = view->GetNode()->LocalRotation();
        return false;
    }
    return Start(tween, view->GetNode(), y_angle, delay, std::move(on_complete), end_rotation);
}

bool CardFlipHelper::Start(KivTween* tween, engine::Node* t, float y_angle, float delay,
                           engine::Callback<void()> on_complete, glm::quat& end_rotation) {
    glm::quat world = t->WorldRotation();
    // The axes are the card's own at the start, so the tilts follow the way it lies.
    glm::vec3 up = world * glm::vec3(0, 1, 0);
    glm::vec3 forward = world * glm::vec3(0, 0, 1);
    glm::vec3 right = world * glm::vec3(1, 0, 0);
    glm::quat r0 = t->LocalRotation();
    using table_math::AngleAxis;
    glm::quat q1 = AngleAxis(y_angle / 2, up) * AngleAxis(TiltYDegree, forward) * AngleAxis(TiltXDegree, right) * r0;
    glm::quat q2 = AngleAxis(y_angle, up) * AngleAxis(PreEndTiltDegree, forward) * r0;
    end_rotation = AngleAxis(y_angle, up) * r0;
    if (on_complete) {
        tween->DoAfter(std::move(on_complete), delay + Duration);
    } else {
        tween->Wait(delay + Duration);
    }
    glm::vec3 p = t->WorldPosition();
    // Up and back take 0.2 each, which matches the three turns of 0.12, 0.12 and 0.16.
    tween->MoveFromTo3Global(t, p, p + LiftedOffset, kFlipLift)
        ->SetEase(EaseType::CubeInOut)
        ->SetRepeat(2, RepeatType::Yoyo)
        ->SetDelay(delay);
    tween->RotateFromTo(t, r0, q1, kFlipFirst)->SetEase(EaseType::CubeIn)->SetDelay(delay);
    tween->RotateFromTo(t, q1, q2, kFlipFirst)->SetEase(EaseType::CubeOut)->SetDelay(delay + kFlipFirst);
    tween->RotateFromTo(t, q2, end_rotation, kFlipLast)->SetEase(EaseType::SineIn)->SetDelay(delay + 2 * kFlipFirst);
    return true;
}

void CardSpinAndDestroyHelper::Start(KivTween* tween, CardView* view, float delay, float start_angle,
                                     float total_duration) {
    engine::Node* t = view->GetNode();
    auto angle = std::make_shared<float>(start_angle);
    tween->ScaleFromTo(t, glm::vec2(1), glm::vec2(kSwellScale), kSwellTime)->SetEase(EaseType::SineIn)->SetDelay(delay);
    tween->FromTo({t, [angle](float v) { *angle = v; }}, start_angle, start_angle + kSwellTurn, kSwellTime)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(delay);
    tween->ScaleFromTo(t, glm::vec2(kSwellScale), glm::vec2(kShrinkScale), kShrinkTime)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(delay + kSwellTime);
    // Sweeps back through 420 degrees, from 60 past the start angle to 360 before it.
    tween->FromTo({t, [angle](float v) { *angle = v; }}, start_angle + kSwellTurn, start_angle + kSpinAway, kShrinkTime)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(delay + kSwellTime);
    tween->DoFunc({t, [t, angle]() { t->SetWorldRotation(table_math::Euler(0, 0, *angle)); }}, DestroyDuration)
        ->SetDelay(delay);
    tween->FromTo({view, [view](float a) { view->SetTransparency(a); }}, 1.0f, 0.0f, kShrinkTime)
        ->SetDelay(delay + kSwellTime);
    // Counted from the start of the tween, with the delay included, so it can hold the tween open
    // after the fade.
    if (total_duration > 0) tween->Wait(total_duration);
}

} // namespace peaks
