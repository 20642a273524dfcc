#pragma once

#include <glm/vec2.hpp>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

class LocWorldCamera;

// Turns presses and releases on the map into world points for the views and behaviours that
// react to taps. Presses are filtered (a scripted scene, an open popup, a quest effect); releases
// always pass, so whatever saw a press also sees its end.
class LocTouch : public engine::Object {
public:
    LocTouch();
    ~LocTouch() override;

    void Init(LocWorldCamera* camera) { camera_ = camera; }
    void Start();
    void Stop();
    void SetLockByActs(bool value) { lock_by_acts_ = value; }
    void ResetLocks() { lock_by_acts_ = false; }
    bool CanTouch() const;
    bool Started() const { return started_; }
    bool LockByActs() const { return lock_by_acts_; }

    engine::Event<glm::vec2> OnPointerDownListeners;
    engine::Event<glm::vec2> OnPointerUpListeners;

    void OnMouseDown(glm::vec2 position);
    void OnMouseUp(glm::vec2 position);

private:
    glm::vec2 ToWorld(glm::vec2 position) const;

    LocWorldCamera* camera_ = nullptr;
    bool started_ = false;
    bool lock_by_acts_ = false;
};

} // namespace peaks
