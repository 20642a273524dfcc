#pragma once

#include <glm/vec2.hpp>

#include <string>

// UNBUILT: the interface's calls into the world map and the levels' hardness, which are later
// work. Each line names the real call it stands for; once that body is in, the line becomes the
// call and this file goes.
namespace peaks::ui_unbuilt {

glm::vec2 MapWorldToScreen(glm::vec2 world); // Game::Locations().Map.World.Camera.GetWorldToScreenPoint

// LevelHard and LevelHardColorizer of the levels manager.
enum class LevelHard { Normal = 0, Red = 1, Purple = 2 };
std::string ChoosePopupTitleMaterial(LevelHard hard);
std::string ChoosePopupSubTitleMaterial(LevelHard hard);
std::string ChoosePopupDescTitleMaterial(LevelHard hard);

} // namespace peaks::ui_unbuilt
