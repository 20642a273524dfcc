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
class Node;
class Renderable;
class Text;

// UNBUILT: stand-ins for the camera, draw-list, sorting-layer and text bodies, which are not in
// yet. Each line names the call it stands for; once those bodies are in, each becomes that call
// and this file goes away. Until then the quads of canvas images are built but not kept, and no
// camera takes part in picking.
namespace unbuilt {

// What canvases and picking read of a camera, read in this one place: until the camera's body
// is in, its type has no run-time type information, which the sanitizers' checks of member
// calls need.
struct CameraFacts {
    const Node* node = nullptr;
    bool orthographic = true;
    float orthographic_size = 5.4f;
    float field_of_view = 60.0f;
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    float depth = 0.0f;
    glm::vec4 viewport{0, 0, 1, 1};
    uint32_t culling_mask = 0xFFFFFFFFu;
};
CameraFacts Facts(const Camera& camera); // the camera's own getters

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
