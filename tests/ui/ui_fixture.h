#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/unbuilt.h"

namespace test {

// A scene with the interface's canvas and panels root, and the few templates the framework
// instantiates, built in code: each test starts from a fresh world of stand-ins and an idle
// tween library.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameTime::Reset();
        Step(0);
        peaks::ui_unbuilt::ResetWorld();
        scene_ = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene_.get());
        canvas_node_ = scene_->Root()->CreateChild("Canvas");
        canvas_node_->AddComponent<engine::RectTransform>();
        canvas_ = canvas_node_->AddComponent<engine::Canvas>();
        canvas_node_->CreateChild("LootContainer")->AddComponent<engine::RectTransform>();
        panels_ = canvas_node_->CreateChild("Panels");
        Stretch(panels_->AddComponent<engine::RectTransform>());
        peaks::ui_unbuilt::Interfaces().Init(canvas_, nullptr, panels_);
        auto& templates = peaks::ui_unbuilt::World().templates;
        templates["BlackScreen"] = [](engine::Node* parent) {
            engine::Node* node = parent->CreateChild("BlackScreen");
            Stretch(node->AddComponent<engine::RectTransform>());
            node->AddComponent<engine::Image>();
            node->AddComponent<peaks::InteractiveObject>();
            return node;
        };
        templates["Image"] = [](engine::Node* parent) {
            engine::Node* node = parent->CreateChild("Image");
            node->AddComponent<engine::RectTransform>();
            node->AddComponent<engine::Image>();
            return node;
        };
        templates["Panels"] = [](engine::Node* parent) {
            engine::Node* node = parent->CreateChild("Panels");
            Stretch(node->AddComponent<engine::RectTransform>());
            return node;
        };
    }

    void TearDown() override {
        Step(0);
        peaks::ui_unbuilt::ResetWorld();
        engine::Scene::SetCurrent(nullptr);
        scene_.reset();
        Step(0);
        engine::Graveyard::Flush();
    }

    static void Stretch(engine::RectTransform* rect) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }

    // One frame of `ms` milliseconds for the tweens.
    static void Step(int ms) {
        engine::FrameTime::Advance(static_cast<float>(ms) / 1000.0f);
        peaks::KivTween::Update();
    }
    // Frames of 20 ms for about `seconds`.
    static void Run(float seconds) {
        for (int i = 0; i < engine::ToInt32(seconds * 50.0f); ++i) Step(20);
    }

    static engine::PointerEvent Pointer(int id = 0) {
        engine::PointerEvent event;
        event.pointer_id = id;
        return event;
    }
    // A full tap on an element: enter, press, release.
    static void Tap(peaks::InteractiveObject* object) {
        object->OnPointerEnter(Pointer());
        object->OnPointerDown(Pointer());
        object->OnPointerUp(Pointer());
    }

    static int Locks() { return peaks::ui_unbuilt::World().mouse_locks; }
    static peaks::PopupsManager& Popups() { return peaks::ui_unbuilt::Popups(); }

    std::unique_ptr<engine::Scene> scene_;
    engine::Node* canvas_node_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    engine::Node* panels_ = nullptr;
};

} // namespace test
