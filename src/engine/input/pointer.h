#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/object.h"

namespace engine {

class Camera;
class Node;

struct PointerEvent {
    // The mouse's left button is touch 0; its right and middle buttons, which are no touches,
    // come as pointers -2 and -3.
    int pointer_id = 0;
    int button = 0;           // 0 left, 1 right, 2 middle
    glm::vec2 position{0, 0}; // screen pixels from the lower left
    glm::vec2 delta{0, 0};    // since the previous event of this pointer
    glm::vec2 press_position{0, 0};
    glm::vec3 world_position{0, 0, 0}; // where the ray met the hit object
    Camera* camera = nullptr;          // the camera through which the target was hit
    Node* target = nullptr;
    bool dragging = false;
};

// Implemented by components that react to pointers. The event system finds the topmost hit
// object (interface first, then the world through each camera in drawing order) and calls the
// first handler on it or its ancestors. Drag events go to the handler that took the press,
// unless it forwards them (a button inside a scroll view passes drags to the view).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Whether this handler wants drags at all; one that does not lets them pass to its ancestors.
    virtual bool HandlesDrag() const { return false; }
};

} // namespace engine
