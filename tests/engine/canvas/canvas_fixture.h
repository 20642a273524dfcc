#pragma once

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace canvas_test {

// A graphic that draws nothing: what picking and layout see of an image.
struct Box : engine::Graphic {
    void Collect(engine::DrawList&, const engine::Camera&) override {}
};

// Records the pointer events it receives, as "name:event".
struct Probe : engine::Component, engine::PointerHandler {
    std::vector<std::string>* log = nullptr;
    bool drags = false;
    void Say(const char* what) {
        if (log) log->push_back(GetNode()->Name() + ":" + what);
    }
    void OnPointerEnter(const engine::PointerEvent&) override { Say("enter"); }
    void OnPointerExit(const engine::PointerEvent&) override { Say("exit"); }
    void OnPointerDown(const engine::PointerEvent&) override { Say("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { Say("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { Say("click"); }
    void OnBeginDrag(const engine::PointerEvent&) override { Say("begin"); }
    void OnDrag(const engine::PointerEvent&) override { Say("drag"); }
    void OnEndDrag(const engine::PointerEvent&) override { Say("end"); }
    bool HandlesDrag() const override { return drags; }
};

// A scene with one screen-space canvas over a screen of the given size.
struct CanvasScene {
    engine::Scene scene;
    engine::Node* canvas_node;
    engine::Canvas* canvas;

    explicit CanvasScene(glm::vec2 screen = {1920, 1080}) {
        engine::Camera::SetScreenSize(screen);
        canvas_node = scene.Root()->CreateChild("Canvas");
        canvas_node->AddComponent<engine::RectTransform>();
        canvas = canvas_node->AddComponent<engine::Canvas>();
        canvas->Layout();
    }
    ~CanvasScene() { engine::Camera::SetScreenSize({1920, 1080}); }

    // A rectangle under a parent (the canvas by default), centred on it.
    engine::Node* Rect(const std::string& name, glm::vec2 size, glm::vec2 position = {0, 0},
                       engine::Node* parent = nullptr) {
        engine::Node* node = (parent ? parent : canvas_node)->CreateChild(name);
        auto* rect = node->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return node;
    }
    // A rectangle with a graphic that catches the pointer.
    engine::Node* Panel(const std::string& name, glm::vec2 size, glm::vec2 position = {0, 0},
                        engine::Node* parent = nullptr) {
        engine::Node* node = Rect(name, size, position, parent);
        node->AddComponent<Box>();
        return node;
    }
    // A panel that records its pointer events.
    Probe* Button(const std::string& name, std::vector<std::string>& log, glm::vec2 size, glm::vec2 position = {0, 0},
                  engine::Node* parent = nullptr) {
        auto* probe = Panel(name, size, position, parent)->AddComponent<Probe>();
        probe->log = &log;
        return probe;
    }
    void Layout() { canvas->Layout(); }
};

} // namespace canvas_test
