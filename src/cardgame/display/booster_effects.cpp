/*
 * Plays the booster shows on the table as timed tweens: plane, magnifier, joker pair and
 * gold-cards hat. The first three borrow a view from FieldView, switch it on and schedule their
 * steps in Start, so their length is fixed up front; a missing view drops the visuals but not the
 * timing. MagicHatEffect instead counts its trails and ends when the last has landed. Each Clear
 * hides or kills the views its effect used, also after an interruption.
 */
#include "cardgame/display/booster_effects.h"

#include <algorithm>

#include "cardgame/display/board_view.h"
#include "cardgame/display/booster_views.h"
#include "cardgame/display/card_motion.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// The plane's timeline.
constexpr float kPlaneGrow = 0.75f;
// Growth takes 0.75 and ActivateDelay adds 0.1, giving 0.85; ActivateAnimDuration's 0.78 then
// leads to 1.63, when the trail and flight begin.
constexpr float kPlaneRelease = 0.85f;
constexpr float kPlaneFlightStart = 1.53f;
constexpr float kPlaneTrailOn = 1.63f;
// The flight runs from 1.63 to 2.43, and 2.03 plus 0.4 ends the shrinking at the same moment.
constexpr float kPlaneShrinkStart = 2.03f;
constexpr float kPlaneShrink = 0.4f;
constexpr float kPlaneShrinkTo = 0.2f;
constexpr float kPlaneBank = -80.0f;

// The magnifier's timeline.
constexpr float kPeekGrow = 0.2f;
constexpr float kPeekRemoveCard = 0.95f;
// The steps join up: 0.95 plus RemoveCardDuration's 0.65 is 1.6, FlyDuration's 0.8 makes 2.4, and
// ActivateMagnifierDuration's 2.5 makes 4.9. Changing one duration means moving the later times
// too.
constexpr float kPeekFlyStart = 1.6f;
constexpr float kPeekReveal = 2.4f;
constexpr float kPeekEnd = 4.9f;
const glm::vec3 kPeekArc{3, 0, -2};

// The joker pair's timeline.
constexpr float kJokersGrow = 0.3f;
constexpr float kJokersAppear = 0.75f;
// The appear animation starts at 0.75; TrailsStartDelay's 0.5 gives 1.25 and AppearAnimDuration's
// 2.5 gives the end at 3.25.
constexpr float kJokersFirstTrail = 1.25f;
constexpr float kJokersEnd = 3.25f;
constexpr float kTrailInterval = 0.1f;

glm::vec3 WorldOf(FieldView* field_view, Card* card) {
    return field_view->Views()->Get(card->Id)->GetNode()->WorldPosition();
}

// Returns null when no trail view can be created, and on_hit is then never called, so a caller
// that waits for hits must handle null itself. Callers keep the returned trail to kill it in
// Clear.
MagicHatTrailView* LaunchTrail(FieldView* field_view, const glm::vec3& from, const glm::vec3& to,
                               engine::Callback<void(MagicHatTrailView*)> on_hit) {
    auto* trail = field_view->Views()->Create<MagicHatTrailView>(ViewType::MagicHatTrail);
    if (!trail) return nullptr;
    trail->GetNode()->SetWorldPosition(from);
    trail->FlyTo(to, {trail, [trail, on_hit]() { on_hit(trail); }});
    return trail;
}
} // namespace

void PlaneBoosterEffect::Start() {
    PlaySound(Sound);
    View = GetFieldView()->GetPlaneBoosterView();
    Tween()->Reset({this, &PlaneBoosterEffect::HideViewAndComplete});
    // Without a view the logic is still released at 0.85 and the effect still ends at 2.43, as
    // with the plane on screen.
    if (!View) {
        CompleteCriticalAfter(kPlaneRelease);
        Tween()->Wait(kPlaneShrinkStart + kPlaneShrink);
        return;
    }
    engine::Node* node = View->GetNode();
    node->SetActive(true);
    View->ResetAnim();
    node->SetWorldPosition(AppearStartPos);
    node->SetLocalScale(glm::vec3(0, 0, 1));
    node->SetWorldRotation(glm::quat(1, 0, 0, 0));
    CardTakeHelper::Start(Tween(), node, AppearStartPos, glm::vec3(0), nullptr);
    Tween()->ScaleFromTo(node, glm::vec2(0), glm::vec2(1), kPlaneGrow);
    Tween()->DoAfter({this, &PlaneBoosterEffect::Activate}, kPlaneRelease);
    // The jump from the centre to the flight's start comes 0.1 before the trail is shown, so the
    // trail does not draw it.
    Tween()->DoAfter({this, &PlaneBoosterEffect::MoveToFlightStart}, kPlaneFlightStart);
    Tween()->DoAfter({this, &PlaneBoosterEffect::ShowTrail}, kPlaneTrailOn);
    Tween()
        ->MoveBezierGlobal(node, FlyStartPos, FlyMidPos, FlyEndPos, FlyDuration)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kPlaneTrailOn);
    Tween()
        ->RotateFromTo(node, glm::quat(1, 0, 0, 0), table_math::Euler(0, 0, kPlaneBank), FlyDuration)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kPlaneTrailOn);
    Tween()->ScaleFromTo(node, glm::vec2(1), glm::vec2(kPlaneShrinkTo), kPlaneShrink)->SetDelay(kPlaneShrinkStart);
}

void PlaneBoosterEffect::Activate() {
    CompleteCritical();
    if (View) View->PlayActivateAnim();
}

void PlaneBoosterEffect::MoveToFlightStart() {
    if (View) View->GetNode()->SetWorldPosition(FlyStartPos);
}

void PlaneBoosterEffect::ShowTrail() {
    if (View) View->ShowTrail();
}

void PlaneBoosterEffect::HideViewAndComplete() {
    if (View) View->GetNode()->SetActive(false);
    Complete();
}

// The plane shows only while its effect plays, also when the level is left halfway.
void PlaneBoosterEffect::Clear() {
    if (View) View->GetNode()->SetActive(false);
    View = nullptr;
    Effect::Clear();
}

void PeekBoosterEffect::Start() {
    PlaySound(Sound);
    View = GetFieldView()->GetPeekBoosterView();
    Tween()->Reset({this, &PeekBoosterEffect::HideViewAndComplete});
    // Scheduled before the view check, so the card is revealed and the effect ends on time even
    // with no magnifier to show.
    Tween()->DoAfter({this, &PeekBoosterEffect::Reveal}, kPeekReveal);
    Tween()->Wait(kPeekEnd);
    if (!View) return;
    engine::Node* node = View->GetNode();
    node->SetActive(true);
    node->SetLocalScale(glm::vec3(0, 0, 1));
    node->SetWorldPosition(StartPos);
    node->SetWorldRotation(glm::quat(1, 0, 0, 0));
    BoardView* board = GetFieldView()->GetBoardView();
    glm::vec3 target = board && board->LibraryPile ? board->LibraryPile->CalculateCardPosition(1) : FlyMidPos;
    View->ResetAnim();
    Tween()->ScaleFromTo(node, glm::vec2(0), glm::vec2(1), kPeekGrow)->SetEase(EaseType::SineIn);
    CardTakeHelper::Start(Tween(), node, StartPos, FlyMidPos, nullptr);
    Tween()->DoAfter({this, &PeekBoosterEffect::RemoveCard}, kPeekRemoveCard);
    // Halfway plus the arc: for a target of (-4, -6, 0) this gives (-2, -3, 0) + (3, 0, -2) = (1,
    // -3, -2).
    glm::vec3 mid = FlyMidPos + (target - FlyMidPos) * 0.5f + kPeekArc;
    Tween()
        ->MoveBezierGlobal(node, FlyMidPos, mid, target, FlyDuration)
        ->SetEase(EaseType::SineInOut)
        ->SetDelay(kPeekFlyStart);
}

void PeekBoosterEffect::RemoveCard() {
    if (View) View->PlayRemoveCardAnim();
}

void PeekBoosterEffect::Reveal() {
    if (View) View->PlayActivateMagnifierAnim();
    OnRevealCardListeners.Invoke();
}

void PeekBoosterEffect::HideViewAndComplete() {
    if (View) {
        View->ResetAnim();
        View->GetNode()->SetActive(false);
    }
    Complete();
}

void PeekBoosterEffect::Clear() {
    if (View) {
        View->ResetAnim();
        View->GetNode()->SetActive(false);
    }
    View = nullptr;
    OnRevealCardListeners.Clear();
    Effect::Clear();
}

void DoubleJokerBoosterEffect::Start(std::span<Card* const> targets) {
    PlaySound(JokersAppearSound);
    View = GetFieldView()->GetDoubleJokerBoosterView();
    Tween()->Reset({this, &DoubleJokerBoosterEffect::Complete});
    // The pair stays for its own show, and longer when the last trail is still on its way.
    float end = kJokersEnd;
    // The check also keeps the unsigned size() - 1 from wrapping on an empty list. Five targets
    // put the last launch at 4 * 0.1 + 1.25 = 1.65, so the show's 3.25 holds unless the flight
    // lasts over 1.6.
    if (!targets.empty()) {
        const float last_trail = static_cast<float>(targets.size() - 1) * kTrailInterval + kJokersFirstTrail;
        end = std::max(end, last_trail + MagicHatTrailView::FlyDuration);
    }
    Tween()->Wait(end);
    if (View) {
        engine::Node* node = View->GetNode();
        node->SetActive(true);
        View->ResetAnim();
        node->SetLocalScale(glm::vec3(0, 0, 1));
        node->SetWorldPosition(StartPos);
        node->SetWorldRotation(glm::quat(1, 0, 0, 0));
        View->ResetAnim();
        Tween()->ScaleFromTo(node, glm::vec2(0), glm::vec2(1), kJokersGrow)->SetEase(EaseType::SineIn);
        CardTakeHelper::Start(Tween(), node, StartPos, FlyMidPos, nullptr);
        Tween()->DoAfter({this, &DoubleJokerBoosterEffect::PlayAppear}, kJokersAppear);
    }
    for (size_t a = 0; a < targets.size(); ++a) {
        // Card positions are taken now and copied into the callbacks; a card that moves before its
        // trail launches does not shift the target. This runs without a view too.
        glm::vec3 p = WorldOf(GetFieldView(), targets[a]);
        Tween()->DoAfter({this, [this, p]() { CreateTrailAndFly(p); }},
                         static_cast<float>(a) * kTrailInterval + kJokersFirstTrail);
    }
}

void DoubleJokerBoosterEffect::PlayAppear() {
    if (View) View->PlayAppearAnim();
}

void DoubleJokerBoosterEffect::CreateTrailAndFly(const glm::vec3& to) {
    glm::vec3 from = View && View->TrailsStartPoint ? View->TrailsStartPoint->WorldPosition() : FlyMidPos;
    if (auto* trail = LaunchTrail(GetFieldView(), from, to, {this, &DoubleJokerBoosterEffect::OnTrailHit})) {
        TrailViews.push_back(trail);
    }
}

// Only hides the trail; unlike the hat's, this effect's end comes from the timeline. The trail
// stays in TrailViews until Clear kills it.
void DoubleJokerBoosterEffect::OnTrailHit(MagicHatTrailView* trail) {
    trail->Hide();
}

void DoubleJokerBoosterEffect::Clear() {
    if (View) View->GetNode()->SetActive(false);
    View = nullptr;
    for (MagicHatTrailView* trail : TrailViews) trail->Kill();
    TrailViews.clear();
    Effect::Clear();
}

void MagicHatEffect::Start(std::span<Card* const> targets) {
    ActiveTrails = 0;
    Tween()->Reset(nullptr);
    HatView = GetFieldView()->Views()->Create<MagicHatView>(ViewType::MagicHat);
    // ActiveTrails doubles as launch index and as the count still awaited. Three targets launch at
    // 1.35, 1.45 and 1.55 and leave it at 3. Counting them all here, before the first launch,
    // keeps an early hit from ending the effect.
    for (Card* card : targets) {
        glm::vec3 p = WorldOf(GetFieldView(), card);
        Tween()->DoAfter({this, [this, p]() { CreateTrailAndFly(p); }},
                         static_cast<float>(ActiveTrails) * kTrailInterval + TrailsStartDelay);
        ++ActiveTrails;
    }
    // Ends the effect at once when there are no targets; otherwise the count is above zero and
    // nothing happens.
    TryComplete();
}

void MagicHatEffect::CreateTrailAndFly(const glm::vec3& to) {
    glm::vec3 from = HatView && HatView->TrailStartPoint ? HatView->TrailStartPoint->WorldPosition() : glm::vec3(0);
    if (auto* trail = LaunchTrail(GetFieldView(), from, to, {this, &MagicHatEffect::OnTrailHit})) {
        TrailViews.push_back(trail);
    } else {
        // Without a trail to wait for, this card counts as reached at once.
        --ActiveTrails;
        TryComplete();
    }
}

void MagicHatEffect::OnTrailHit(MagicHatTrailView* trail) {
    trail->Hide();
    --ActiveTrails;
    TryComplete();
}

// IsDead keeps a late hit from completing an effect that has already ended.
void MagicHatEffect::TryComplete() {
    if (ActiveTrails <= 0 && !IsDead()) Complete();
}

void MagicHatEffect::Clear() {
    ActiveTrails = 0;
    if (HatView) HatView->Kill();
    HatView = nullptr;
    for (MagicHatTrailView* trail : TrailViews) trail->Kill();
    TrailViews.clear();
    Effect::Clear();
}

} // namespace peaks
