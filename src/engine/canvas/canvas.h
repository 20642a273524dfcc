#pragma once

#include <glm/vec2.hpp>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// The root of a tree of interface elements. Screen-space canvases cover the screen and are
// drawn by their camera at plane distance; world-space ones stand in the scene like sprites.
// The scaler fits a reference resolution by expanding: the whole reference area stays visible
// and the longer side of the screen gets more room. Nested canvases override sorting.
class Canvas : public Component {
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

    // Fits the canvas to the screen and lays out every rectangle below it.
    void Layout();

protected:
    void Update(float dt) override;

private:
    Mode mode_ = Mode::ScreenSpaceCamera;
    Ref<Camera> camera_;
    float plane_distance_ = 1.0f;
    glm::vec2 reference_{1920, 1080};
    float scale_factor_ = 1.0f;
    bool override_sorting_ = false;
};

} // namespace engine
