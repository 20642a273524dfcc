/*
 * Plays the changes a card shows without leaving its place. A start call looks up the card's view
 * by id, remembers what it is about to disturb and schedules tweens, while the plain redraw and
 * the reveal complete within the call. Clear puts the remembered state back, so an effect cut
 * short still leaves the card at rest. Closing reuses the flip of opening and differs in its delay
 * and its last step.
 */
#include "cardgame/display/card_state_effects.h"

#include "cardgame/display/card_motion.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
using table_math::Euler;

constexpr float kFakeLift = 0.8f;
constexpr float kFakeBob = 0.1f;
constexpr float kFakeRise = 0.2f;
constexpr float kFakeBobTime = 0.1f;
constexpr float kFakeFallAt = 0.4f;
constexpr float kFakeTiltIn = 0.09f;
constexpr float kFakeWiggle = 0.18f;
constexpr float kFakeTiltBackAt = 0.45f;

constexpr float kRustleOpenInterval = 0.05f;
constexpr float kRustleBase = 0.2f;
constexpr float kRustleJokerBase = 1.85f;
constexpr float kRustleGoldBase = 1.95f;
constexpr float kRustleIn = 0.099f;
constexpr float kRustleOut = 0.201f;

constexpr float kHighlightLow = 0.5f;

CardView* ViewOf(Effect* effect, Card* card) {
    return effect->GetFieldView()->Views()->Get<CardView>(card->Id);
}
} // namespace

// ---- open and close ----

bool CardOpenEffect::Flip(Card* card, float delay) {
    // Shared by opening and closing. Input goes off for the length of the turn and comes back in
    // Clear.
    View = ViewOf(this, card);
    View->DisableInput();
    // Taken before anything moves, so that Clear can put the card back even from the middle of a
    // flip.
    StartPos = View->GetNode()->WorldPosition();
    Tween()->Reset(nullptr);
    // UpdateViewAndComplete is virtual, so this same callback runs the closing version when the
    // effect is a CardCloseEffect.
    return CardFlipHelper::Start(Tween(), View, delay, {this, &CardOpenEffect::UpdateViewAndComplete}, EndRotation);
}

void CardOpenEffect::Start(Card* card, int order_index) {
    // The fourth card of a group, order_index 3, waits 3 * 0.05 + 0.2 = 0.35 s. The sound below
    // uses the same delay, so it falls on the start of the turn.
    float d = static_cast<float>(order_index) * DelayOffset + OpenDelay;
    if (!Flip(card, d)) {
        Complete();
        return;
    }
    Tween()->DoAfter({this, [this]() { PlaySound(CardOpenSound); }}, d);
}

void CardOpenEffect::UpdateViewAndComplete() {
    if (!View) {
        Complete();
        return;
    }
    // Only views that implement IAppearingOnOpen have something extra to play once they are face
    // up.
    if (auto* appearing = dynamic_cast<IAppearingOnOpen*>(View)) appearing->PlayAppearAnim();
    View->UpdateView();
    Complete();
}

void CardOpenEffect::Clear() {
    // Rotation is restored in local space and position in world space, matching how the two were
    // stored. The fields are then reset so that nothing of this card carries over to a later
    // start.
    if (View) {
        View->EnableInput();
        View->GetNode()->SetLocalRotation(EndRotation);
        View->GetNode()->SetWorldPosition(StartPos);
    }
    StartPos = glm::vec3(0);
    EndRotation = glm::quat(1, 0, 0, 0);
    View = nullptr;
    Effect::Clear();
}

void CardCloseEffect::Start(Card* card) {
    if (!Flip(card, 0)) {
        Complete();
        return;
    }
    PlaySound(CardOpenSound);
}

void CardCloseEffect::UpdateViewAndComplete() {
    // Closing redraws the view but plays no appear animation.
    View->UpdateView();
    Complete();
}

// ---- update, reveal ----

void CardUpdateEffect::Start(Card* card) {
    ViewOf(this, card)->UpdateView();
    Complete();
}

void CardRevealEffect::Start(Card*) {
    Complete();
}

// ---- fake match ----

void CardFakeMatchEffect::Start(Card* card) {
    View = ViewOf(this, card);
    PlaySound(FakeMatchSound);
    // Read before the card is raised one step, since Clear returns the card to this depth.
    OldDepth = View->GetDepth();
    View->MoveToDepth(OldDepth + 1);
    engine::Node* node = View->GetNode();
    glm::vec3 p = node->LocalPosition();
    glm::vec3 euler = node->LocalEuler();
    float a = euler.z;
    Tween()->Reset({this, &CardFakeMatchEffect::Complete});
    // Smaller z is higher above the table. From z = 0 the card rises to -0.8 and bobs to -0.7 and
    // back.
    glm::vec3 up = p - glm::vec3(0, 0, kFakeLift);
    glm::vec3 bob = p - glm::vec3(0, 0, kFakeLift - kFakeBob);
    Tween()->MoveFromTo3(node, p, up, kFakeRise)->SetEase(EaseType::SineInOut);
    // Two yoyo legs of 0.1 s fill 0.2 to 0.4 s and end at the raised point again, which is where
    // the fall starts. Changing the repeat count or a time means changing kFakeFallAt too, or the
    // card jumps.
    Tween()
        ->MoveFromTo3(node, up, bob, kFakeBobTime)
        ->SetEase(EaseType::SineInOut)
        ->SetDelay(kFakeRise)
        ->SetRepeat(2, RepeatType::Yoyo);
    Tween()->MoveFromTo3(node, up, p, kFakeRise)->SetEase(EaseType::SineInOut)->SetDelay(kFakeFallAt);
    // The wiggle turns only in the card's plane; a face-down card stays face down.
    auto tilt = [node, euler](float z) { node->SetLocalEuler({euler.x, euler.y, z}); };
    // With a = 0 the card turns to -12 degrees by 0.09 s, swings to 12 and back to -12 by 0.45 s,
    // and is level at 0.54 s, shortly before the fall ends at 0.6 s.
    Tween()->FromTo({node, tilt}, a, a - TiltAngle, kFakeTiltIn)->SetEase(EaseType::SineInOut);
    Tween()
        ->FromTo({node, tilt}, a - TiltAngle, a + TiltAngle, kFakeWiggle)
        ->SetEase(EaseType::SineInOut)
        ->SetDelay(kFakeTiltIn)
        ->SetRepeat(2, RepeatType::Yoyo);
    Tween()
        ->FromTo({node, tilt}, a - TiltAngle, a, kFakeTiltIn)
        ->SetEase(EaseType::SineInOut)
        ->SetDelay(kFakeTiltBackAt);
}

void CardFakeMatchEffect::Clear() {
    if (View) {
        View->MoveToDepth(OldDepth);
        // The resting place is read from the logic card, so it does not depend on how far the bob
        // had got.
        if (Card* card = View->GetCard()) View->GetNode()->SetLocalPosition(card->StartingPosition);
    }
    View = nullptr;
    Effect::Clear();
}

// ---- rustle ----

float CardRustleEffect::JokerDelay(int order) {
    // Order 2 gives 0.1 * 2 + 1.85 = 2.05 s. A gold card of the same order shivers 0.1 s later.
    return Delay * static_cast<float>(order) + kRustleJokerBase;
}

float CardRustleEffect::GoldCardDelay(int order) {
    return Delay * static_cast<float>(order) + kRustleGoldBase;
}

void CardRustleEffect::Start(Card* card, int order, int open_order) {
    // With order 2 and open_order 1 the wait is 0.2 + 0.2 + 0.05 = 0.45 s.
    StartEffect(card,
                static_cast<float>(order) * Delay + kRustleBase + static_cast<float>(open_order) * kRustleOpenInterval);
}

void CardRustleEffect::StartForJoker(Card* card, int order) {
    StartEffect(card, JokerDelay(order));
}

void CardRustleEffect::StartForGoldCard(Card* card, int order) {
    StartEffect(card, GoldCardDelay(order));
}

void CardRustleEffect::StartEffect(Card* card, float delay) {
    View = ViewOf(this, card);
    engine::Node* node = View->GetNode();
    // Both the target of the shiver and the way back are built from this rotation, and Clear
    // restores it.
    StartRot = node->LocalRotation();
    glm::vec3 forward = node->WorldRotation() * glm::vec3(0, 0, 1);
    glm::quat r = table_math::AngleAxis(CardTurnAngle, forward) * StartRot;
    Tween()->Reset({this, &CardRustleEffect::Complete});
    Tween()->RotateFromTo(node, StartRot, r, kRustleIn)->SetEase(EaseType::SineIn)->SetDelay(delay);
    // The way back waits for the delay plus the way out. With a delay of 0.45 s it runs from 0.549
    // to 0.75 s, so the shiver itself takes 0.3 s.
    Tween()->RotateFromTo(node, r, StartRot, kRustleOut)->SetEase(EaseType::SineOut)->SetDelay(delay + kRustleIn);
}

void CardRustleEffect::Clear() {
    if (View) View->GetNode()->SetLocalRotation(StartRot);
    View = nullptr;
    StartRot = glm::quat(1, 0, 0, 0);
    Effect::Clear();
}

// ---- highlight ----

void CardHighlightEffect::Start(Card* card) {
    View = ViewOf(this, card);
    Highlight = GetFieldView()->Views()->Create<CardHighlightView>(ViewType::CardHighlightParticles);
    // No completion callback is given, because the glow has no end of its own.
    Tween()->Reset(nullptr);
    if (!Highlight) {
        // Nothing to show; the hint still holds until its owner ends it.
        Tween()->DoInfin(nullptr);
        return;
    }
    Highlight->SetColorByCardType(card->Type);
    Highlight->SetGlowTransparency(0);
    engine::Node* node = Highlight->GetNode();
    node->SetWorldPosition(View->GetNode()->WorldPosition());
    // Only the roll is copied from the card. A card turned face down about another axis does not
    // turn the glow away with it.
    node->SetWorldRotation(Euler(0, 0, View->GetNode()->WorldEuler().z));
    Highlight->MoveGlowToDepth(CardView::EffectsDepth);
    // The particles sit just under the card, while the glow has a fixed depth that does not follow
    // the card's.
    Highlight->MoveParticlesToDepth(View->GetDepth() - 1);
    // The setter captures the glow view itself, not the effect, whose Highlight field is nulled in
    // Clear.
    CardHighlightView* highlight = Highlight;
    auto glow = [highlight](float a) { highlight->SetGlowTransparency(a); };
    Tween()->FromTo({highlight, glow}, 0.0f, 1.0f, GlowDuration);
    // Starts when the fade-in ends at 0.5 s, then swings between 1 and 0.5 without end.
    Tween()
        ->FromTo({highlight, glow}, 1.0f, kHighlightLow, GlowDuration)
        ->SetDelay(GlowDuration)
        ->SetRepeat(-1, RepeatType::Yoyo);
}

void CardHighlightEffect::Clear() {
    // The effect created this view and ends it here. The fields are emptied before Kill, so code
    // reached from Kill finds no glow on the effect. Highlight is null when none could be created.
    CardHighlightView* highlight = Highlight;
    Highlight = nullptr;
    View = nullptr;
    if (highlight) {
        highlight->SetGlowTransparency(0);
        highlight->Kill();
    }
    Effect::Clear();
}

} // namespace peaks
