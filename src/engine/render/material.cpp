/*
 * Stores named shader values in small unsorted lists and builds the shared default materials from
 * one table. Setting a name replaces its entry or appends a new one, so a name occurs at most once
 * in a list; the getters and the comparison rely on that. The defaults are made together on the
 * first request and then picked by the numeric value of the shader kind.
 */
#include "engine/render/material.h"

#include <array>

namespace engine {

namespace {

// A template, so one search serves both lists and returns an iterator or a const iterator to match
// the list it is given; the list's end means the name is not there.
template <class List>
auto FindIn(List& list, std::string_view name) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == name) return it;
    }
    return list.end();
}

// A row of the table below. The rows must stand in the order of ShaderKind, because
// DefaultMaterial and ShaderKindName use the enum's value as the index.
struct DefaultSpec {
    ShaderKind kind;
    const char* name;
};

// One built-in material per shader, with the values a fresh object starts from.
constexpr std::array<DefaultSpec, 9> kDefaults{{
    {ShaderKind::Sprite, "Sprite"},
    {ShaderKind::Additive, "Additive"},
    {ShaderKind::Text, "Text"},
    {ShaderKind::Greyscale, "Greyscale"},
    {ShaderKind::Highlight, "Highlight"},
    {ShaderKind::Shine, "Shine"},
    {ShaderKind::Recolour, "Recolour"},
    {ShaderKind::Dissolve, "Dissolve"},
    {ShaderKind::Unlit3D, "Unlit3D"},
}};

MaterialPtr MakeDefault(const DefaultSpec& spec) {
    auto material = std::make_shared<Material>();
    material->name = spec.name;
    material->shader = spec.kind;
    MaterialProperties& p = material->properties;
    switch (spec.kind) {
        case ShaderKind::Text:
            p.SetFloat("_OutlineWidth", 0.0f);
            p.SetVector("_OutlineColor", {0, 0, 0, 1});
            p.SetVector("_ShadowOffset", {0, 0, 0, 0});
            p.SetVector("_ShadowColor", {0, 0, 0, 0});
            break;
        case ShaderKind::Greyscale: p.SetFloat("_GrayscalePower", 1.0f); break;
        case ShaderKind::Highlight:
            p.SetVector("_Color", {1, 1, 1, 1});
            p.SetFloat("_HighlightPower", 0.0f);
            break;
        case ShaderKind::Shine:
            p.SetFloat("_Progress", 0.0f);
            p.SetFloat("_Width", 0.15f);
            p.SetVector("_Color", {1, 1, 1, 0.8f});
            p.SetVector("_Rect", {0, 0, 1, 1});
            break;
        // The alpha of "_Color" is how much of its hue to take; none until an object sets it.
        case ShaderKind::Recolour:
            p.SetVector("_Color", {1, 1, 1, 0});
            p.SetFloat("_HighlightPower", 0.0f);
            break;
        case ShaderKind::Dissolve:
            p.SetFloat("_Progress", 0.0f);
            p.SetVector("_NoiseTexUVOffset", {0, 0, 0, 0});
            p.SetVector("_NewTexUVOffset", {0, 0, 0, 0});
            break;
        // Sprite, Additive and Unlit3D come here and keep an empty property list.
        default: break;
    }
    return material;
}

} // namespace

void MaterialProperties::Set(std::string_view name, const glm::vec4& value) {
    if (auto it = FindIn(values_, name); it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace_back(std::string(name), value);
    }
}

void MaterialProperties::SetTexture(std::string_view name, TexturePtr texture) {
    if (auto it = FindIn(textures_, name); it != textures_.end()) {
        it->second = std::move(texture);
    } else {
        textures_.emplace_back(std::string(name), std::move(texture));
    }
}

// A float lives in the x of a vector whose other parts are zero: SetFloat("_Width", 0.15f) stores
// (0.15, 0, 0, 0). Reading a name that was set as a vector therefore gives its first component.
float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    auto it = FindIn(values_, name);
    return it == values_.end() ? fallback : it->second.x;
}

glm::vec4 MaterialProperties::GetVector(std::string_view name, const glm::vec4& fallback) const {
    auto it = FindIn(values_, name);
    return it == values_.end() ? fallback : it->second;
}

// Looks only among floats and vectors; a name set through SetTexture is not found here.
bool MaterialProperties::Has(std::string_view name) const {
    return FindIn(values_, name) != values_.end();
}

TexturePtr MaterialProperties::GetTexture(std::string_view name) const {
    auto it = FindIn(textures_, name);
    return it == textures_.end() ? nullptr : it->second;
}

bool operator==(const MaterialProperties& a, const MaterialProperties& b) {
    // Order of setting does not matter: two objects with the same values draw together.
    if (a.values_.size() != b.values_.size() || a.textures_.size() != b.textures_.size()) return false;
    // Searching one way is enough: the sizes are equal and no name occurs twice, so when each
    // entry of `a` has its match in `b`, nothing in `b` is left over.
    for (const auto& [name, value] : a.values_) {
        auto it = FindIn(b.values_, name);
        if (it == b.values_.end() || it->second != value) return false;
    }
    for (const auto& [name, texture] : a.textures_) {
        auto it = FindIn(b.textures_, name);
        if (it == b.textures_.end() || it->second != texture) return false;
    }
    return true;
}

MaterialPtr DefaultMaterial(ShaderKind kind) {
    // A local static is initialised once, even with several threads calling, so each call for a
    // kind hands out the same object.
    static const std::array<MaterialPtr, kDefaults.size()> materials = [] {
        std::array<MaterialPtr, kDefaults.size()> out;
        for (size_t i = 0; i < kDefaults.size(); ++i) out[i] = MakeDefault(kDefaults[i]);
        return out;
    }();
    size_t index = static_cast<size_t>(kind);
    // A kind outside the table gets the first row, the Sprite material, rather than null.
    return index < materials.size() ? materials[index] : materials[0];
}

const char* ShaderKindName(ShaderKind kind) {
    size_t index = static_cast<size_t>(kind);
    return index < kDefaults.size() ? kDefaults[index].name : "Unknown";
}

} // namespace engine
