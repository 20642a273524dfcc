#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace engine {

struct Color;
class Renderable;
class Text;

// UNBUILT: stand-ins for the camera, draw-list, sorting-layer and text bodies, which are not in
// yet. Each line names the call it stands for; once those bodies are in, each becomes that call
// and this file goes away. Until then the quads of canvas images are built but not kept, and no
// camera takes part in picking.
namespace unbuilt {

glm::vec2 ScreenSize();                                                   // Camera::ScreenSize()
void SetScreenSize(glm::vec2 pixels);                                     // Camera::SetScreenSize()
std::vector<Camera*> Cameras();                                           // Camera::All()
Camera::Ray ScreenPointToRay(const Camera& camera, glm::vec2 screen);     // camera.ScreenPointToRay()
glm::vec3 WorldToScreenPoint(const Camera& camera, const glm::vec3& at);  // camera.WorldToScreenPoint()
int SortingLayerValue(const std::string& name);                           // SortingLayers::ValueOf()
uint32_t Pack(const Color& color);                                        // color.Pack()
DrawState MakeState(const Renderable& renderable, TexturePtr texture);    // renderable.MakeState()
Vertex* AddQuads(DrawList& list, const DrawState& state, uint32_t quads); // list.AddQuads()
void SetText(Text* text, const std::string& value);                       // text->SetText()

} // namespace unbuilt
} // namespace engine
