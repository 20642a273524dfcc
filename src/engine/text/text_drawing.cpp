#include "engine/text/text_drawing.h"

#include "engine/render/material.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

// The distance-field values the text shader reads, from the style's ems: the outline as a
// distance-field value, the shadow's offset in atlas uv (v runs down, the offset's y up).
void SetTextProperties(const TextStyle& style, MaterialProperties& properties) {
    constexpr float kEmToField = float(Font::kBaseSize) / (2.0f * Font::kSpread);
    constexpr float kEmToUv = float(Font::kBaseSize) / GlyphAtlas::kPageSize;
    const Color& outline = style.outline_color;
    const Color& shadow = style.shadow_color;
    properties.SetFloat("_OutlineWidth", style.outline_width * kEmToField);
    properties.SetVector("_OutlineColor", {outline.r, outline.g, outline.b, outline.a});
    properties.SetVector("_ShadowOffset", {style.shadow_offset.x * kEmToUv, -style.shadow_offset.y * kEmToUv, 0, 0});
    properties.SetVector("_ShadowColor", {shadow.r, shadow.g, shadow.b, shadow.a});
}

bool Shown(const GlyphQuad& quad, int max_visible) {
    return quad.visible && quad.char_index < max_visible;
}

} // namespace

void AppendTextQuads(DrawList& list, DrawState glyphs, bool own_material, const TextLayout& layout,
                     const TextStyle& style, const glm::mat4& world, const Color& tint, int max_visible) {
    const std::shared_ptr<Font> font = style.font ? style.font : Font::Default();
    // A label given a font material of its own looks as that material says; otherwise the style's
    // outline and shadow go to the shared text material as the label's own values.
    if (!glyphs.material) glyphs.material = DefaultMaterial(ShaderKind::Text);
    if (!own_material) SetTextProperties(style, glyphs.properties);
    DrawState sprites = glyphs;
    sprites.material = DefaultMaterial(ShaderKind::Sprite);
    sprites.properties = {};

    const std::vector<GlyphQuad>& quads = layout.quads;
    size_t at = 0;
    while (at < quads.size()) {
        if (!Shown(quads[at], max_visible)) {
            ++at;
            continue;
        }
        const bool sprite = quads[at].is_sprite;
        const int texture = quads[at].texture;
        size_t end = at;
        uint32_t count = 0;
        while (end < quads.size()) {
            const GlyphQuad& q = quads[end];
            if (Shown(q, max_visible)) {
                if (q.is_sprite != sprite || q.texture != texture) break;
                ++count;
            }
            ++end;
        }
        DrawState& state = sprite ? sprites : glyphs;
        if (sprite) {
            state.texture =
                size_t(texture) < layout.sprite_textures.size() ? layout.sprite_textures[size_t(texture)] : nullptr;
        } else {
            state.texture = font && texture < font->Atlas().PageCount() ? font->Atlas().PageTexture(texture) : nullptr;
        }
        if (state.texture) {
            Vertex* out = list.AddQuads(state, count);
            for (size_t i = at; i < end; ++i) {
                const GlyphQuad& q = quads[i];
                if (!Shown(q, max_visible)) continue;
                for (int c = 0; c < 4; ++c) {
                    out->position = glm::vec3(world * glm::vec4(q.corners[c], 1.0f));
                    out->uv = q.uv[c];
                    out->color = (q.colors[c] * tint).Pack();
                    ++out;
                }
            }
        }
        at = end;
    }
}

} // namespace engine
