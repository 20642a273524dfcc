/*
 * Animates a magnet card that pulls another card into its slot and later sends it back to the
 * library pile. MagnetCardUpdateEffect finds or creates the views and passes its completion on,
 * while MagnetCardView queues the motion on its own tween, so a flight can outlast the effect that
 * began it. The completion of a pull is kept in pull_complete_ and run by FinishPull, at the
 * normal end or when Demagnetize interrupts. The flag magnetizing_ keeps the small card back in
 * the slot hidden while the real card is still on its way.
 */
#include "cardgame/display/magnet_views.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/magnet_card.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr int kMagnetizeDepth = 10;
// Above kMagnetizeDepth, so the pulled card flies in over the magnet.
constexpr int kHeldCardDepth = 20;
constexpr int kReturningDepth = 201;
constexpr float kShakeRise = 0.5f;
constexpr float kSlotDrop = 0.05f;
constexpr float kHiddenAt = 0.7f;
constexpr float kDropTime = 0.42f;
constexpr float kDropHeight = 5.0f;
constexpr float kBottomY = -4.0f;
constexpr float kBounce = 0.1f;
constexpr float kBounceTime = 0.09f;
// This and kFlyCompleteAt count from the end of the curved flight. The second, 0.51, is kDropTime
// + kBounceTime, the lowest point of the bounce.
constexpr float kLibraryDepthAt = 0.24f;
constexpr float kFlyCompleteAt = 0.51f;
constexpr float kCompleteFactor = 1.1f;
constexpr float kLightningLengthUnit = 3.0f;

// A held card lies face down in the slot, turned across it.
const glm::quat kHeldRotation = table_math::Euler(0, 180, 90);
const glm::quat kPileRotation = table_math::Euler(0, 180, 0);

// Each new trigger clears the others, so that none left pending pulls the magnet back later.
void Trigger(engine::Animator* animator, const char* name) {
    if (!animator) return;
    // The list includes the trigger about to be set, so setting it has to come after the loop.
    for (const char* other : {"Appear", "FlyEnd", "Destroy", "Hidden", "Tap"}) animator->ResetTrigger(other);
    animator->SetTrigger(name);
}

// Gives null for a null card, a card without a view, or a view of another type.
CardView* ViewOf(Effect* effect, const Card* card) {
    FieldViews* views = effect->GetFieldView()->Views();
    return card && views->Has(card->Id) ? dynamic_cast<CardView*>(views->Get(card->Id)) : nullptr;
}

CardPileView* LibraryPile(FieldView* field_view) {
    BoardView* board = field_view ? field_view->GetBoardView() : nullptr;
    return board ? board->LibraryPile : nullptr;
}
} // namespace

void MagnetCardView::Construct() {
    CardView::Construct();
    MagnetArea = GetNode()->Find("MagnetArea");
    // Without the area the other parts stay null too, which is why the methods below test them
    // before use.
    if (!MagnetArea) return;
    Animator = MagnetArea->GetComponent<engine::Animator>();
    if (engine::Node* magnet = MagnetArea->Find("Magnet")) Magnet = magnet->GetComponent<engine::SpriteRenderer>();
    if (engine::Node* lightning = MagnetArea->Find("Magnet/Lightning"))
        Lightning = lightning->GetComponent<engine::ParticleSystem>();
    held_card_ = MagnetArea->Find("Card/HeldCard");
}

void MagnetCardView::ShowHeldCard(bool show) {
    if (held_card_) held_card_->SetActive(show);
}

// The flag is lowered before the completion runs, so an UpdateView made from there shows the held
// card. The completion comes last because it may start the next step.
void MagnetCardView::OnMagnetizeEnd() {
    magnetizing_ = false;
    ShowHeldCard(true);
    AnimFlyEnd();
    FinishPull();
}

void MagnetCardView::FinishPull() {
    // Emptied before the call, so a completion that starts a new pull does not have its own
    // callback wiped afterwards.
    auto done = std::move(pull_complete_);
    pull_complete_ = nullptr;
    if (done) done();
}

// Drops a pending completion without running it. The area's rotation is put back because a pull
// cut short can leave it turned towards a card.
void MagnetCardView::Clear() {
    CardView::Clear();
    magnetizing_ = false;
    pull_complete_ = nullptr;
    ShowHeldCard(false);
    if (!MagnetArea) return;
    MagnetArea->SetLocalScale(glm::vec3(AreaScale, AreaScale, 1.0f));
    MagnetArea->SetLocalRotation(glm::quat(1, 0, 0, 0));
    for (const char* name : {"Magnet_shadow", "Magnet"})
        if (engine::Node* child = MagnetArea->Find(name))
            child->SetLocalScale(glm::vec3(MagnetScale, MagnetScale, 1.0f));
}

void MagnetCardView::UpdateView() {
    CardView::UpdateView();
    const Card* card = GetCard();
    // The magnet shows only on an open card that is on the board.
    if (MagnetArea) MagnetArea->SetActive(card && card->IsOpen() && card->State == CardState::OnBoard);
    if (Lightning) Lightning->GetNode()->SetActive(false);
    const auto* magnet = dynamic_cast<const MagnetCard*>(card);
    ShowHeldCard(magnet && magnet->IsMagnetized && !magnetizing_);
}

void MagnetCardView::AppearMagnet() {
    Trigger(Animator, "Appear");
}
void MagnetCardView::AnimFlyEnd() {
    Trigger(Animator, "FlyEnd");
}
void MagnetCardView::AnimDestroy() {
    Trigger(Animator, "Destroy");
}
void MagnetCardView::AnimDestroyEnd() {
    Trigger(Animator, "Hidden");
}

void MagnetCardView::FakeMatch() {
    if (!Animator) return;
    // Flipped before the trigger is set, so successive taps alternate between the two values.
    Animator->SetBool("FirstIdle", !Animator->GetBool("FirstIdle"));
    Trigger(Animator, "Tap");
}

void MagnetCardView::ShowLightning() {
    if (!Lightning) return;
    Lightning->GetNode()->SetActive(true);
    Lightning->Play();
}

void MagnetCardView::HideLightning() {
    if (!Lightning) return;
    Lightning->Stop();
    Lightning->GetNode()->SetActive(false);
}

// Runs in three phases: the magnet turns for 0.3, lightning shakes the card for 0.3, and the card
// flies into the slot for 0.2, so with the default durations the pull ends at 0.8.
void MagnetCardView::Magnetize(CardView* magnetized_card_view, engine::Callback<void()> on_complete) {
    MoveToDepth(kMagnetizeDepth);
    Tween()->Reset(nullptr);
    magnetizing_ = true;
    pull_complete_ = std::move(on_complete);
    if (!magnetized_card_view || !MagnetArea) {
        // Finished through the tween and not in place, so that StartMagnetizing gets to its own
        // UpdateView before the effect completes.
        Tween()->DoAfter({this, &MagnetCardView::FinishPull}, 0.0f);
        return;
    }
    CardView* held = magnetized_card_view;
    engine::Node* c = held->GetNode();
    const glm::vec3 p = c->WorldPosition();
    const glm::vec3 m = Magnet ? Magnet->GetNode()->WorldPosition() : MagnetArea->WorldPosition();
    // The magnet's pole (its down direction) turns towards the card.
    const float heading_deg = std::atan2(p.y - m.y, p.x - m.x) * 57.29578f + 90.0f;
    // A card straight below gives -90 + 90 = 0, no turn; one to the right gives 90, which swings
    // the pole from down to right.
    const glm::quat heading = table_math::Euler(0, 0, heading_deg);
    const float d = std::sqrt((p.x - m.x) * (p.x - m.x) + (p.y - m.y) * (p.y - m.y));
    // Stretches the lightning to reach the card: at a distance of 6 its y scale is 2.
    if (Lightning) Lightning->GetNode()->SetLocalScale({1.0f, d / kLightningLengthUnit, 1.0f});
    engine::Node* slot_node = MagnetArea->Find("Card");
    // Read before the area turns. The area is back at its rest angle when the card arrives, so
    // this point still fits.
    const glm::vec3 slot = slot_node ? slot_node->WorldPosition() : MagnetArea->WorldPosition();

    const float r = RotateMagnetDuration;
    const float l = LightningAndShakeDuration;
    const float f = FlyMagnetizeDuration;
    // At least one pass, as the shake below divides by it.
    const int n = ShakeLoopsCount > 0 ? ShakeLoopsCount : 1;
    Tween()->RotateFromTo(MagnetArea, glm::quat(1, 0, 0, 0), heading, r);
    Tween()->DoAfter({this, &MagnetCardView::ShowLightning}, r);
    Tween()
        ->MoveFromTo3Global(c, p, p + glm::vec3(0, kShakeRise, 0), l / static_cast<float>(n))
        ->SetDelay(r)
        ->SetRepeat(n, RepeatType::Yoyo);
    Tween()->DoAfter({this,
                      [this, held]() {
                          HideLightning();
                          held->MoveToDepth(kHeldCardDepth);
                      }},
                     r + l);
    // Each pass of the shake goes one way, so an odd count ends at the top. With one pass the
    // flight starts 0.5 above p, with two it starts at p; otherwise the card would jump.
    const glm::vec3 lifted = n % 2 == 1 ? p + glm::vec3(0, kShakeRise, 0) : p;
    Tween()->ScaleFromTo(c, glm::vec2(1.0f), glm::vec2(HeldCardScale), f)->SetDelay(r + l);
    Tween()->MoveFromTo3Global(c, lifted, {slot.x, slot.y - kSlotDrop, slot.z}, f)->SetDelay(r + l);
    Tween()->RotateFromTo(c, kPileRotation, kHeldRotation, f)->SetDelay(r + l);
    // The magnet swings back during the card's flight, so both come to rest together.
    Tween()->RotateFromTo(MagnetArea, heading, glm::quat(1, 0, 0, 0), f)->SetDelay(r + l);
    Tween()->DoAfter({this, &MagnetCardView::OnMagnetizeEnd}, r + l + f);
}

void MagnetCardView::Demagnetize(CardView* returning_card_view, engine::Callback<void()> on_complete,
                                 engine::Callback<void()> on_fly_complete) {
    // A magnet matched in mid-pull: the pull ends here, or its effect would wait for good on a
    // completion that the tween's reset below drops.
    if (pull_complete_) {
        // The reset below also drops OnMagnetizeEnd, so the flag has to be lowered here.
        magnetizing_ = false;
        FinishPull();
    }
    CardView* v = returning_card_view;
    v->UpdateView();
    v->DisableInput();
    v->IsPlayingEffect = true;
    v->MoveToDepth(kReturningDepth);
    CardPileView* pile = LibraryPile(GetFieldView());
    // The card joins the pile and the indexes are renewed before its place there is read.
    if (pile) {
        pile->AddCard(v);
        pile->UpdateIndexes();
    }
    const glm::vec3 t_local = v->GetPositionInPile();
    engine::Node* parent = v->GetNode()->Parent();
    // The place in the pile is local to the parent; w is 1 so that the parent's translation
    // counts. Without a parent, local and world are the same.
    const glm::vec3 t = parent ? glm::vec3(parent->WorldMatrix() * glm::vec4(t_local, 1.0f)) : t_local;
    engine::Node* slot_node = MagnetArea ? MagnetArea->Find("Card") : nullptr;
    const glm::vec3 s = slot_node ? slot_node->WorldPosition() : GetNode()->WorldPosition();
    AnimDestroy();
    ShowHeldCard(false);

    const float fd = FlyDemagnetizeDuration;
    engine::Node* node = v->GetNode();
    const glm::vec3 above(t.x, t.y + kDropHeight, t.z);
    // Drops what is left of an interrupted pull, so its moves do not compete with the return.
    Tween()->Reset(nullptr);
    // Placed in the slot at once, at held size, where the first moves start.
    node->SetWorldPosition({s.x, s.y - kSlotDrop, 0.0f});
    node->SetLocalScale(glm::vec3(HeldCardScale, HeldCardScale, 1.0f));
    Tween()->DoAfter({this, &MagnetCardView::AnimDestroyEnd}, kHiddenAt);
    Tween()->ScaleFromTo(node, glm::vec2(HeldCardScale), glm::vec2(1.0f), fd);
    Tween()->RotateFromTo(node, kHeldRotation, kPileRotation, fd);
    // Swings out past MidBezierPos and below the table, then up to a point 5 units over the
    // target, from which the drop starts.
    Tween()
        ->MoveBezierGlobal(node, {s.x, s.y - kSlotDrop, 0.0f}, MidBezierPos, {t.x, kBottomY, 0.0f}, above, fd)
        ->SetEase(EaseType::SineInOut);
    Tween()->MoveFromTo3Global(node, above, t, kDropTime)->SetDelay(fd)->SetEase(EaseType::CubeIn);
    // Two passes, down 0.1 and back, leave the card exactly on target. With the default flight of
    // 0.6 it rests at 0.6 + 0.42 + 0.18 = 1.2.
    Tween()
        ->MoveFromTo3Global(node, t, {t.x, t.y - kBounce, t.z}, kBounceTime)
        ->SetDelay(fd + kDropTime)
        ->SetEase(EaseType::SineOut)
        ->SetRepeat(2, RepeatType::Yoyo);
    // Comes at 0.84, in the middle of the drop, so the card lands at its library depth.
    Tween()->DoAfter({v, [v]() { v->MoveToLibraryDepth(); }}, fd + kLibraryDepthAt);
    Tween()->DoAfter(std::move(on_fly_complete), fd + kFlyCompleteAt);
    // With the default flight this is 0.66, ahead of on_fly_complete at 1.11: the effect is
    // completed while the card is still falling.
    Tween()->DoAfter(std::move(on_complete), kCompleteFactor * fd);
}

void MagnetCardUpdateEffect::StartAppear(Card* magnet_card) {
    View = dynamic_cast<MagnetCardView*>(ViewOf(this, magnet_card));
    if (View) {
        View->UpdateView();
        View->AppearMagnet();
    }
    // Set even without a view, so the step lasts 0.5 either way.
    Tween()->Reset({this, &Effect::Complete});
    Tween()->Wait(AppearDuration);
}

void MagnetCardUpdateEffect::StartMagnetizing(Card* magnet_card, Card* magnetized_card) {
    View = dynamic_cast<MagnetCardView*>(ViewOf(this, magnet_card));
    CardView* held = ViewOf(this, magnetized_card);
    if (!View) {
        Complete();
        return;
    }
    // Taken out of its pile first, so the pile no longer counts a card that the magnet is moving.
    if (held && held->Pile) held->Pile->RemoveCard(held);
    View->Magnetize(held, {this, &Effect::Complete});
    // Has to follow Magnetize: magnetizing_ is then set, and the card back stays hidden until the
    // pull ends.
    View->UpdateView();
}

void MagnetCardUpdateEffect::StartDemagnetize(Card* magnet_card, Card* returning_card,
                                              engine::Callback<void()> on_fly_complete) {
    View = dynamic_cast<MagnetCardView*>(ViewOf(this, magnet_card));
    ReturningCard = GetFieldView()->Views()->Create(returning_card);
    // With either view missing there is no flight, but both completions still run, so the caller
    // does not wait for a landing.
    if (!View || !ReturningCard) {
        on_fly_complete();
        Complete();
        return;
    }
    View->Demagnetize(ReturningCard, {this, &MagnetCardUpdateEffect::OnDemagnetizeComplete},
                      std::move(on_fly_complete));
    View->UpdateView();
}

// Completes at once; the wiggle plays on in the animator.
void MagnetCardUpdateEffect::StartFakeMatch(Card* magnet_card) {
    if (auto* view = dynamic_cast<MagnetCardView*>(ViewOf(this, magnet_card))) view->FakeMatch();
    Complete();
}

void MagnetCardUpdateEffect::OnDemagnetizeComplete() {
    if (CardPileView* pile = LibraryPile(GetFieldView())) {
        // The returning card is left out because it is still falling at this moment, and its own
        // moves bring it to its place.
        CardView* except[] = {ReturningCard};
        pile->UpdatePositions(except);
    }
    if (ReturningCard) {
        ReturningCard->EnableInput();
        ReturningCard->IsPlayingEffect = false;
    }
    Complete();
}

// Forgets the views without stopping the flight, whose steps run on the magnet view's tween and
// hold the card's view directly.
void MagnetCardUpdateEffect::Clear() {
    View = nullptr;
    ReturningCard = nullptr;
    Effect::Clear();
}

} // namespace peaks
