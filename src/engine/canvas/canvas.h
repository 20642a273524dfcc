#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/base/object.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

struct SortKey;

// The root of a tree of interface elements. Screen-space canvases cover the screen and are
// drawn by their camera at plane distance; world-space ones stand in the scene like sprites.
// The scaler fits a reference resolution by expanding: the whole reference area stays visible
// and the longer side of the screen gets more room. Nested canvases override sorting.
class Canvas final : public Component {
public:
    enum class Mode : uint8_t { ScreenSpaceCamera, WorldSpace };

    Mode RenderMode() const { return mode_; }
    void SetRenderMode(Mode mode) { mode_ = mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return plane_distance_; }
    void SetPlaneDistance(float distance) { plane_distance_ = distance; }
    const glm::vec2& ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(glm::vec2 reference) { reference_ = reference; }
    // A reference drawn for one orientation is turned for a screen of the other, so that a
    // portrait screen fits a portrait area rather than shrinking the landscape one to its width.
    bool TurnsWithScreen() const { return turns_with_screen_; }
    void SetTurnsWithScreen(bool value) { turns_with_screen_ = value; }
    // Canvas units per screen pixel follow from the scaler; this is the factor applied.
    float ScaleFactor() const { return scale_factor_; }
    // The canvas rectangle's size in canvas units.
    glm::vec2 Size() const;
    // Canvas-local point from a screen point (pixels from the lower left), and back.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 local) const;

    // Sorting of a nested canvas that overrides its parent's.
    bool OverrideSorting() const { return override_sorting_; }
    void SetOverrideSorting(bool value) { override_sorting_ = value; }
    // Where the canvas's graphics stand in their camera's drawing order; within the canvas they
    // follow tree order. A nested canvas uses its parent's unless it overrides sorting.
    const std::string& SortingLayer() const { return sorting_layer_; }
    void SetSortingLayer(std::string layer) { sorting_layer_ = std::move(layer); }
    int SortingOrder() const { return sorting_order_; }
    void SetSortingOrder(int order) { sorting_order_ = order; }

    // Fits the canvas to the screen and lays out every rectangle below it. A nested canvas is
    // laid out by its root.
    void Layout();

    // The outermost running canvas above a node (its own included), or null.
    static Canvas* RootOf(const Node& node);
    // The nearest canvas above a node that decides its drawing order.
    static Canvas* SortingCanvasOf(const Node& node);
    bool IsRoot() const;
    // The sort key that graphics of this canvas draw with.
    SortKey GraphicSortKey() const;
    // The pointer's ray through this canvas: from its camera, or straight through the canvas
    // plane for a screen-space canvas without one. A world-space canvas needs a camera.
    bool PointerRay(glm::vec2 screen, Camera::Ray* ray) const;
    // The point of a node's own plane under a screen point, in the node's local units; false
    // when the ray runs along the plane.
    bool ScreenToNodeLocal(const Node& node, glm::vec2 screen, glm::vec2* local) const;

protected:
    void Update(float dt) override;

private:
    // Puts the canvas plane in front of its camera and sizes it by the scaler.
    void FitToScreen();

    Mode mode_ = Mode::ScreenSpaceCamera;
    Ref<Camera> camera_;
    float plane_distance_ = 1.0f;
    glm::vec2 reference_{1920, 1080};
    float scale_factor_ = 1.0f;
    bool turns_with_screen_ = false;
    bool override_sorting_ = false;
    std::string sorting_layer_ = "Default";
    int sorting_order_ = 0;
    glm::vec2 size_{1920, 1080};
};

} // namespace engine
