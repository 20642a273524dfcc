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

glm::mat4 View(const CameraFacts& camera) {
    const Node* node = camera.node;
    if (!node) return glm::mat4(1.0f);
    glm::mat4 eye = glm::translate(glm::mat4(1.0f), node->WorldPosition()) * glm::mat4_cast(node->WorldRotation());
    return glm::inverse(eye);
}

glm::mat4 Projection(const CameraFacts& camera) {
    const glm::vec4& vp = camera.viewport;
    float w = screen_size.x * vp.z;
    float h = screen_size.y * vp.w;
    float aspect = h > 0.0f ? w / h : 1.0f;
    if (camera.orthographic) {
        float s = camera.orthographic_size;
        return glm::ortho(-s * aspect, s * aspect, -s, s, camera.near_clip, camera.far_clip);
    }
    return glm::perspective(glm::radians(camera.field_of_view), aspect, camera.near_clip, camera.far_clip);
}

glm::vec2 ToNdc(const CameraFacts& camera, glm::vec2 screen) {
    const glm::vec4& vp = camera.viewport;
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

CameraFacts Facts(const Camera&) {
    // Becomes: node = camera.GetNode(), orthographic = camera.Orthographic(), and so on for
    // OrthographicSize, FieldOfView, NearClip, FarClip, Depth, ViewportRect and CullingMask.
    // No camera can be made before its body is in, so nothing reaches this yet.
    return {};
}

Camera::Ray ScreenPointToRay(const Camera& eye, glm::vec2 screen) {
    CameraFacts camera = Facts(eye);
    glm::mat4 inverse = glm::inverse(Projection(camera) * View(camera));
    glm::vec2 ndc = ToNdc(camera, screen);
    glm::vec4 near_point = inverse * glm::vec4(ndc, 0.0f, 1.0f);
    glm::vec4 far_point = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(near_point) / near_point.w;
    glm::vec3 b = glm::vec3(far_point) / far_point.w;
    return {a, glm::normalize(b - a)};
}

glm::vec3 WorldToScreenPoint(const Camera& eye, const glm::vec3& at) {
    CameraFacts camera = Facts(eye);
    glm::vec4 view = View(camera) * glm::vec4(at, 1.0f);
    glm::vec4 clip = Projection(camera) * view;
    glm::vec3 ndc = clip.w != 0.0f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
    const glm::vec4& vp = camera.viewport;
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
