/*
 * Plays the ivy coming off powered cards and the rank change of unstable ones. A view reads its
 * state from the logic card in UpdateView, and template nodes it did not find stay null and are
 * checked before use. An effect looks its view up by card id, starts the view's animation and ends
 * through Complete: the ivy effect after a timed wait, the rank effect at once. View is set at the
 * start of an effect and dropped in Clear.
 */
#include "cardgame/display/powered_unstable_views.h"

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/logic/powered_card.h"
#include "cardgame/logic/unstable_card.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr int kFanParticlesDepth = 200;
constexpr int32_t kIvyLayers = 3;
constexpr float kWitherTime = 0.6f;

// Null when the field has no view for the card or the view is of another type; the effects then
// skip the animation but still complete.
template <class T>
T* ViewOf(Effect* effect, const Card* card) {
    FieldViews* views = effect->GetFieldView()->Views();
    return views->Has(card->Id) ? dynamic_cast<T*>(views->Get(card->Id)) : nullptr;
}
} // namespace

// ---- powered cards ----

void PoweredCardView::Construct() {
    CardView::Construct();
    if (engine::Node* ivy = GetNode()->Find("Ivy")) Animator = ivy->GetComponent<engine::Animator>();
}

void PoweredCardView::Clear() {
    CardView::Clear();
    // Off and on again: the ivy starts over for the next card.
    if (Animator) {
        Animator->SetEnabled(false);
        Animator->SetEnabled(true);
    }
}

void PoweredCardView::UpdateView() {
    CardView::UpdateView();
    // The ivy shows as many layers as the card still has.
    const auto* card = dynamic_cast<const PoweredCard*>(GetCard());
    const int32_t layers = card ? card->Power : 0;
    if (Animator) Animator->SetInteger("Layers", layers);
    ShowLayers(layers);
}

// A count of 2 shows Layer1 and Layer2, 5 shows all three, and 0 hides them all.
void PoweredCardView::ShowLayers(int32_t layers) {
    engine::Node* ivy = Animator ? Animator->GetNode() : nullptr;
    if (!ivy) return;
    for (int32_t i = 1; i <= kIvyLayers; ++i) {
        engine::Node* layer = ivy->Find("Layer" + std::to_string(i));
        if (!layer) continue;
        // The last layer pictures every layer beyond it.
        layer->SetActive(i <= layers);
        // A withered layer was shrunk to zero, so its size is restored for the next time it shows.
        layer->SetLocalScale(glm::vec3(1.0f));
    }
}

void PoweredCardView::PlayAppearAnim() {
    PlaySound(IvyAppearSound);
    if (!Animator) return;
    Animator->ResetTrigger("Disappear");
    Animator->SetTrigger("Appear");
}

// Power is read as already lowered: with 2 left, Layer3 is the one that withers. With 3 or more
// the picture stays full, so only the trigger and the leaves play.
void PoweredCardView::PlayDisappearEffect() {
    if (!Animator) return;
    const auto* card = dynamic_cast<const PoweredCard*>(GetCard());
    const int32_t layers = card ? card->Power : 0;
    Animator->SetInteger("Layers", layers);
    Animator->ResetTrigger("Appear");
    Animator->SetTrigger("Disappear");
    engine::Node* ivy = Animator->GetNode();
    if (engine::Node* wither = ivy->Find("Wither"))
        if (auto* leaves = wither->GetComponent<engine::ParticleSystem>()) leaves->Play();
    // The layer that comes off shrinks away; the ones left stay.
    if (layers >= kIvyLayers) return;
    engine::Node* top = ivy->Find("Layer" + std::to_string(layers + 1));
    if (!top || !top->ActiveSelf()) return;
    Tween()->ScaleFromTo(top, glm::vec2(1.0f), glm::vec2(0.0f), kWitherTime)->SetEase(EaseType::BackIn);
    // Hides the layer once the shrink has ended and puts its scale back to 1. The count is
    // captured, so a later change of Power does not alter this step.
    Tween()->DoAfter({this, [this, layers]() { ShowLayers(layers); }}, kWitherTime);
}

void PoweredCardUpdateEffect::Start(Card* card, int32_t reward) {
    View = ViewOf<PoweredCardView>(this, card);
    PlaySound(Sound);
    Tween()->Reset({this, &Effect::Complete});
    if (View) {
        PoweredCardView* view = View;
        Tween()->DoAfter({view, [view]() { view->PlayDisappearEffect(); }}, Delay);
        ShowCoinsAwardEffect(View, reward);
    }
    // The wait runs with or without a view, so the effect lasts 1.05 s either way, longer than the
    // 0.05 + 0.6 s the withering takes.
    Tween()->Wait(Delay + DisappearDuration);
}

// Cards start 0.1 s apart by their order. For order 3 the particles come at 0.3 s, the withering
// at 1.8 s and the end at 2.8 s.
void PoweredCardUpdateEffect::StartByFan(Card* card, int32_t order) {
    View = ViewOf<PoweredCardView>(this, card);
    PlaySound(Sound);
    Tween()->Reset({this, &Effect::Complete});
    const float at = static_cast<float>(order) * FanOrderInterval;
    if (View) {
        Tween()->DoAfter({this,
                          [this]() {
                              if (!View) return;
                              Particles = GetFieldView()->Views()->Create<DestroyByFanParticlesView>(
                                  ViewType::DestroyByFanParticles);
                              if (!Particles) return;
                              Particles->GetNode()->SetWorldPosition(View->GetNode()->WorldPosition());
                              Particles->MoveToDepth(kFanParticlesDepth);
                          }},
                         at);
        PoweredCardView* view = View;
        Tween()->DoAfter({view, [view]() { view->PlayDisappearEffect(); }}, at + FanWitherDelay);
    }
    Tween()->Wait(at + FanDuration);
}

// The particles were created by this effect, so it kills them; the view was only looked up and is
// just forgotten.
void PoweredCardUpdateEffect::Clear() {
    if (Particles) Particles->Kill();
    Particles = nullptr;
    View = nullptr;
    Effect::Clear();
}

// ---- unstable cards ----

UnstableCard* UnstableCardView::GetUnstableCard() const {
    return dynamic_cast<UnstableCard*>(GetCard());
}

void UnstableCardView::Construct() {
    CardView::Construct();
    UpArrowAnim = GetNode()->Find("ArrowUp/ArrowUpSprite");
    DownArrowAnim = GetNode()->Find("ArrowDown/ArrowDownSprite");
}

void UnstableCardView::UpdateView() {
    CardView::UpdateView();
    const UnstableCard* card = GetUnstableCard();
    const int32_t step = card ? card->Step : 0;
    // The sign of Step picks the arrow; 0, or a card of another type, shows neither.
    if (UpArrowAnim) UpArrowAnim->SetActive(step > 0);
    if (DownArrowAnim) DownArrowAnim->SetActive(step < 0);
}

void UnstableCardView::PlaySwapRankAnim() {
    Tween()->Reset(nullptr);
    engine::SpriteRenderer* rank = CardRankSprite;
    if (!rank) {
        UpdateRankSprite();
        return;
    }
    // The rank fades out for 0.2 s, its sprite is exchanged while it is invisible, and the delayed
    // second fade brings it back by 0.4 s.
    Tween()->AlphaFromTo(rank, 1.0f, 0.0f, SwapHalfDuration)->SetEase(EaseType::SineIn);
    Tween()->DoAfter({this,
                      [this]() {
                          SelectCurrentSpriteSet();
                          UpdateRankSprite();
                      }},
                     SwapHalfDuration);
    Tween()->AlphaFromTo(rank, 0.0f, 1.0f, SwapHalfDuration)->SetDelay(SwapHalfDuration)->SetEase(EaseType::SineOut);
}

// Step is left alone, so a later UpdateView shows an arrow again if Step is not 0.
void UnstableCardView::HideArrows() {
    if (UpArrowAnim) UpArrowAnim->SetActive(false);
    if (DownArrowAnim) DownArrowAnim->SetActive(false);
}

void UnstableCardUpdateEffect::Start(Card* card) {
    View = ViewOf<UnstableCardView>(this, card);
    // The fade runs on the view's own tween, so the effect does not have to wait for it.
    if (View) View->PlaySwapRankAnim();
    Complete();
}

void UnstableCardUpdateEffect::StartHideArrows(Card* card) {
    View = ViewOf<UnstableCardView>(this, card);
    if (View) View->HideArrows();
    Complete();
}

void UnstableCardUpdateEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks
