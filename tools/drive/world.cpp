#include "world.h"

#include <algorithm>

#include "core/entry/main.h"
#include "engine/system/unbuilt.h"

// UNBUILT: rectangles and texts come from the canvas, sprites, cameras and texts, which are
// being built beside this. Define PEAKS_DRIVE_WIRED once they link.
#ifdef PEAKS_DRIVE_WIRED
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#endif

namespace drive {

#ifdef PEAKS_DRIVE_WIRED
namespace {

// The camera that draws a node: its canvas's camera, or the first running camera that sees
// its layer.
const engine::Camera* CameraOf(const engine::Node& node) {
    if (auto* canvas = node.GetComponentInParent<engine::Canvas>()) {
        if (canvas->RenderMode() == engine::Canvas::Mode::ScreenSpaceCamera) return canvas->WorldCamera();
    }
    for (engine::Camera* camera : engine::Camera::All()) {
        if (camera->Sees(node.Layer())) return camera;
    }
    return nullptr;
}

engine::ScreenRect Bounds(const engine::Camera& camera, const glm::vec3 corners[4]) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 4; ++i) {
        glm::vec3 screen = camera.WorldToScreenPoint(corners[i]);
        lo = glm::min(lo, glm::vec2(screen));
        hi = glm::max(hi, glm::vec2(screen));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace
#endif

std::optional<engine::ScreenRect> GameWorld::ScreenRectOf(const engine::Node& node) {
#ifdef PEAKS_DRIVE_WIRED
    const engine::Camera* camera = CameraOf(node);
    if (!camera) return std::nullopt;
    glm::vec3 corners[4];
    if (auto* rect = node.GetComponent<engine::RectTransform>()) {
        rect->WorldCorners(corners);
        return Bounds(*camera, corners);
    }
    if (auto* sprite = node.GetComponent<engine::SpriteRenderer>(); sprite && sprite->GetSprite()) {
        sprite->WorldCorners(corners);
        return Bounds(*camera, corners);
    }
#else
    (void)node;
#endif
    return std::nullopt;
}

std::string GameWorld::TextOf(const engine::Node& node) {
#ifdef PEAKS_DRIVE_WIRED
    if (auto* text = node.GetComponent<engine::Text>()) return text->GetText();
    if (auto* text = node.GetComponent<engine::WorldText>()) return text->GetText();
#else
    (void)node;
#endif
    return {};
}

std::string GameWorld::SavedGame() {
    return peaks::SavedGameLine();
}

bool GameWorld::InputLocked() {
    // UNBUILT: the game's input locks come with the game's managers.
    return false;
}

void GameWorld::AdvanceClock(double seconds) {
    engine::unbuilt::AdvanceClock(seconds);
}

void GameWorld::SetNetwork(bool reachable) {
    engine::unbuilt::SetNetworkReachable(reachable);
}

} // namespace drive
