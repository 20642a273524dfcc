#pragma once

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// The shader programs the game draws with. Each has a fixed set of named values that a
// material, or a renderer's own property block, can set.
enum class ShaderKind : uint8_t {
    Sprite,    // texture × vertex colour
    Additive,  // the same, added onto what is below (glows, sparkles)
    Text,      // distance-field glyphs: "_OutlineWidth", "_OutlineColor", "_ShadowOffset", "_ShadowColor"
               // (widths in distance units, where 0.5 is the edge; the offset in texture coordinates)
    Greyscale, // "_GrayscalePower" 0..1
    Highlight, // "_Color" added, "_HighlightPower" times
    Shine,     // a moving band: "_Progress", "_Width", "_Color"; "_Rect" (u0, v0, u1, v1) is the
               // sprite's part of the texture, so the band crosses the sprite and not the whole atlas
    Recolour,  // "_Color" replaces the hue, keeping the shade; its alpha is how much; white added
               // "_HighlightPower" times, as a highlight adds it
    Dissolve,  // "_Progress", "_NoiseTexUVOffset", "_NewTexUVOffset", second texture "_NewTex";
               // the mask and the target come from the sprite's own texture unless "_NoiseTex" or
               // "_NewTex" is set
    Unlit3D,   // depth-tested meshes
};

// Named shader values. Small and copied by value: renderers keep one per object.
class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value) { Set(name, {value, 0, 0, 0}); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(name, value); }
    void SetTexture(std::string_view name, TexturePtr texture);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    glm::vec4 GetVector(std::string_view name, const glm::vec4& fallback = {}) const;
    TexturePtr GetTexture(std::string_view name) const;
    bool Has(std::string_view name) const;
    bool Empty() const { return values_.empty() && textures_.empty(); }
    const std::vector<std::pair<std::string, glm::vec4>>& Values() const { return values_; }
    const std::vector<std::pair<std::string, TexturePtr>>& Textures() const { return textures_; }
    friend bool operator==(const MaterialProperties& a, const MaterialProperties& b);

private:
    void Set(std::string_view name, const glm::vec4& value);
    std::vector<std::pair<std::string, glm::vec4>> values_;
    std::vector<std::pair<std::string, TexturePtr>> textures_;
};

// A shader with default values, shared by everything drawn the same way.
struct Material {
    std::string name;
    ShaderKind shader = ShaderKind::Sprite;
    MaterialProperties properties;
};

using MaterialPtr = std::shared_ptr<const Material>;

// The built-in materials: "Sprite", "Additive", "Text", "Greyscale", ... one per shader kind.
MaterialPtr DefaultMaterial(ShaderKind kind = ShaderKind::Sprite);
const char* ShaderKindName(ShaderKind kind);

} // namespace engine
