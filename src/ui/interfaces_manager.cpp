#include "ui/interfaces_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "ui/ui_materials.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

void InterfacesManager::Init(engine::Canvas* canvas, engine::Camera* camera, engine::Node* panels_transform) {
    canvas_ = canvas;
    if (canvas) {
        canvas->SetRenderMode(engine::Canvas::Mode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetSortingLayer(SortingLayerName::Interfaces);
        // The scaler always expands: the whole reference area stays on screen. On a portrait
        // screen the area turns, so the popups and panels keep their size on the narrow side.
        canvas->SetTurnsWithScreen(true);
        loot_container_ = canvas->GetNode()->Find(kLootContainerName);
    }
    camera_ = camera;
    if (camera) camera->SetClearMode(engine::Camera::Clear::Color);
    panels_ = panels_transform;
    // The kit's icons in every text, not only in the popups that bind them to theirs.
    ui_res::InstallFontIcons();
}

engine::Node* InterfacesManager::CanvasNode() const {
    auto* canvas = canvas_.Peek();
    return canvas ? canvas->GetNode() : nullptr;
}

void SpriteGrayscaleSetter::Awake() {
    image_ = GetNode()->GetComponent<engine::Image>();
    if (!image_) return;
    image_->SetMaterial(CopyMaterial(image_->GetMaterial()));
    SetParams();
}

void SpriteGrayscaleSetter::SetParams() {
    if (auto* image = image_.Peek()) SetGrayscaleValues(*image, HighlightPower, GrayscalePower);
}

} // namespace peaks
