#include "worldmap/camera/loc_drag.h"

#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "engine/render/camera.h"
#include "engine/system/frame_time.h"
#include "worldmap/camera/loc_world_camera.h"

namespace peaks {

namespace {

float Now() {
    return static_cast<float>(engine::FrameTime::Since());
}

} // namespace

LocDrag::LocDrag() = default;

// The pointer and key events skip handlers whose owner has gone.
LocDrag::~LocDrag() = default;

void LocDrag::Init(LocWorldCamera* camera) {
    camera_ = camera;
    FitScreen();
}

void LocDrag::FitScreen() {
    const glm::vec2 screen = engine::Camera::ScreenSize();
    // A flick is measured in pixels; these ratios make it travel the same share of the map on
    // every screen.
    inertial_x_ratio_ = screen.x > 0 ? Game::Width / screen.x * InertialSpeed : InertialSpeed;
    inertial_y_ratio_ = screen.y > 0 ? Game::Height / screen.y * InertialSpeed : InertialSpeed;
}

void LocDrag::Start() {
    enabled_ = true;
    UpdateSubscription();
}

void LocDrag::Stop() {
    enabled_ = false;
    UpdateSubscription();
}

void LocDrag::SetLockByActs(bool value) {
    lock_by_acts_ = value;
    UpdateSubscription();
}

void LocDrag::StopMovingInertial() {
    if (camera_) camera_->CompleteInertia();
}

void LocDrag::UpdateSubscription() {
    if (CanUseDrag()) {
        if (started_) return;
        started_ = true;
        Game::Mouse().OnMouseDownListeners.Add(this, &LocDrag::OnMouseDown);
        Game::Mouse().OnMouseUpListeners.Add(this, &LocDrag::OnMouseUp);
        Game::Mouse().OnMouseMoveListeners.Add(this, &LocDrag::OnMouseMove);
        Game::Keys().OnBackListeners.Add(this, &LocDrag::OnBackKey);
        return;
    }
    if (started_) {
        started_ = false;
        Game::Mouse().OnMouseDownListeners.Remove(this, &LocDrag::OnMouseDown);
        Game::Mouse().OnMouseUpListeners.Remove(this, &LocDrag::OnMouseUp);
        Game::Mouse().OnMouseMoveListeners.Remove(this, &LocDrag::OnMouseMove);
        Game::Keys().OnBackListeners.Remove(this, &LocDrag::OnBackKey);
    }
    if (dragging_) EndWithoutGlide();
}

void LocDrag::EndWithoutGlide() {
    dragging_ = false;
    if (camera_) camera_->CompleteInertia();
}

void LocDrag::StartDrag(glm::vec2 position) {
    dragging_ = true;
    started_state_ = {Now(), position, camera_->GetPosition()};
    dragging_dy_ = 0;
    last_state_ = started_state_;
}

void LocDrag::OnMouseDown(glm::vec2 position) {
    const Mouse& mouse = Game::Mouse();
    if (!mouse.IsOverInteractiveObject() && mouse.IsOverSafeArea()) {
        if (!dragging_) {
            camera_->CompleteInertia();
            StartDrag(position);
        }
    } else if (dragging_) {
        EndWithoutGlide();
    }
}

void LocDrag::OnMouseMove(glm::vec2 position) {
    if (!dragging_) return;
    const float size = camera_->GetSize();
    if (size <= 0) return;
    const float pixels_per_unit = engine::Camera::ScreenSize().y / (2 * size);
    const float dx = position.x - last_state_.MousePosition.x;
    const float dy = position.y - last_state_.MousePosition.y;
    // The map point that was under the finger at the last checkpoint stays under it.
    const glm::vec3 target{last_state_.CameraPosition.x - dx / pixels_per_unit,
                           last_state_.CameraPosition.y - dy / pixels_per_unit, last_state_.CameraPosition.z};
    if (target != camera_->GetPosition()) {
        camera_->SetPosition(target);
        OnDragListeners.Invoke();
    }
    // Turning back vertically starts the drag afresh, so a flick measures only its last leg.
    if ((dy < 0 && dragging_dy_ > 0) || (dy > 0 && dragging_dy_ < 0)) {
        StartDrag(position);
        return;
    }
    dragging_dy_ = dy;
    const float now = Now();
    if (now - last_state_.Time >= InertialCheckingInterval) {
        started_state_ = last_state_;
        last_state_ = {now, position, camera_->GetPosition()};
    }
}

void LocDrag::OnMouseUp(glm::vec2 position) {
    if (!dragging_) return;
    dragging_ = false;
    const float dt = Now() - started_state_.Time;
    // A release always comes a frame after the last checkpoint; a zero span would be a glide to
    // infinity, so it gives none.
    if (dt <= 0) return;
    const glm::vec3 speed{-(position.x - started_state_.MousePosition.x) * inertial_x_ratio_ / dt,
                          -(position.y - started_state_.MousePosition.y) * inertial_y_ratio_ / dt, 0};
    camera_->StartInertia(speed, InertialDuration);
}

void LocDrag::OnBackKey() {
    if (dragging_) EndWithoutGlide();
}

} // namespace peaks
