#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

class LocWorldCamera;

// One checkpoint of a drag: when, where the finger was and where the camera was.
struct LocDragState {
    float Time = 0;
    glm::vec2 MousePosition{0};
    glm::vec3 CameraPosition{0};
};

// Moves the map camera with one finger, keeping the map point under the finger there, and lets
// the camera glide on after a flick. Listens to the pointer only while the map allows dragging
// and no scripted scene forbids it.
class LocDrag : public engine::Object {
public:
    static constexpr float InertialDuration = 0.5f;
    static constexpr float InertialSpeed = 0.25f;
    static constexpr float InertialCheckingInterval = 0.01f;

    LocDrag();
    ~LocDrag() override;

    void Init(LocWorldCamera* camera);
    // Measures flicks for the screen's present size.
    void FitScreen();
    void Start();
    void Stop();
    void SetLockByActs(bool value);
    void ResetLocks() { lock_by_acts_ = false; }
    bool CanUseDrag() const { return enabled_ && !lock_by_acts_; }
    void StopDrag() { dragging_ = false; }
    void StopMovingInertial();

    bool Started() const { return started_; }
    bool Enabled() const { return enabled_; }
    bool LockByActs() const { return lock_by_acts_; }
    bool Dragging() const { return dragging_; }

    engine::Event<> OnDragListeners;

    // The pointer's events; public so that tests can feed them.
    void OnMouseDown(glm::vec2 position);
    void OnMouseMove(glm::vec2 position);
    void OnMouseUp(glm::vec2 position);
    void OnBackKey();

private:
    void UpdateSubscription();
    void StartDrag(glm::vec2 position);
    void EndWithoutGlide();

    LocWorldCamera* camera_ = nullptr;
    bool started_ = false;
    bool enabled_ = false;
    bool lock_by_acts_ = false;
    bool dragging_ = false;
    float dragging_dy_ = 0;
    float inertial_x_ratio_ = 0;
    float inertial_y_ratio_ = 0;
    LocDragState started_state_;
    LocDragState last_state_;
};

} // namespace peaks
