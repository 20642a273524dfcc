#include "world.h"

#include "engine/system/unbuilt.h"

namespace drive {

std::optional<engine::ScreenRect> GameWorld::ScreenRectOf(const engine::Node&) {
    // UNBUILT: RectTransform::WorldCorners, SpriteRenderer::WorldCorners and the text's bounds,
    // through the camera that draws the node (Camera::WorldToScreenPoint).
    return std::nullopt;
}

std::string GameWorld::TextOf(const engine::Node&) {
    // UNBUILT: Text::GetText and WorldText::GetText of the node's components.
    return {};
}

bool GameWorld::InputLocked() {
    // UNBUILT: the game's input locks (a step-2 manager).
    return false;
}

void GameWorld::AdvanceClock(double seconds) {
    engine::unbuilt::AdvanceClock(seconds);
}

void GameWorld::SetNetwork(bool reachable) {
    engine::unbuilt::SetNetworkReachable(reachable);
}

} // namespace drive
