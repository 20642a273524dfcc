// UNBUILT: the bodies of the drawing and canvas classes that labels use come with the renderer
// and the canvas. Until they land, these minimal ones let the label tests link. Each group is
// weak, so the real bodies win wherever they are linked, and vanishes once its source exists.
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

namespace engine {

#if !__has_include("engine/render/texture.cpp")
__attribute__((weak)) Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}
__attribute__((weak)) Texture::~Texture() = default;
__attribute__((weak)) std::vector<uint8_t>& Texture::MutablePixels() {
    ++version_;
    return pixels_;
}
#endif

#if !__has_include("engine/render/color.cpp")
__attribute__((weak)) uint32_t Color::Pack() const {
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}
#endif

#if !__has_include("engine/render/material.cpp")
__attribute__((weak)) void MaterialProperties::Set(std::string_view name, const glm::vec4& value) {
    for (auto& [key, v] : values_) {
        if (key == name) {
            v = value;
            return;
        }
    }
    values_.emplace_back(std::string(name), value);
}
__attribute__((weak)) float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [key, v] : values_) {
        if (key == name) return v.x;
    }
    return fallback;
}
__attribute__((weak)) glm::vec4 MaterialProperties::GetVector(std::string_view name, const glm::vec4& fallback) const {
    for (const auto& [key, v] : values_) {
        if (key == name) return v;
    }
    return fallback;
}
__attribute__((weak)) MaterialPtr DefaultMaterial(ShaderKind kind) {
    static MaterialPtr materials[16];
    MaterialPtr& m = materials[size_t(kind)];
    if (!m) m = std::make_shared<Material>(Material{"default", kind, {}});
    return m;
}
#endif

#if !__has_include("engine/render/renderable.cpp")
__attribute__((weak)) DrawState Renderable::MakeState(TexturePtr texture) const {
    DrawState state;
    state.texture = std::move(texture);
    state.material = material_;
    state.properties = properties_;
    return state;
}
#endif

#if !__has_include("engine/render/draw_list.cpp")
__attribute__((weak)) void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
}
__attribute__((weak)) Vertex* DrawList::AddQuads(const DrawState& state, uint32_t quads) {
    const uint32_t first = uint32_t(vertices_.size());
    const uint32_t first_index = uint32_t(indices_.size());
    vertices_.resize(vertices_.size() + size_t(quads) * 4);
    for (uint32_t q = 0; q < quads; ++q) {
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + q * 4 + i);
    }
    items_.push_back({state, first_index, quads * 6, uint32_t(items_.size())});
    return vertices_.data() + first;
}
#endif

#if !__has_include("engine/canvas/graphic.cpp")
__attribute__((weak)) RectTransform* Graphic::Rect() const {
    return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}
__attribute__((weak)) float Graphic::InheritedAlpha() const {
    return color_.a;
}
#endif

#if !__has_include("engine/canvas/rect_transform.cpp")
__attribute__((weak)) void RectTransform::SetSizeDelta(glm::vec2 size) {
    size_delta_ = size_ = size;
}
__attribute__((weak)) glm::vec4 RectTransform::Rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}
#endif

} // namespace engine
