/*
 * Converts map positions to screen positions and picks title font materials by level difficulty.
 * The three choosers share ByHard and differ only in the ids they pass.
 */
#include "ui/unbuilt.h"

#include <stdexcept>

#include "core/game.h"
#include "engine/render/camera.h"
#include "ui/interfaces_manager.h"

namespace peaks::ui_unbuilt {

glm::vec2 MapWorldToScreen(glm::vec2 world) {
    // Until the map's camera is in, the interface camera stands for it.
    if (auto* camera = Game::Interfaces().Camera()) return glm::vec2(camera->WorldToScreenPoint({world.x, world.y, 0}));
    // Without a camera the world position is returned unchanged.
    return world;
}

namespace {
std::string ByHard(LevelHard hard, const char* normal, const char* red, const char* purple) {
    switch (hard) {
        case LevelHard::Normal: return normal;
        case LevelHard::Red: return red;
        case LevelHard::Purple: return purple;
    }
    // Reached only by a value outside the three cases, such as a bad cast from an int; the message
    // gives its number.
    throw std::invalid_argument("Unknown LevelHard " + std::to_string(static_cast<int>(hard)));
}
} // namespace

std::string ChoosePopupTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn PopupTitle", "KivFontEn RedStroke", "KivFontEn PurpleStroke");
}
// The subtitle looks the same at all three difficulties.
std::string ChoosePopupSubTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn BrownAlpha", "KivFontEn BrownAlpha", "KivFontEn BrownAlpha");
}
std::string ChoosePopupDescTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn TextBrown", "KivFontEn Red", "KivFontEn Purple");
}

} // namespace peaks::ui_unbuilt
