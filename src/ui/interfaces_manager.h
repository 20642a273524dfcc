#pragma once

#include "core/screen/safe_area.h"
#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

// UNBUILT: the interface root, bound to the scene's canvas, camera and panels.
class InterfacesManager : public engine::Object {
public:
    void Init(engine::Node* canvas, engine::Node* camera, engine::Node* panels) {
        canvas_ = canvas;
        camera_ = camera;
        panels_ = panels;
    }
    peaks::SafeArea SafeArea;
    engine::Node* Canvas() const { return canvas_; }
    engine::Node* Camera() const { return camera_; }
    engine::Node* Panels() const { return panels_; }

private:
    engine::Node* canvas_ = nullptr;
    engine::Node* camera_ = nullptr;
    engine::Node* panels_ = nullptr;
};

} // namespace peaks
