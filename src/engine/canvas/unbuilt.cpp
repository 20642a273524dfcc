#include "engine/canvas/unbuilt.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/color.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"

namespace engine::unbuilt {

namespace {
glm::vec2 screen_size{1920, 1080};

glm::mat4 View(const Camera& camera) {
    const Node* node = camera.GetNode();
    glm::mat4 eye = glm::translate(glm::mat4(1.0f), node->WorldPosition()) * glm::mat4_cast(node->WorldRotation());
    return glm::inverse(eye);
}

glm::mat4 Projection(const Camera& camera) {
    const glm::vec4& vp = camera.ViewportRect();
    float w = screen_size.x * vp.z;
    float h = screen_size.y * vp.w;
    float aspect = h > 0.0f ? w / h : 1.0f;
    if (camera.Orthographic()) {
        float s = camera.OrthographicSize();
        return glm::ortho(-s * aspect, s * aspect, -s, s, camera.NearClip(), camera.FarClip());
    }
    return glm::perspective(glm::radians(camera.FieldOfView()), aspect, camera.NearClip(), camera.FarClip());
}

glm::vec2 ToNdc(const Camera& camera, glm::vec2 screen) {
    const glm::vec4& vp = camera.ViewportRect();
    glm::vec2 origin{vp.x * screen_size.x, vp.y * screen_size.y};
    glm::vec2 size{vp.z * screen_size.x, vp.w * screen_size.y};
    glm::vec2 n = (screen - origin) / glm::max(size, glm::vec2(1.0f));
    return n * 2.0f - 1.0f;
}
} // namespace

glm::vec2 ScreenSize() {
    return screen_size;
}

void SetScreenSize(glm::vec2 pixels) {
    screen_size = pixels;
}

std::vector<Camera*> Cameras() {
    return {};
}

Camera::Ray ScreenPointToRay(const Camera& camera, glm::vec2 screen) {
    glm::mat4 inverse = glm::inverse(Projection(camera) * View(camera));
    glm::vec2 ndc = ToNdc(camera, screen);
    glm::vec4 near_point = inverse * glm::vec4(ndc, 0.0f, 1.0f);
    glm::vec4 far_point = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(near_point) / near_point.w;
    glm::vec3 b = glm::vec3(far_point) / far_point.w;
    return {a, glm::normalize(b - a)};
}

glm::vec3 WorldToScreenPoint(const Camera& camera, const glm::vec3& at) {
    glm::vec4 view = View(camera) * glm::vec4(at, 1.0f);
    glm::vec4 clip = Projection(camera) * view;
    glm::vec3 ndc = clip.w != 0.0f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
    const glm::vec4& vp = camera.ViewportRect();
    glm::vec2 origin{vp.x * screen_size.x, vp.y * screen_size.y};
    glm::vec2 size{vp.z * screen_size.x, vp.w * screen_size.y};
    return {origin + (glm::vec2(ndc) * 0.5f + 0.5f) * size, view.z};
}

int SortingLayerValue(const std::string&) {
    return 0;
}

uint32_t Pack(const Color& color) {
    auto byte = [](float v) {
        float c = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        return static_cast<uint32_t>(c * 255.0f + 0.5f);
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

DrawState MakeState(const Renderable& renderable, TexturePtr texture) {
    DrawState state;
    state.texture = std::move(texture);
    state.material = renderable.GetMaterial();
    state.properties = renderable.Properties();
    return state;
}

Vertex* AddQuads(DrawList&, const DrawState&, uint32_t quads) {
    static std::vector<Vertex> scratch;
    scratch.resize(static_cast<size_t>(quads) * 4);
    return scratch.data();
}

void SetText(Text*, const std::string&) {}

} // namespace engine::unbuilt
