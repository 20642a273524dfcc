#pragma once

#include "core/screen/safe_area.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Node;
} // namespace engine

namespace peaks {

// Holds what every screen of the interface is built under: the canvas and its camera, the
// loot container that flying rewards cross, and the panels root under which each panel list,
// popup and black screen is made. The entry component hands it the scene's "Canvas", "Camera"
// and "Panels" objects once at start-up, before anything opens. Picking needs no raycaster
// objects here: the engine's event system picks the canvas first, then the world.
class InterfacesManager {
public:
    static constexpr const char* kLootContainerName = "LootContainer";

    void Init(engine::Canvas* canvas, engine::Camera* camera, engine::Node* panels_transform);

    engine::Canvas* Canvas() const { return canvas_.Peek(); }
    engine::Camera* Camera() const { return camera_.Peek(); }
    engine::Node* LootContainer() const { return loot_container_.Peek(); }
    engine::Node* Panels() const { return panels_.Peek(); }
    // The node of the canvas, where spinners wait between uses.
    engine::Node* CanvasNode() const;

    // The screen clear of notches and bars; the registry updates it first thing every frame.
    peaks::SafeArea SafeArea;

private:
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Node> loot_container_;
    engine::Ref<engine::Node> panels_;
};

// Gives one image its own copy of its material with the highlight and grayscale values set on
// the template, for pictures that must look lit or faded without being buttons.
class SpriteGrayscaleSetter : public engine::Component {
public:
    float HighlightPower = 0.0f;
    float GrayscalePower = 0.0f;

    void SetParams();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> image_;
};

} // namespace peaks
