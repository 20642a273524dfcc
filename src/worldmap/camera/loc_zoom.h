#pragma once

#include <glm/vec2.hpp>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "worldmap/location/world_settings.h"

namespace peaks {

class KivTween;
class LocRect;
class LocWorldCamera;

// Zooms the map camera: two-finger pinches (the desktop wheel pinches too) around the pinch
// point, within the world's zoom limits and never wider than the bounds, and tweened size
// changes for scripted scenes.
class LocZoom : public engine::Object {
public:
    // The camera size of zoom factor 1 for scripted zooms.
    static constexpr float BasicCameraSize = 3.25f;

    LocZoom();
    ~LocZoom() override;

    void Init(LocWorldCamera* camera, const WorldZoomSettings& settings);
    void Start();
    void Stop();
    void SetMouseLockByActs(bool value) { mouse_lock_by_acts_ = value; }
    void ResetLocks() { mouse_lock_by_acts_ = false; }
    bool Enabled() const { return enabled_; }
    bool MouseLockByActs() const { return mouse_lock_by_acts_; }
    float DefaultCameraSize() const { return settings_.DefaultCameraSize; }
    const WorldZoomSettings& LocationZoomSettings() const { return settings_; }

    void SetZoom(float zoom_value, float time);
    void SetZoom(float zoom_value);
    void SetBaseZoom(float time);
    void SetBaseZoom();
    void SetBaseZoomHard();
    float GetCameraSizeBase(float zoom_value) const;
    float GetCameraSize(float zoom_value) const;
    void SetCameraSize(float size);
    void SetCameraSizeHard(float size);

    // One pinch step: the midpoint in screen pixels and the pinch reader's step.
    void UpdateZoom(glm::vec2 position, float zoom_delta);

    engine::Event<> OnZoomChangeListeners;
    engine::Event<> OnCameraSizeChangeListeners;

private:
    float SizeForBase(float base, float zoom_value) const;
    bool IsReadyToZoom(const LocRect& future) const;
    float SetMaxSize(const LocRect& future) const;
    void TweenSize(float to, float time, bool forget_when_done);
    void OnSizeTween(float size);
    void OnSetBaseZoom();
    void ResetTween();

    LocWorldCamera* camera_ = nullptr;
    WorldZoomSettings settings_;
    bool enabled_ = false;
    bool mouse_lock_by_acts_ = false;
    KivTween* tween_ = nullptr;
};

} // namespace peaks
