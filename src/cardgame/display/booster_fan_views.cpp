/*
 * Shows the booster fan card as it joins the draw pile and as it is played. Creation flies the new
 * view to the centre, releases the logic there, waits, then shuffles it into its pile slot and
 * completes. Activation takes the card out of its pile, flies it from the hand position to the
 * centre and reports each hit to listeners while the animation plays. The created view outlives
 * its effect, whereas activation's Clear kills it.
 */
#include "cardgame/display/booster_fan_views.h"

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_motion.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/logic/card.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr const char* kResetTrigger = "Reset";
constexpr const char* kActivateTrigger = "Activate";

CardPileView* LibraryOf(Effect* effect) {
    BoardView* board = effect->GetFieldView()->GetBoardView();
    return board ? board->LibraryPile : nullptr;
}

glm::vec3 HandPosition(Effect* effect) {
    BoardView* board = effect->GetFieldView()->GetBoardView();
    return board && board->HandTransform ? board->HandTransform->LocalPosition() : glm::vec3(0);
}

void CollectSprites(engine::Node* node, std::vector<engine::SpriteRenderer*>& out) {
    if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) out.push_back(sprite);
    for (size_t i = 0; i < node->ChildCount(); ++i) CollectSprites(node->Child(i), out);
}
} // namespace

// ---- view ----

void BoosterFanCardView::Construct() {
    CardView::Construct();
    if (engine::Node* animator = GetNode()->Find("AnimatorContainer/Animator")) {
        Animator = animator->GetComponent<engine::Animator>();
        CollectSprites(animator, AnimatedParts);
    }
}

void BoosterFanCardView::UpdateView() {
    // The fan has no face, rank or suit: only its input and shadow follow the card.
    UpdateInput();
    UpdateShadow();
}

void BoosterFanCardView::SetTransparency(float a) {
    CardView::SetTransparency(a);
    for (engine::SpriteRenderer* part : AnimatedParts) SetSpriteAlpha(part, a);
}

// Undoes PlayActivateAnim, which hides the shadow for the activation; the two must stay paired.
void BoosterFanCardView::ResetAnim() {
    ShowShadow();
    if (Animator) Animator->SetTrigger(kResetTrigger);
}

void BoosterFanCardView::PlayActivateAnim() {
    HideShadow();
    if (Animator) Animator->SetTrigger(kActivateTrigger);
}

// ---- creation ----

void BoosterFanCreateEffect::Start(Card* card) {
    PlaySound(Sound);
    View = dynamic_cast<BoosterFanCardView*>(GetFieldView()->Views()->Create(card));
    Tween()->Reset(nullptr);
    // Both signals are sent when no fan view was made, so nothing waits for a show that will not
    // run.
    if (!View) {
        CompleteCritical();
        Complete();
        return;
    }
    View->UpdateView();
    View->ResetAnim();
    // The fan joins the pile before it flies, so it already has a place in the order when
    // ShuffleIn looks up its target.
    if (CardPileView* library = LibraryOf(this)) {
        library->AddCard(View);
        library->UpdateIndexes();
    }
    View->MoveToDepth(CardView::EffectsDepth);
    View->IsPlayingEffect = true;
    engine::Node* node = View->GetNode();
    node->SetLocalScale(glm::vec3(0));
    node->SetLocalPosition(StartPos);
    Tween()->ScaleFromTo(node, 0.0f, 1.0f, GrowDuration);
    CardTakeHelper::Start(Tween(), node, StartPos, glm::vec3(0), {this, &BoosterFanCreateEffect::OnAtCentre});
    Tween()->DoAfter({this, &BoosterFanCreateEffect::MoveToLibraryDepth}, LibraryDepthAt);
}

void BoosterFanCreateEffect::OnAtCentre() {
    CompleteCritical();
    Tween()->DoAfter({this, &BoosterFanCreateEffect::ShuffleIn}, Delay);
}

void BoosterFanCreateEffect::ShuffleIn() {
    CardPileView* library = LibraryOf(this);
    glm::vec3 target(0);
    if (library) {
        // The pile may have changed since the logic was released at the centre, so indexes are
        // rebuilt before the target is read. The fan is left out of UpdatePositions because its
        // own flight moves it there.
        library->UpdateIndexes();
        CardView* except[] = {View};
        library->UpdatePositions(except);
        target = library->CalculateCardPosition(View->PileIndex);
    }
    CardTakeHelper::Start(Tween(), View->GetNode(), glm::vec3(0), target, {this, &BoosterFanCreateEffect::OnInPile});
}

// The fan may have come in on top, or reached the top while it flew: only the top card takes
// taps, and the one that was on top before must not catch them over it.
void BoosterFanCreateEffect::OnInPile() {
    if (CardPileView* library = LibraryOf(this))
        for (CardView* view : library->Cards) view->UpdateInput();
    Complete();
}

void BoosterFanCreateEffect::MoveToLibraryDepth() {
    View->MoveToLibraryDepth();
}

void BoosterFanCreateEffect::Clear() {
    // A view killed in the meantime is not touched; a living one stays in the pile, freed of the
    // effect flag.
    if (View && !View->IsDead()) View->IsPlayingEffect = false;
    View = nullptr;
    Effect::Clear();
}

// ---- activation ----

void BoosterFanActivateEffect::Start(Card* card, int count_to_destroy) {
    PlaySound(Sound);
    count_ = count_to_destroy;
    FieldViews* views = GetFieldView()->Views();
    // Has is asked before Get, and the cast gives null for another kind of view. The hits then
    // still come, after a TakeDuration wait in place of the flight.
    View = views->Has(card->Id) ? dynamic_cast<BoosterFanCardView*>(views->Get(card->Id)) : nullptr;
    Tween()->Reset(nullptr);
    if (View) {
        View->ResetAnim();
        if (View->Pile) View->Pile->RemoveCard(View);
        CardTakeHelper::Start(Tween(), View->GetNode(), HandPosition(this), glm::vec3(0),
                              {this, &BoosterFanActivateEffect::Activate});
    } else {
        Tween()->DoAfter({this, &BoosterFanActivateEffect::Activate}, CardTakeHelper::TakeDuration);
    }
}

void BoosterFanActivateEffect::Activate() {
    // The end callback is set only now; in Start it was null, so the flight's end leads here
    // rather than to Complete.
    Tween()->Reset({this, &BoosterFanActivateEffect::Complete});
    // Hit i comes at FirstHitAt + i * HitInterval, so hit 2 is two intervals after the first; a
    // count of 0 reports none.
    for (int i = 0; i < count_; ++i)
        Tween()->DoAfter({this, [this, i]() { OnFanHitListeners.Invoke(i); }},
                         static_cast<float>(i) * HitInterval + FirstHitAt);
    Tween()->Wait(ActivateAnimDuration);
    if (!View) return;
    View->MoveToDepth(CardView::EffectsDepth);
    View->PlayActivateAnim();
}

void BoosterFanActivateEffect::Clear() {
    if (View && !View->IsDead()) View->Kill();
    View = nullptr;
    OnFanHitListeners.Clear();
    count_ = 0;
    Effect::Clear();
}

} // namespace peaks
