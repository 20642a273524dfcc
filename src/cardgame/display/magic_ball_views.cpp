/*
 * Shows a magic ball card and animates its change into a copy of another card, or brings it back
 * on undo. StartChange raises the ball, starts the swap view and queues the ball's exit and the
 * copy's entry over the same stretch of time; OnChangeEnd then hands the card to the caller's
 * callback and completes. The idle particles that a change stops are started again by UpdateView,
 * which Restore calls.
 */
#include "cardgame/display/magic_ball_views.h"

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/magic_ball_card.h"
#include "core/game.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"

namespace peaks {

void MagicBallCardView::Construct() {
    CardView::Construct();
    // If the prefab has no such node the pointer stays null, and the methods below skip the
    // particles.
    if (engine::Node* idle = GetNode()->Find("Animation/ParticleIdle"))
        ParticleIdle = idle->GetComponent<engine::ParticleSystem>();
}

void MagicBallCardView::UpdateView() {
    CardView::UpdateView();
    if (ParticleIdle) {
        ParticleIdle->GetNode()->SetActive(true);
        ParticleIdle->Play();
    }
    SetPositionOnBoard();
    MoveToBoardDepth();
}

// Built is asked first, so the tutorial is not reached for before the game exists.
void MagicBallCardView::StartChangeParticles() {
    // A tutorial fading over the table keeps the ball as it is.
    if ((Game::Built() && Game::Tutorial().IsFading()) || !ParticleIdle) return;
    ParticleIdle->Stop();
    ParticleIdle->GetNode()->SetActive(false);
}

void MagicBallCardUpdateEffect::StartChange(MagicBallCard* card, Card* cloned_card,
                                            engine::Callback<void(MagicBallCard*)> callback) {
    card_ = card;
    callback_ = std::move(callback);
    FieldViews* views = GetFieldView()->Views();
    // A view already held is kept; otherwise it is looked up, and a view of another type gives
    // null.
    if (!View && views->Has(card->Id)) View = dynamic_cast<MagicBallCardView*>(views->Get(card->Id));
    CardView* copy = views->Has(cloned_card->Id) ? dynamic_cast<CardView*>(views->Get(cloned_card->Id)) : nullptr;
    // With no ball to animate the change ends at once, so the callback still runs.
    if (!View) {
        OnChangeEnd();
        return;
    }
    const glm::vec3 at = View->GetNode()->WorldPosition();
    SwapView = views->Create<MagicBallSwapView>(ViewType::MagicBallSwapView);
    if (SwapView) {
        SwapView->GetNode()->SetWorldPosition(at);
        // The swap effect goes above the ball, which goes above its own layer: on layer 3 they
        // take depths 5 and 4.
        SwapView->MoveToDepth(card->Layer + 2);
        SwapView->Swap();
    }
    View->MoveToDepth(card->Layer + 1);
    View->StartChangeParticles();

    // No end callback is given; the delayed OnChangeEnd at the bottom ends the change instead.
    Tween()->Reset(nullptr);
    MagicBallCardView* ball = View;
    engine::Node* ball_node = ball->GetNode();
    // HidingDelay serves as both delay and length, so the ball and the copy move from 0.45 to 0.9,
    // which is FullDuration.
    Tween()->ScaleFromTo(ball_node, glm::vec2(1.0f), glm::vec2(0.0f), HidingDelay)->SetDelay(HidingDelay);
    // Captures the ball itself and not the effect's View, which Clear sets to null.
    Tween()
        ->DoProgress({ball, [ball](float t) { ball->SetTransparency(1.0f - t); }}, HidingDelay)
        ->SetDelay(HidingDelay);
    Tween()
        ->RotateFromTo(ball_node, table_math::Euler(0, 0, 0), table_math::Euler(0, 0, -SpinDegrees), HidingDelay)
        ->SetDelay(HidingDelay);
    if (copy) {
        engine::Node* copy_node = copy->GetNode();
        Tween()->ScaleFromTo(copy_node, glm::vec2(CopyStartScale), glm::vec2(1.0f), HidingDelay)->SetDelay(HidingDelay);
        Tween()
            ->RotateFromTo(copy_node, table_math::Euler(0, 0, SpinDegrees),
                           table_math::Euler(0, 0, cloned_card->StartingRotation), HidingDelay)
            ->SetDelay(HidingDelay);
    }
    Tween()->DoAfter({this, &MagicBallCardUpdateEffect::OnChangeEnd}, FullDuration);
}

void MagicBallCardUpdateEffect::OnChangeEnd() {
    // The callback is moved out and the card copied before the call, so the callback may start or
    // clear something on this effect without upsetting this run.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    MagicBallCard* card = card_;
    if (callback) callback(card);
    if (SwapView) {
        SwapView->Stop();
        SwapView->Kill();
        SwapView = nullptr;
    }
    Complete();
}

// Uses no tween: the callback and Complete both run before this returns.
void MagicBallCardUpdateEffect::Restore(MagicBallCard* card, engine::Callback<void()> callback) {
    FieldViews* views = GetFieldView()->Views();
    if (!views->Has(card->Id)) View = dynamic_cast<MagicBallCardView*>(views->Create(card));
    if (View) View->UpdateView();
    callback();
    Complete();
}

// A change cut short loses its callback without running it, and its swap view is killed here. The
// ball's view is merely forgotten.
void MagicBallCardUpdateEffect::Clear() {
    if (SwapView) SwapView->Kill();
    SwapView = nullptr;
    View = nullptr;
    card_ = nullptr;
    callback_ = nullptr;
    Effect::Clear();
}

} // namespace peaks
