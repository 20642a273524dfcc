/*
 * Shows a gift card with a count that twitches at random intervals, and runs the timed sequence
 * that opens it. UpdateView copies the reward count into PulsesCount and starts the idle loop;
 * PlayActivationAnim ends that loop, and DecreaseCounter then takes one off per pulse.
 * GiftCardDestroyEffect schedules these calls on its own tween, while the view keeps a separate
 * tween_ for idling and pulsing. The effect's Clear kills the view.
 */
#include "cardgame/display/gift_card_view.h"

#include <string>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/gift_card.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr const char* kResetTrigger = "Reset";
constexpr const char* kActivateTrigger = "Activate";
constexpr const char* kIdleTrigger = "Idle";
constexpr const char* kPulsesParameter = "Pulses";
// Each card leaving the box gives it a small kick.
constexpr float kPulseScale = 1.12f;
} // namespace

void GiftCardView::Construct() {
    CardView::Construct();
    if (engine::Node* animator = GetNode()->Find("Animator")) Animator = animator->GetComponent<engine::Animator>();
    if (engine::Node* text = GetNode()->Find("Animator/CountText")) CountText = text->GetComponent<engine::WorldText>();
}

void GiftCardView::Clear() {
    CardView::Clear();
    PulsesCount = 0;
    if (!Animator) return;
    // A pulse cut short would leave the box somewhere between 1.12 and 1, so the scale is put back
    // for the next use.
    Animator->GetNode()->SetLocalScale(glm::vec3(1));
    Animator->SetTrigger(kResetTrigger);
}

void GiftCardView::UpdateView() {
    CardView::UpdateView();
    auto* gift = dynamic_cast<GiftCard*>(GetCard());
    PulsesCount = gift ? gift->RewardCount : 0;
    UpdateCountText();
    PlayStaticAnim();
    PlayIdleAnim();
}

void GiftCardView::UpdateCountText() {
    if (!CountText) return;
    // At zero the label is hidden, so the "+0" written next does not show.
    CountText->GetNode()->SetActive(PulsesCount > 0);
    CountText->SetText("+" + std::to_string(PulsesCount));
}

void GiftCardView::PlayStaticAnim() {
    MoveToOwnDepth();
    ShowShadow();
    if (Animator) Animator->SetTrigger(kResetTrigger);
}

// Loops by naming itself as the tween's completion: each round waits between 3 and 10 seconds,
// fires the idle trigger, finishes and draws a new wait. Resetting tween_ with a null completion
// ends the loop.
void GiftCardView::PlayIdleAnim() {
    tween_ = KivTween::Reset(tween_, {this, &GiftCardView::PlayIdleAnim});
    const float wait = engine::Services::Random().Range(MinIdleWait, MaxIdleWait);
    tween_->DoAfter({this,
                     [this]() {
                         if (Animator) Animator->SetTrigger(kIdleTrigger);
                     }},
                    wait);
}

void GiftCardView::PlayActivationAnim() {
    MoveToDepth(EffectsDepth);
    HideShadow();
    // Without this the idle trigger could still fire in the middle of the opening.
    tween_ = KivTween::Reset(tween_, nullptr);
    if (!Animator) return;
    // The count is set before the trigger, so the animator has it when the activation begins.
    Animator->SetInteger(kPulsesParameter, PulsesCount);
    Animator->SetTrigger(kActivateTrigger);
}

void GiftCardView::DecreaseCounter() {
    PulsesCount -= 1;
    if (Animator) {
        Animator->SetInteger(kPulsesParameter, PulsesCount);
        engine::Node* box = Animator->GetNode();
        // A new pulse replaces the one before it. Calls from the effect come 0.35 seconds apart,
        // which is also the length of a pulse.
        tween_ = KivTween::Reset(tween_, nullptr);
        tween_->ScaleFromTo(box, kPulseScale, 1.0f, PulseAnimDuration)->SetEase(EaseType::SineOut);
    }
    UpdateCountText();
}

// Lays out the whole sequence at once, as delays from the start. With three rewards the pulses
// come at 1.275, 1.625 and 1.975 seconds, CompleteCritical at 2.15 and Complete at 2.6; with none,
// the last two come at 1.1 and 1.55.
void GiftCardDestroyEffect::Start(Card* card) {
    FieldViews* views = GetFieldView()->Views();
    View = views->Has(card->Id) ? dynamic_cast<GiftCardView*>(views->Get(card->Id)) : nullptr;
    auto* gift = dynamic_cast<GiftCard*>(card);
    const int n = gift ? gift->RewardCount : 0;
    Tween()->Reset(nullptr);
    const float release = static_cast<float>(n) * GiftCardView::PulseAnimDuration + ReleaseAfter;
    const float end = static_cast<float>(n) * GiftCardView::PulseAnimDuration + CompleteAfter;
    Tween()->DoAfter({this, &GiftCardDestroyEffect::CompleteCritical}, release);
    Tween()->DoAfter({this, &GiftCardDestroyEffect::Complete}, end);
    // The two completions are already scheduled, so the effect ends at the same time even if the
    // card has no gift view.
    if (!View) return;
    View->DisableInput();
    Tween()->DoAfter({this, [this]() { View->PlayActivationAnim(); }}, StartDelay);
    engine::Node* node = View->GetNode();
    // The target is the identity rotation, so the card ends unturned at 0.9 seconds, before the
    // first pulse.
    Tween()->RotateTo(node, glm::quat(1, 0, 0, 0), TurnDuration)->SetEase(EaseType::SineIn)->SetDelay(StartDelay);
    for (int k = 0; k < n; ++k)
        Tween()->DoAfter({this, [this]() { View->DecreaseCounter(); }},
                         FirstPulseAt + GiftCardView::PulseAnimDuration * static_cast<float>(k));
}

void GiftCardDestroyEffect::Clear() {
    if (View && !View->IsDead()) View->Kill();
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks
