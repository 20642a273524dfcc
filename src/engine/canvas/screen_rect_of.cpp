#include "engine/canvas/screen_rect_of.h"

#include <glm/common.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// The camera that draws a node: its canvas's camera, or the first running camera that sees
// its layer. A screen-space canvas without a camera has none: it maps straight to the screen.
const Camera* CameraOf(const Node& node, const Canvas* canvas) {
    if (canvas && (canvas->WorldCamera() || canvas->RenderMode() == Canvas::Mode::ScreenSpaceCamera)) {
        return canvas->WorldCamera();
    }
    for (Camera* camera : Camera::All()) {
        if (camera->Sees(node.Layer())) return camera;
    }
    return nullptr;
}

template <class ToScreen>
ScreenRect Bounds(const glm::vec3 corners[4], ToScreen&& to_screen) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 4; ++i) {
        glm::vec2 screen = to_screen(corners[i]);
        lo = glm::min(lo, screen);
        hi = glm::max(hi, screen);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace

std::optional<ScreenRect> ScreenRectOf(const Node& node) {
    glm::vec3 corners[4];
    Canvas* canvas = nullptr;
    if (auto* rect = node.GetComponent<RectTransform>()) {
        // Laid out as the next frame will draw it: asked before the canvas's first update, or
        // after code moved rectangles.
        canvas = Canvas::RootOf(node);
        if (canvas) canvas->Layout();
        rect->WorldCorners(corners);
    } else if (auto* sprite = node.GetComponent<SpriteRenderer>(); sprite && sprite->GetSprite()) {
        sprite->WorldCorners(corners);
    } else {
        return std::nullopt;
    }
    if (const Camera* camera = CameraOf(node, canvas)) {
        return Bounds(corners, [camera](const glm::vec3& at) { return glm::vec2(camera->WorldToScreenPoint(at)); });
    }
    if (!canvas || !canvas->GetNode()) return std::nullopt;
    const Node& plane = *canvas->GetNode();
    return Bounds(corners, [canvas, &plane](const glm::vec3& at) {
        return canvas->CanvasToScreen(glm::vec2(plane.InverseTransformPoint(at)));
    });
}

} // namespace engine
