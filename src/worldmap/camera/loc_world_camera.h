#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "worldmap/camera/loc_camera.h"

namespace engine {
class Camera;
} // namespace engine

namespace peaks {

class KivTween;

// The camera a map is looked at through. It joins the logical camera, which the render reads,
// with the engine's orthographic camera inside the shown map, keeps every position inside the
// bounds, glides for scripted moves and after a flick, and converts between screen and world.
// While the map is not shown it is disabled and only the logical camera moves; showing the map
// hands it the new engine camera, which takes over the remembered position and size. Every move
// or resize is announced through OnChangeListeners.
class LocWorldCamera : public engine::Object {
public:
    using Action = engine::Callback<void()>;

    // Where a newly bounded camera starts, clamped like any other position.
    static constexpr glm::vec2 StartPosition{-6.0f, 3.25f};

    LocWorldCamera();
    ~LocWorldCamera() override;

    void InitCamera(float height, float width);
    void InitBounds(const LocRect& bounds, bool is_active);
    void SetSceneCamera(engine::Camera* camera);
    void Enable() { enabled_ = true; }
    void Disable() { enabled_ = false; }
    bool Enabled() const { return enabled_; }
    engine::Camera* SceneCamera() const;

    void SetZ(float z) { camera_z_ = z; }
    float CameraZ() const { return camera_z_; }

    // Clamped into the bounds; z is ignored in favour of CameraZ.
    void SetPosition(glm::vec3 position);
    // Not clamped; the next clamped move pulls the view back inside.
    void SetPositionForce(glm::vec3 position);
    void SetLocCameraPosition(float x, float y);
    void SetSize(float height, float width);
    void SetOrthographicSize(float size);
    // Follows the screen's shape: the half-width becomes the half-height times the screen's
    // ratio, and along each axis on which the view fits its bounds the camera comes back inside
    // them (a widened window at the world's edge would show past it); a view that stood at a
    // side edge stays at it, narrowed or widened. Along an axis on which the view is larger than
    // its bounds it keeps its centre. Returns whether the shape changed.
    bool FitScreen();

    glm::vec3 GetPosition() const;
    glm::vec2 GetPositionMap() const;
    glm::vec3 GetWorldPosition() const;
    float GetSize() const;
    float GetOrthographicSize() const;
    float GetAspect() const;

    // A linear glide, clamped frame by frame. Ignored, callback included, while disabled.
    void Move(glm::vec3 to, float duration, Action on_complete);
    void StopMove();
    // The glide after a flick: speed in scaled pixels a second.
    void StartInertia(glm::vec3 speed, float duration);
    void CompleteInertia();
    bool InertiaMoving() const { return inertia_moving_; }
    bool Moving() const;

    glm::vec3 GetScreenToWorldPoint(glm::vec3 point) const;
    glm::vec3 GetWorldToScreenPoint(glm::vec3 point) const;
    glm::vec3 GetWorldToViewportPoint(glm::vec3 point) const;

    bool IntersectsViewport(const LocRect& rect) const { return camera_.IntersectsViewport(rect); }
    bool ViewportContains(const LocRect& rect) const { return camera_.ViewportContains(rect); }
    bool IntersectsVisible(const LocRect& rect) const { return camera_.IntersectsVisible(rect); }
    bool IntersectsPreload(const LocRect& rect) const { return camera_.IntersectsPreload(rect); }
    LocRect CreatePlusSizeRect(float plus_size) const { return camera_.CreatePlusSizeRect(plus_size); }
    LocRect GetFutureRect(float x, float y, float size) const { return camera_.GetFutureRect(x, y, size); }
    LocRect GetPreloadSizeRect(glm::vec2 position) const { return camera_.GetPreloadSizeRect(position); }

    void SetBounds(const LocRect& rect) { bounds_.SetBounds(rect); }
    const LocRect& GetBounds() const { return bounds_.Rect(); }
    const LocRect& GetVisibleArea() const { return camera_.VisibleArea; }
    // The view's top-left corner in pixels, y pointing down.
    glm::ivec2 GetFlashPosition() const;

    const LocCamera& Camera() const { return camera_; }
    const LocCameraBounds& Bounds() const { return bounds_; }

    engine::Event<> OnChangeListeners;

private:
    void SetPositionFromTween(glm::vec3 position);
    void OnMoveComplete();
    glm::vec3 ScenePosition() const;

    LocCamera camera_;
    LocCameraBounds bounds_;
    engine::Ref<engine::Camera> scene_camera_;
    float camera_z_ = 0;
    bool enabled_ = false;
    bool inertia_moving_ = false;
    KivTween* moving_tween_ = nullptr;
    Action move_complete_;
};

} // namespace peaks
