/*
 * Takes the presses that reach the tutorial's blocker and hands them to a card when the pointer's
 * ray meets its colliders. The press picks the card and remembers it; the release goes to that
 * same card, wherever the pointer is by then.
 */
#include "scripted/tutorials/tutorial_blocker.h"

#include "core/game.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"

namespace peaks::tutorials {

namespace {

// The clickable of an active card area whose shape is under the pointer.
peaks::InteractiveObject* CardUnder(TutorialPresenter* presenter, const engine::PointerEvent& event) {
    if (!presenter || !presenter->Model || !Game::Built()) return nullptr;
    const engine::Camera* camera = Game::Interfaces().Camera();
    if (!camera) return nullptr;
    const engine::Camera::Ray ray = camera->ScreenPointToRay(event.position);
    for (AreaPresenter* area : presenter->Model->ActiveAreas()) {
        // An active area that is not a solitaire one is skipped, so a press on it reaches nobody
        // from here.
        if (!area->Model || !area->Model->IsSolitaireArea) continue;
        peaks::InteractiveObject* clickable = area->InteractiveObject.Peek();
        engine::Node* card = area->Object();
        if (!clickable || !card) continue;
        if (!engine::RaycastColliders(*card, ray, ~0u).empty()) return clickable;
    }
    return nullptr;
}

} // namespace

void TutorialBlocker::OnPointerDown(const engine::PointerEvent& event) {
    pressed_ = CardUnder(Presenter, event);
    if (auto* card = pressed_.Peek()) {
        card->OnPointerEnter(event);
        card->OnPointerDown(event);
    }
}

void TutorialBlocker::OnPointerUp(const engine::PointerEvent& event) {
    peaks::InteractiveObject* card = pressed_.Peek();
    // Forgotten before the card is called, so its handlers find no press still held.
    pressed_ = nullptr;
    if (!card) return;
    // A release off the card sends the exit first, so the card has already lost the pointer when
    // its up event comes.
    if (CardUnder(Presenter, event) != card) card->OnPointerExit(event);
    card->OnPointerUp(event);
}

} // namespace peaks::tutorials
