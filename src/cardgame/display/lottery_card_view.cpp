/*
 * Flies a lottery ticket onto the board when it enters play and into the vault when it is
 * collected. Each effect's Start queues nearly its whole sequence on the effect's tween as delays
 * from one zero point, so the durations in the header and the times below have to agree. The end
 * callback given to Reset closes the sequence: on entry it sets the exact resting pose, on
 * collection it pulses the vault. Partway through, the effects signal that the game may go on, by
 * CompleteCritical on entry and by OnReadyToReleaseListeners on collection. Clear drops the
 * pointers and may run before a sequence has ended.
 */
#include "cardgame/display/lottery_card_view.h"

#include <glm/trigonometric.hpp>

#include <cmath>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "content/resources/replacer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
using table_math::Euler;

// Entry.
constexpr float kFaceMotionFor = 0.64f;
// Added to kFaceMotionFor this gives 0.64 + 0.16 = 0.8, the FlyDuration, so the ticket is straight
// just as its path ends.
constexpr float kStraightenDuration = 0.16f;
constexpr float kDropDuration = 0.3f;
// The drop to the hover point runs from 0.8 to 1.1, so the release comes as it ends.
constexpr float kReleaseAt = 1.1f;
constexpr float kAboveCardAt = 1.4f;
// Falls inside the move above the card (1.4 to 1.7), before the tuck starts, so the ticket slides
// under the covering card and not over it.
constexpr float kBoardDepthAt = 1.58f;
constexpr float kTuckAt = 1.7f;
constexpr float kEntryEnd = 2.0f;
constexpr float kAboveCardDistance = 3.0f;
const glm::vec3 kHoverPoint{0, 0, -3};

// Collection.
constexpr int kCollectDepth = 201;
// The particles sit between the glow at 199 and the ticket at 201.
constexpr int kParticlesDepth = 200;
constexpr int kGlowDepth = 199;
constexpr float kShrinkTo = 0.9f;
constexpr float kBurstDuration = 0.2f;
constexpr float kGlowScale = 2.0f;
constexpr float kTurnToVaultDuration = 0.32f;
// Counted from the start of the whole effect, not of the vault flight; FlyToVault subtracts the
// time already gone.
constexpr float kFaceVaultFrom = 1.92f;
constexpr float kFaceVaultFor = 0.48f;
constexpr float kVaultScale = 10.0f;

// Direction of travel in degrees, counterclockwise from the x axis, with z ignored: straight up
// gives 90, straight left 180.
float Heading(const glm::vec3& from, const glm::vec3& to) {
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
}

// Looks up an existing view and does not create one; null means the card has none at the moment.
CardView* ViewOfCard(Effect* effect, Card* card) {
    FieldViews* views = effect->GetFieldView()->Views();
    return views->Has(card->Id) ? views->Get<CardView>(card->Id) : nullptr;
}
} // namespace

void LotteryCardView::MoveToDepth(int depth) {
    Card* card = GetCard();
    // Only the card's own layer is shifted: on layer 4, a request for 4 becomes 3, while a flight
    // depth such as 201 passes unchanged.
    const bool under_blocker = card && card->State == CardState::OnBoard && depth == card->Layer;
    CardView::MoveToDepth(under_blocker ? depth - 1 : depth);
}

// ---- entry ----

void LotteryTicketCreateEffect::Start(Card* ticket) {
    card_ = ticket;
    View = dynamic_cast<LotteryCardView*>(GetFieldView()->Views()->Create(ticket));
    // Nothing is queued on the tween yet, so no end callback would come; the effect has to
    // complete here.
    if (!View) {
        Complete();
        return;
    }
    engine::Node* node = View->GetNode();
    View->UpdateView();
    View->ShowTrail();
    node->SetLocalScale(glm::vec3(1));
    node->SetWorldPosition(FlyPoints[0]);
    node->SetWorldRotation(Euler(0, 180, 180));
    engine::Node* field = GetFieldView()->GetNode();
    // The starting position is local to the field, while the moves below are in world space.
    const glm::vec3 final_pos = field->TransformPoint(ticket->StartingPosition + ZOffset);
    const float angle = ticket->StartingRotation;
    View->MoveToHandDepth();
    PlaySound(LotteryTicketSound);
    last_position_ = glm::vec3(0);

    KivTween* t = Tween();
    // Reset comes before the moves are queued, because it drops what the tween already holds.
    t->Reset({this, &LotteryTicketCreateEffect::SetFinalPositionAndComplete});
    t->MoveBezierGlobal(node, FlyPoints[0], FlyPoints[1], FlyPoints[2], FlyPoints[3], FlyDuration)
        ->SetEase(EaseType::SineIn);
    t->DoFunc({this, &LotteryTicketCreateEffect::FaceMotion}, kFaceMotionFor);
    // The straightening starts from wherever following the path left the ticket.
    t->DoAfter({this,
                [this]() {
                    engine::Node* view_node = View->GetNode();
                    Tween()->RotateFromToGlobal(view_node, view_node->WorldRotation(), Euler(0, 180, 0),
                                                kStraightenDuration);
                }},
               kFaceMotionFor);
    t->MoveFromTo3Global(node, MidPoint, kHoverPoint, kDropDuration)->SetEase(EaseType::SineIn)->SetDelay(FlyDuration);
    // The remaining 0.9 seconds, hover and tuck, run after this signal.
    t->DoAfter({this, &LotteryTicketCreateEffect::CompleteCritical}, kReleaseAt);
    // The ticket's own up direction. At angle 0 the ticket waits 3 units above its place; at angle
    // 90 up is (-1, 0, 0), so it slides in from the left.
    const glm::vec3 up = Euler(0, 0, angle) * glm::vec3(0, 1, 0);
    glm::vec3 above = final_pos + kAboveCardDistance * up;
    above.z = final_pos.z;
    t->MoveFromTo3Global(node, kHoverPoint, above, kDropDuration)->SetEase(EaseType::SineIn)->SetDelay(kAboveCardAt);
    // The angle is negated because the half turn about y mirrors a turn about z as seen from the
    // front.
    t->RotateFromToGlobal(node, Euler(0, 180, 0), Euler(0, 180, -angle), kDropDuration)->SetDelay(kAboveCardAt);
    t->DoAfter({this, [this]() { View->MoveToBoardDepth(); }}, kBoardDepthAt);
    t->MoveFromTo3Global(node, above, final_pos, kDropDuration)->SetEase(EaseType::SineIn)->SetDelay(kTuckAt);
    t->Wait(kEntryEnd);
}

// Turns the ticket along the step made since the last call. Moving up has heading 90 and gives z
// 0; moving right has heading 0 and gives z 90. Without a step there is no heading, so the
// rotation is kept.
void LotteryTicketCreateEffect::FaceMotion() {
    engine::Node* node = View->GetNode();
    const glm::vec3 p = node->WorldPosition();
    if (p != last_position_) node->SetWorldRotation(Euler(0, 180, -(Heading(last_position_, p) - 90.0f)));
    last_position_ = p;
}

// Sets the pose in local space from the card itself, so the ticket rests exactly in place whatever
// the tweens left. A ticket that died in flight is not touched, but the effect still completes.
void LotteryTicketCreateEffect::SetFinalPositionAndComplete() {
    if (View && card_ && !card_->IsDead()) {
        View->HideTrail();
        View->GetNode()->SetLocalPosition(card_->StartingPosition + ZOffset);
        View->GetNode()->SetLocalRotation(Euler(0, 0, card_->StartingRotation) * Euler(0, 180, 0));
        View->MoveToBoardDepth();
    }
    Complete();
}

// The view is not killed, since it stays on the board as the ticket's view. The trail is hidden
// here too, for an entry cut short.
void LotteryTicketCreateEffect::Clear() {
    if (View && !View->IsDead()) View->HideTrail();
    View = nullptr;
    card_ = nullptr;
    Effect::Clear();
}

// ---- collection ----

void LotteryTicketDestroyEffect::Start(Card* card) {
    card_ = card;
    PlaySound(LotteryTicketSound);
    View = dynamic_cast<LotteryCardView*>(ViewOfCard(this, card));
    KivTween* t = Tween();
    t->Reset({this, &LotteryTicketDestroyEffect::PulseAndComplete});
    // Without a view the timing is kept: the release still comes at 0.4 + 0.6 = 1.0 and the end at
    // 2.4, so listeners do not wait in vain.
    if (!View) {
        t->DoAfter({this, [this]() { OnReadyToReleaseListeners.Invoke(); }}, Delay + FlyToMidDuration);
        t->Wait(Delay + FlyToMidDuration + WaitMidDuration + FlyToVaultDuration);
        return;
    }
    engine::Node* node = View->GetNode();
    View->DisableInput();
    View->ShowTrail();
    last_position_ = glm::vec3(0);
    t->DoAfter({this, [this]() { View->MoveToDepth(kCollectDepth); }}, Delay);
    t->MoveFromTo3Global(node, node->WorldPosition(), MidPos, FlyToMidDuration)
        ->SetEase(EaseType::SineInOut)
        ->SetDelay(Delay);
    t->RotateFromToGlobal(node, node->WorldRotation(), glm::quat(1, 0, 0, 0), FlyToMidDuration)
        ->SetEase(EaseType::SineInOut)
        ->SetDelay(Delay);
    const float mid = Delay + FlyToMidDuration;
    t->ScaleFromTo(node, 1.0f, kShrinkTo, kBurstDuration)->SetEase(EaseType::SineIn)->SetDelay(mid);
    t->DoAfter({this, &LotteryTicketDestroyEffect::ShowGlowAndRelease}, mid);
    t->DoAfter({this, &LotteryTicketDestroyEffect::FlyToVault}, mid + WaitMidDuration);
    t->Wait(mid + WaitMidDuration + FlyToVaultDuration);
}

// Runs at 1.0, when the ticket has reached the middle. Either decoration may fail to be created;
// the listeners are called regardless.
void LotteryTicketDestroyEffect::ShowGlowAndRelease() {
    FieldViews* views = GetFieldView()->Views();
    engine::Node* node = View->GetNode();
    AppearView = views->Create<CardCreateParticlesView>(ViewType::CardCreateParticles);
    if (AppearView) {
        AppearView->GetNode()->SetWorldPosition(node->WorldPosition());
        AppearView->MoveToDepth(kParticlesDepth);
        Tween()->ScaleFromTo3(AppearView->GetNode(), glm::vec3(0), node->LocalScale(), kBurstDuration);
    }
    GlowView = views->Create<CardGlowView>(ViewType::CardGlowView);
    if (GlowView) {
        GlowView->GetNode()->SetLocalPosition(MidPos);
        GlowView->MoveToDepth(kGlowDepth);
        // A pooled glow may outlive a bundle unload; its pictures are bound again by name.
        Replacer::ReplaceSprites(GlowView->GetNode());
        Tween()->ScaleFromTo(GlowView->GetNode(), 0.0f, kGlowScale, kBurstDuration);
    }
    OnReadyToReleaseListeners.Invoke();
}

// The decorations stand still in the middle, so they go before the ticket leaves. Without a UI
// bridge the target stays at the origin and the flight keeps its length.
void LotteryTicketDestroyEffect::FlyToVault() {
    KillDecorations();
    glm::vec3 vault(0);
    ISolitaireBridge* bridge = GetFieldView()->Bridge();
    if (IUIBridge* ui = bridge ? bridge->UIBridge() : nullptr) vault = ui->GetVaultPosition();
    engine::Node* node = View->GetNode();
    const glm::vec3 end{vault.x * kVaultScale, vault.y * kVaultScale, 0};
    // Takes x from the end and y from the middle, so the ticket leaves sideways and arrives
    // vertically: for an end at (5, 8) the control point is (5, 0).
    const glm::vec3 control{end.x, MidPos.y, 0};
    Tween()->MoveBezierGlobal(node, MidPos, control, end, FlyToVaultDuration)->SetEase(EaseType::SineIn);
    Tween()->ScaleFromTo(node, 1.0f, 0.0f, FlyToVaultDuration)->SetEase(EaseType::SineIn);
    Tween()->RotateFromToGlobal(node, glm::quat(1, 0, 0, 0), Euler(0, 0, 90), kTurnToVaultDuration);
    last_position_ = glm::vec3(0);
    // The delay is 1.92 - 0.4 - 0.6 - 0.6 = 0.32, the length of the turn above, so the two do not
    // fight over the rotation. It then runs 0.48, up to the end of the 0.8 flight.
    Tween()
        ->DoFunc({this, &LotteryTicketDestroyEffect::FaceMotion}, kFaceVaultFor)
        ->SetDelay(kFaceVaultFrom - Delay - FlyToMidDuration - WaitMidDuration);
}

// There is no half turn about y here, so the angle keeps its sign. Moving right gives 90, the same
// angle at which the turn in FlyToVault ends.
void LotteryTicketDestroyEffect::FaceMotion() {
    engine::Node* node = View->GetNode();
    const glm::vec3 p = node->WorldPosition();
    if (p != last_position_) node->SetWorldRotation(Euler(0, 0, Heading(last_position_, p) + 90.0f));
    last_position_ = p;
}

void LotteryTicketDestroyEffect::PulseAndComplete() {
    ISolitaireBridge* bridge = GetFieldView()->Bridge();
    if (IUIBridge* ui = bridge ? bridge->UIBridge() : nullptr) ui->PlayPulseEffectOnVault();
    Complete();
}

// May be called twice, by FlyToVault and again by Clear; the pointers are emptied, so the second
// call does nothing.
void LotteryTicketDestroyEffect::KillDecorations() {
    if (AppearView && !AppearView->IsDead()) AppearView->Kill();
    if (GlowView && !GlowView->IsDead()) GlowView->Kill();
    AppearView = nullptr;
    GlowView = nullptr;
}

void LotteryTicketDestroyEffect::Clear() {
    KillDecorations();
    // Dropped so that a later run of this effect does not call listeners of this one.
    OnReadyToReleaseListeners.Clear();
    // A level left before the ticket was released still has it on the board, and the take-down
    // lets it fall with the others: its view stays until then.
    const bool released = !card_ || card_->IsDead() || card_->State != CardState::OnBoard;
    if (View && !View->IsDead() && released) View->Kill();
    View = nullptr;
    card_ = nullptr;
    Effect::Clear();
}

} // namespace peaks
