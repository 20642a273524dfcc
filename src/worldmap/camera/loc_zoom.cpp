/*
 * Computes sizes for the world camera, where a smaller size shows less of the map, and applies
 * them through two setters that notify the size listeners. Pinches arrive through the mouse's
 * scroll event between Start and Stop, while scripted zooms call a setter directly or through one
 * reused tween. Init has to come before any zoom, since the calculations read the camera and
 * settings it stores.
 */
#include "worldmap/camera/loc_zoom.h"

#include <algorithm>
#include <limits>

#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "worldmap/camera/loc_world_camera.h"

namespace peaks {

namespace {

float ScreenRatio() {
    // A screen without height counts as square, which avoids a division by zero.
    const glm::vec2 screen = engine::Camera::ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

} // namespace

LocZoom::LocZoom() = default;

LocZoom::~LocZoom() {
    if (tween_) tween_->Kill();
}

void LocZoom::Init(LocWorldCamera* camera, const WorldZoomSettings& settings) {
    camera_ = camera;
    settings_ = settings;
}

void LocZoom::Start() {
    enabled_ = true;
    Game::Mouse().OnMouseScrollListeners.Add(this, &LocZoom::UpdateZoom);
}

void LocZoom::Stop() {
    enabled_ = false;
    Game::Mouse().OnMouseScrollListeners.Remove(this, &LocZoom::UpdateZoom);
}

void LocZoom::ResetTween() {
    tween_ = KivTween::Reset(tween_, nullptr);
}

// The tween begins at the camera's present size, so a new zoom carries on from wherever the last
// one had got to. With forget_when_done the tween is handed OnSetBaseZoom, which kills it and
// clears tween_; otherwise the pointer is kept for the next ResetTween.
void LocZoom::TweenSize(float to, float time, bool forget_when_done) {
    ResetTween();
    if (forget_when_done) tween_->Reset(engine::Callback<void()>(this, &LocZoom::OnSetBaseZoom));
    tween_->FromTo(engine::Callback<void(float)>(this, &LocZoom::OnSizeTween), camera_->GetSize(), to, time)
        ->SetEase(EaseType::SineInOut);
}

void LocZoom::OnSizeTween(float size) {
    SetCameraSize(size);
}

void LocZoom::SetZoom(float zoom_value, float time) {
    TweenSize(GetCameraSizeBase(zoom_value), time, false);
}

void LocZoom::SetZoom(float zoom_value) {
    SetCameraSize(GetCameraSizeBase(zoom_value));
}

void LocZoom::SetBaseZoom(float time) {
    TweenSize(settings_.DefaultCameraSize, time, true);
}

void LocZoom::OnSetBaseZoom() {
    if (!tween_) return;
    tween_->Kill();
    tween_ = nullptr;
}

void LocZoom::SetBaseZoom() {
    if (tween_) tween_->Reset();
    SetCameraSize(settings_.DefaultCameraSize);
}

void LocZoom::SetBaseZoomHard() {
    if (tween_) tween_->Reset();
    SetCameraSizeHard(settings_.DefaultCameraSize);
}

// Dividing by zoom_value turns a larger zoom into a smaller size: base 3.25 at zoom 2 asks for
// 1.625 before the limits apply. If the view would then outgrow the bounds, the present size plus
// the correction from SetMaxSize is returned instead.
float LocZoom::SizeForBase(float base, float zoom_value) const {
    const float smaller = std::min(settings_.MaxZoomCamera, settings_.MinZoomCamera);
    const float larger = std::max(settings_.MaxZoomCamera, settings_.MinZoomCamera);
    const float size = engine::Clamp(base / zoom_value, smaller, larger);
    const glm::vec2 position = camera_->Camera().Position();
    const LocRect future = camera_->GetFutureRect(position.x, position.y, size);
    if (IsReadyToZoom(future)) return size;
    return camera_->GetSize() + SetMaxSize(future);
}

float LocZoom::GetCameraSizeBase(float zoom_value) const {
    return SizeForBase(BasicCameraSize, zoom_value);
}

float LocZoom::GetCameraSize(float zoom_value) const {
    return SizeForBase(settings_.DefaultCameraSize, zoom_value);
}

bool LocZoom::IsReadyToZoom(const LocRect& future) const {
    const LocRect& bounds = camera_->GetBounds();
    return future.WidthValue <= bounds.WidthValue && future.HeightValue <= bounds.HeightValue;
}

float LocZoom::SetMaxSize(const LocRect& future) const {
    // The size change that makes the visible rect (the view and its border) fill the bounds
    // along the axis that overflows.
    const LocRect& bounds = camera_->GetBounds();
    const LocRect& visible = camera_->GetVisibleArea();
    const float ratio = ScreenRatio();
    // With ratio 2, bounds 40 wide and 36 visible, the size may grow by 4 / (2 * 2) = 1. An axis
    // that fits yields the float maximum, so the final min ignores it.
    const float a = future.WidthValue > bounds.WidthValue ? (bounds.WidthValue - visible.WidthValue) / (2 * ratio)
                                                          : std::numeric_limits<float>::max();
    const float b = future.HeightValue > bounds.HeightValue ? (bounds.HeightValue - visible.HeightValue) * 0.5f
                                                            : std::numeric_limits<float>::max();
    return std::min(a, b);
}

void LocZoom::SetCameraSize(float size) {
    camera_->SetOrthographicSize(size);
    // Read back so that the width follows the size the camera reports; SetCameraSizeHard uses the
    // requested size as it is.
    const float height = camera_->GetSize();
    camera_->SetSize(height, height * ScreenRatio());
    OnCameraSizeChangeListeners.Invoke();
}

void LocZoom::SetCameraSizeHard(float size) {
    camera_->SetOrthographicSize(size);
    camera_->SetSize(size, size * ScreenRatio());
    OnCameraSizeChangeListeners.Invoke();
}

void LocZoom::UpdateZoom(glm::vec2 position, float zoom_delta) {
    const float size = camera_->GetSize();
    // The pinch step is 100 divided by the change in finger distance, so dividing by it makes
    // speed grow with that change. At size 5 and TouchSpeed 2, a spread of 10 pixels gives step 10
    // and speed 1, which asks for size 4.
    const float speed = settings_.IsActive && zoom_delta != 0 ? size * settings_.TouchSpeed / zoom_delta : 0;
    const glm::vec2 screen = engine::Camera::ScreenSize();
    if (!enabled_ || mouse_lock_by_acts_ || !(std::abs(speed) > settings_.TouchSensitive)) return;
    if (!(position.x > 0 && position.x < screen.x && position.y > 0 && position.y < screen.y)) return;
    if (Game::Tutorial().Active()) return;
    if (!camera_->SceneCamera()) return;

    // Taken before the resize, because afterwards the same screen point maps to another place.
    const glm::vec3 before = camera_->GetScreenToWorldPoint({position, 0});
    const glm::vec3 current = camera_->GetPosition();
    const LocRect future = camera_->GetFutureRect(current.x, current.y, size - speed);
    glm::vec3 next = current;
    if (IsReadyToZoom(future)) {
        SetCameraSize(engine::Clamp(size - speed, settings_.MaxZoomCamera, settings_.MinZoomCamera));
        // Keep the map point under the pinch where it is.
        const glm::vec3 after = camera_->GetScreenToWorldPoint({position, 0});
        // If the point under the pinch went from x 10 to x 12, the camera moves by -2 to bring it
        // back.
        next = current - (after - before);
        next.z = current.z;
    } else {
        SetCameraSize(size + SetMaxSize(future));
    }
    camera_->SetPosition(next);
    OnZoomChangeListeners.Invoke();
}

} // namespace peaks
