/*
 * Keeps a logical camera and the shown map's engine camera in step. While enabled, positions are
 * read from the engine camera's node and written to both; while disabled, only the logical one
 * moves. Scripted moves and flick glides share a single tween, which feeds SetPosition so that
 * each step is clamped, and starting one replaces the other. InitCamera has to run before
 * InitBounds, because clamping uses the half-sizes.
 */
#include "worldmap/camera/loc_world_camera.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "engine/base/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/interfaces_manager.h"

namespace peaks {

namespace {

// One world unit is this many pixels at the design resolution.
constexpr float PixelsPerUnit = 100;

float ScreenAspect() {
    // A screen without height counts as square, which avoids dividing by zero.
    const glm::vec2 screen = engine::Camera::ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

} // namespace

LocWorldCamera::LocWorldCamera() = default;

LocWorldCamera::~LocWorldCamera() {
    // The tween calls back into this object, so it is ended with it.
    if (moving_tween_) moving_tween_->Kill();
}

void LocWorldCamera::InitCamera(float height, float width) {
    camera_.Init(height, width);
}

void LocWorldCamera::InitBounds(const LocRect& bounds, bool is_active) {
    bounds_.Init(bounds, is_active);
    SetPosition({StartPosition, 0});
}

engine::Camera* LocWorldCamera::SceneCamera() const {
    return scene_camera_.Peek();
}

void LocWorldCamera::SetSceneCamera(engine::Camera* camera) {
    // The window may have changed its shape while the map was away.
    FitScreen();
    scene_camera_ = engine::Ref<engine::Camera>(camera);
    if (camera) {
        // The engine camera is set directly from the logical one, which FitScreen has just brought
        // up to date.
        camera->GetNode()->SetLocalPosition({camera_.X, camera_.Y, camera_z_});
        camera->SetOrthographicSize(camera_.Height);
    }
    // Created once, at the first showing; until then Move and StartInertia do nothing.
    if (!moving_tween_) moving_tween_ = KivTween::Create();
    enabled_ = true;
}

void LocWorldCamera::SetPosition(glm::vec3 position) {
    const LocRect& bounds = bounds_.Rect();
    // The view stays inside the bounds. When it is wider or taller than them the limits cross;
    // the engine's clamp then settles on one of them instead of misbehaving.
    const float x = engine::Clamp(position.x, bounds.Min.x + camera_.Width, bounds.Max.x - camera_.Width);
    const float y = engine::Clamp(position.y, bounds.Min.y + camera_.Height, bounds.Max.y - camera_.Height);
    if (enabled_) {
        // Enabled but without an engine camera, neither position changes, though the listeners are
        // still called.
        if (engine::Camera* camera = scene_camera_.Peek()) {
            camera->GetNode()->SetLocalPosition({x, y, camera_z_});
            camera_.SetPosition(x, y);
        }
    } else {
        camera_.SetPosition(x, y);
    }
    OnChangeListeners.Invoke();
}

void LocWorldCamera::SetPositionForce(glm::vec3 position) {
    if (enabled_) {
        if (engine::Camera* camera = scene_camera_.Peek()) {
            // The caller's z reaches the node here, where SetPosition would put camera_z_.
            camera->GetNode()->SetLocalPosition(position);
            camera_.SetPosition(position.x, position.y);
        }
    } else {
        camera_.SetPosition(position.x, position.y);
    }
    OnChangeListeners.Invoke();
}

void LocWorldCamera::SetLocCameraPosition(float x, float y) {
    // The engine camera stays where it is, so the two differ until the next position set on both.
    camera_.SetPosition(x, y);
    OnChangeListeners.Invoke();
}

void LocWorldCamera::SetSize(float height, float width) {
    camera_.SetSize(height, width);
    OnChangeListeners.Invoke();
}

void LocWorldCamera::SetOrthographicSize(float size) {
    // Changes the engine camera's zoom alone: the logical size and its rectangles stay, and no
    // listener is called.
    if (engine::Camera* camera = scene_camera_.Peek()) camera->SetOrthographicSize(size);
}

bool LocWorldCamera::FitScreen() {
    const float width = camera_.Height * ScreenAspect();
    // A rounding apart is the same shape: no move for it.
    if (std::abs(width - camera_.Width) <= 1e-5f * std::max(1.0f, width)) return false;
    const LocRect& bounds = bounds_.Rect();
    const glm::vec3 at = GetPosition();
    // A view that stood at one side edge of the world stays at it; any other keeps its centre.
    constexpr float kTouch = 1e-3f;
    // Edge contact has to be measured with the old width, before SetSize replaces it.
    const bool at_left = at.x - camera_.Width <= bounds.Min.x + kTouch;
    const bool at_right = at.x + camera_.Width >= bounds.Max.x - kTouch;
    // Resizing the logical camera directly leaves the one announcement to SetPositionForce below.
    camera_.SetSize(camera_.Height, width);
    const float low = bounds.Min.x + width;
    const float high = bounds.Max.x - width;
    float x = at.x;
    if (low <= high) {
        // With bounds from -20 to 20, a view at -12 with Width 8 touches the left edge; widened to
        // 10 it moves to -10. Touching both edges or neither keeps the centre, subject to the
        // clamp.
        if (at_left != at_right) x = at_left ? low : high;
        x = engine::Clamp(x, low, high);
    }
    const float y_low = bounds.Min.y + camera_.Height;
    const float y_high = bounds.Max.y - camera_.Height;
    const float y = y_low <= y_high ? engine::Clamp(at.y, y_low, y_high) : at.y;
    // SetPosition would clamp an axis on which the view is larger than its bounds and so lose the
    // kept centre.
    SetPositionForce({x, y, at.z});
    return true;
}

glm::vec3 LocWorldCamera::ScenePosition() const {
    engine::Camera* camera = scene_camera_.Peek();
    return camera ? camera->GetNode()->LocalPosition() : glm::vec3(camera_.X, camera_.Y, camera_z_);
}

glm::vec3 LocWorldCamera::GetPosition() const {
    if (enabled_) return ScenePosition();
    return {camera_.X, camera_.Y, 0};
}

glm::vec2 LocWorldCamera::GetPositionMap() const {
    engine::Camera* camera = scene_camera_.Peek();
    if (!camera) return {0, 0};
    const glm::vec3 position = camera->GetNode()->LocalPosition();
    return {position.x, position.y};
}

glm::vec3 LocWorldCamera::GetWorldPosition() const {
    // Needs a scene camera, as do the three point conversions below; callers check SceneCamera()
    // first if it may be absent.
    return scene_camera_->GetNode()->WorldPosition();
}

float LocWorldCamera::GetSize() const {
    if (engine::Camera* camera = scene_camera_.Peek()) return camera->OrthographicSize();
    // Without a map camera the interface's camera gives the size, then the engine default;
    // GetOrthographicSize falls back to the logical height instead.
    if (Game::Built())
        if (engine::Camera* camera = Game::Interfaces().Camera()) return camera->OrthographicSize();
    return engine::Camera::kDefaultOrthographicSize;
}

float LocWorldCamera::GetOrthographicSize() const {
    if (engine::Camera* camera = scene_camera_.Peek()) return camera->OrthographicSize();
    return camera_.Height;
}

float LocWorldCamera::GetAspect() const {
    return ScreenAspect();
}

void LocWorldCamera::Move(glm::vec3 to, float duration, Action on_complete) {
    if (!enabled_ || !moving_tween_) return;
    // Replaces the callback of any unfinished move, which then never runs.
    move_complete_ = std::move(on_complete);
    moving_tween_->Reset(engine::Callback<void()>(this, &LocWorldCamera::OnMoveComplete));
    moving_tween_->FromTo(engine::Callback<void(glm::vec3)>(this, &LocWorldCamera::SetPositionFromTween),
                          ScenePosition(), to, duration);
}

void LocWorldCamera::OnMoveComplete() {
    // Taken out before the call, so a callback that starts another Move can store its own without
    // it being wiped afterwards.
    Action done = std::move(move_complete_);
    move_complete_ = nullptr;
    if (done) done();
}

void LocWorldCamera::SetPositionFromTween(glm::vec3 position) {
    SetPosition(position);
}

void LocWorldCamera::StopMove() {
    // Cleared first, so a stopped move does not report completion.
    move_complete_ = nullptr;
    if (moving_tween_) moving_tween_->Reset();
}

bool LocWorldCamera::Moving() const {
    return moving_tween_ && moving_tween_->Active();
}

void LocWorldCamera::StartInertia(glm::vec3 speed, float duration) {
    if (!enabled_ || !moving_tween_) return;
    inertia_moving_ = true;
    move_complete_ = nullptr;
    // The glide covers speed / k in total, whatever the duration: size 5 gives k = 500, so a speed
    // of 1000 travels 2 units.
    const float k = GetOrthographicSize() * PixelsPerUnit;
    const glm::vec3 from = ScenePosition();
    moving_tween_->Reset(engine::Callback<void()>(this, &LocWorldCamera::CompleteInertia));
    moving_tween_
        ->FromTo(engine::Callback<void(glm::vec3)>(this, &LocWorldCamera::SetPositionFromTween), from, from + speed / k,
                 duration)
        ->SetEase(EaseType::QuadOut);
}

void LocWorldCamera::CompleteInertia() {
    // LocDrag calls this on a press, and the tween calls it when a glide ends. While the flag is
    // down the shared tween is left alone, so a scripted move goes on.
    if (!inertia_moving_) return;
    inertia_moving_ = false;
    move_complete_ = nullptr;
    if (moving_tween_) moving_tween_->Reset();
}

glm::vec3 LocWorldCamera::GetScreenToWorldPoint(glm::vec3 point) const {
    return scene_camera_->ScreenToWorldPoint(point);
}

glm::vec3 LocWorldCamera::GetWorldToScreenPoint(glm::vec3 point) const {
    return scene_camera_->WorldToScreenPoint(point);
}

glm::vec3 LocWorldCamera::GetWorldToViewportPoint(glm::vec3 point) const {
    return scene_camera_->WorldToViewportPoint(point);
}

glm::ivec2 LocWorldCamera::GetFlashPosition() const {
    const glm::vec2 position = GetPositionMap();
    const float size = GetOrthographicSize();
    const float aspect = GetAspect();
    // At (2, 1) with size 5 and aspect 2, the left edge is -8 and the top 6, giving (-800, -600);
    // the minus sign turns y downwards.
    return {engine::ToInt32((position.x - size * aspect) * PixelsPerUnit),
            -engine::ToInt32((position.y + size) * PixelsPerUnit)};
}

} // namespace peaks
