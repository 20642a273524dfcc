/*
 * Passes pointer presses and releases on to map listeners as world points. Start hooks the two
 * handlers to the shared mouse events and Stop unhooks them. A press has to pass CanTouch first,
 * while both handlers need an engine camera before ToWorld can convert the point.
 */
#include "worldmap/camera/loc_touch.h"

#include "core/game.h"
#include "core/input/mouse.h"
#include "locations/locations_manager.h"
#include "scripted/tutorials_manager.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

LocTouch::LocTouch() = default;

// The pointer's events skip handlers whose owner has gone.
LocTouch::~LocTouch() = default;

void LocTouch::Start() {
    // The flag keeps repeated calls from adding the handlers twice.
    if (started_) return;
    started_ = true;
    Game::Mouse().OnMouseDownListeners.Add(this, &LocTouch::OnMouseDown);
    Game::Mouse().OnMouseUpListeners.Add(this, &LocTouch::OnMouseUp);
}

void LocTouch::Stop() {
    if (!started_) return;
    started_ = false;
    Game::Mouse().OnMouseDownListeners.Remove(this, &LocTouch::OnMouseDown);
    Game::Mouse().OnMouseUpListeners.Remove(this, &LocTouch::OnMouseUp);
}

bool LocTouch::CanTouch() const {
    if (lock_by_acts_) return false;
    if (Game::Popups().CountOpened() > 0) return false;
    // A tap on a tutorial's shade is the tutorial's, not the map's below it.
    if (Game::Tutorial().Active()) return false;
    // The cast yields null for no map or another kind of map, and neither blocks the touch.
    if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map()); map && map->QuestEffectActive())
        return false;
    return true;
}

glm::vec2 LocTouch::ToWorld(glm::vec2 position) const {
    const glm::vec3 world = camera_->GetScreenToWorldPoint({position, 0});
    return {world.x, world.y};
}

void LocTouch::OnMouseDown(glm::vec2 position) {
    // The camera checks must come before ToWorld, which dereferences camera_ unchecked.
    if (!CanTouch() || !camera_ || !camera_->SceneCamera()) return;
    OnPointerDownListeners.Invoke(ToWorld(position));
}

void LocTouch::OnMouseUp(glm::vec2 position) {
    if (!camera_ || !camera_->SceneCamera()) return;
    OnPointerUpListeners.Invoke(ToWorld(position));
}

} // namespace peaks
