#include "engine/render/shader_sources.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace engine {

namespace {

constexpr const char* kVertex = R"(#version 300 es
uniform mat4 u_view_proj;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_view_proj * vec4(a_position, 1.0);
}
)";

// Everything a fragment shader starts with. Colours are straight alpha; masks discard what lies
// under their cut-off so only the shape reaches the stencil.
#define FRAGMENT_HEAD                                             \
    "#version 300 es\n"                                           \
    "precision highp float;\n"                                    \
    "uniform sampler2D _MainTex;\n"                               \
    "uniform float _Cutoff;\n"                                    \
    "in vec2 v_uv;\n"                                             \
    "in vec4 v_color;\n"                                          \
    "out vec4 o_color;\n"                                         \
    "vec4 Base() { return texture(_MainTex, v_uv) * v_color; }\n" \
    "void Emit(vec4 c) { if (c.a < _Cutoff) discard; o_color = c; }\n"

constexpr const char* kSprite = FRAGMENT_HEAD R"(
void main() { Emit(Base()); }
)";

// Sprites with no cut-off, which discard nothing: the texel, tinted or as it stands. A tint of
// white, and a cut-off of zero or below, leave every pixel as the full program paints it.
constexpr const char* kSpriteTinted = FRAGMENT_HEAD R"(
void main() { o_color = Base(); }
)";
constexpr const char* kSpriteUntinted = FRAGMENT_HEAD R"(
void main() { o_color = texture(_MainTex, v_uv); }
)";

// Glyphs: the distance field's 0.5 is the edge. The soft edge is about one pixel wide at any
// scale, from the field's screen-space rate of change. The outline is a ring outside the edge,
// the shadow the outlined shape again, offset and drawn under. OUTLINE and SHADOW say whether
// the program draws them: a label whose values leave them out is drawn without them, cheaper
// and to the same pixels. SHADOW_UNDER: the shadow's offset is zero, so it reads the glyph's own
// texel, and its edge is the outline's.
constexpr const char* kTextBody = R"(
uniform float _OutlineWidth;
uniform vec4 _OutlineColor;
uniform vec2 _ShadowOffset;
uniform vec4 _ShadowColor;
const float kEdgeSoftness = 0.7;
float Coverage(float d, float edge) {
    float w = max(fwidth(d) * kEdgeSoftness, 1e-4);
    return smoothstep(edge - w, edge + w, d);
}
void main() {
    float d = texture(_MainTex, v_uv).a;
    float face = Coverage(d, 0.5);
    float face_a = v_color.a * face;
    vec3 premul = v_color.rgb * face_a;
    float alpha = face_a;
#if OUTLINE || SHADOW
    float outer_edge = 0.5 - max(_OutlineWidth, 0.0);
#endif
#if OUTLINE
    float ring = max(Coverage(d, outer_edge) - face, 0.0);
    float ring_a = _OutlineColor.a * v_color.a * ring;
    premul += _OutlineColor.rgb * ring_a;
    alpha += ring_a;
#endif
#if SHADOW && SHADOW_UNDER
    float s = d; // what the offset of zero reads
#elif SHADOW
    float s = texture(_MainTex, v_uv - _ShadowOffset).a;
#endif
#if SHADOW
    float shadow_a = Coverage(s, outer_edge) * _ShadowColor.a * v_color.a * (1.0 - alpha);
    premul += _ShadowColor.rgb * shadow_a;
    alpha += shadow_a;
#endif
    Emit(alpha > 0.0 ? vec4(premul / alpha, alpha) : vec4(0.0));
}
)";

// The text program's fragment source, with the outline and the shadow or without, and the
// shadow read from the glyph's own texel when it lies right under the glyph.
const char* TextFragment(bool outline, bool shadow, bool shadow_under) {
    static const std::array<std::string, 8> sources = [] {
        std::array<std::string, 8> out;
        for (int k = 0; k < 8; ++k) {
            out[k] = fmt::format("{}#define OUTLINE {}\n#define SHADOW {}\n#define SHADOW_UNDER {}\n{}", FRAGMENT_HEAD,
                                 k & 1, (k >> 1) & 1, k >> 2, kTextBody);
        }
        return out;
    }();
    return sources[(outline ? 1 : 0) + (shadow ? 2 : 0) + (shadow && shadow_under ? 4 : 0)].c_str();
}

constexpr const char* kGreyscale = FRAGMENT_HEAD R"(
uniform float _GrayscalePower;
void main() {
    vec4 c = Base();
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    Emit(vec4(mix(c.rgb, vec3(grey), clamp(_GrayscalePower, 0.0, 1.0)), c.a));
}
)";

constexpr const char* kHighlight = FRAGMENT_HEAD R"(
uniform vec4 _Color;
uniform float _HighlightPower;
void main() {
    vec4 c = Base();
    Emit(vec4(min(c.rgb + _Color.rgb * _Color.a * _HighlightPower, vec3(1.0)), c.a));
}
)";

// A soft diagonal band, from the upper left to the lower right of the sprite as progress goes
// from 0 to 1; it starts and ends just outside the sprite.
constexpr const char* kShine = FRAGMENT_HEAD R"(
uniform float _Progress;
uniform float _Width;
uniform vec4 _Color;
uniform vec4 _Rect;
void main() {
    vec4 c = Base();
    vec2 extent = _Rect.zw - _Rect.xy;
    extent = mix(extent, vec2(1.0), step(abs(extent), vec2(1e-6)));
    vec2 t = (v_uv - _Rect.xy) / extent;
    float along = (t.x + t.y) * 0.5;
    float width = max(_Width, 1e-4);
    float centre = mix(-width, 1.0 + width, _Progress);
    float band = 1.0 - smoothstep(0.0, width, abs(along - centre));
    Emit(vec4(min(c.rgb + _Color.rgb * _Color.a * band, vec3(1.0)), c.a));
}
)";

constexpr const char* kRecolour = FRAGMENT_HEAD R"(
uniform vec4 _Color;
uniform float _HighlightPower;
vec3 ToHsv(vec3 c) {
    vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}
vec3 ToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}
void main() {
    vec4 c = Base();
    vec3 hsv = ToHsv(c.rgb);
    vec3 recoloured = ToRgb(vec3(ToHsv(_Color.rgb).x, hsv.y, hsv.z));
    Emit(vec4(min(mix(c.rgb, recoloured, _Color.a) + vec3(_HighlightPower), vec3(1.0)), c.a));
}
)";

// The sprite gives way to the target where the noise mask lies below the progress, with a
// narrow soft seam. The mask and the target sit in atlases at offsets from the sprite.
constexpr const char* kDissolve = FRAGMENT_HEAD R"(
uniform float _Progress;
uniform vec4 _NoiseTexUVOffset;
uniform vec4 _NewTexUVOffset;
uniform sampler2D _NoiseTex;
uniform sampler2D _NewTex;
const float kSeam = 0.05;
void main() {
    vec4 from = Base();
    vec4 to = texture(_NewTex, v_uv - _NewTexUVOffset.xy) * v_color;
    float noise = texture(_NoiseTex, v_uv - _NoiseTexUVOffset.xy).r;
    float p = clamp(_Progress, 0.0, 1.0) * (1.0 + 2.0 * kSeam) - kSeam;
    Emit(mix(from, to, smoothstep(noise - kSeam, noise + kSeam, p)));
}
)";

constexpr const char* kLayerVertex = R"(#version 300 es
void main() {
    gl_Position = vec4(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1), 0.0, 1.0);
}
)";

constexpr const char* kLayerFragment = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
out vec4 o_color;
void main() { o_color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }
)";

} // namespace

ShaderSources KeptLayerSources() {
    return {kLayerVertex, kLayerFragment};
}

ShaderSources PlainSpriteSourcesFor(bool tinted) {
    return {kVertex, tinted ? kSpriteTinted : kSpriteUntinted};
}

ShaderSources TextSourcesFor(bool outline, bool shadow, bool shadow_under) {
    return {kVertex, TextFragment(outline, shadow, shadow_under)};
}

ShaderSources SourcesFor(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Text: return TextSourcesFor(true, true, false);
        case ShaderKind::Greyscale: return {kVertex, kGreyscale};
        case ShaderKind::Highlight: return {kVertex, kHighlight};
        case ShaderKind::Shine: return {kVertex, kShine};
        case ShaderKind::Recolour: return {kVertex, kRecolour};
        case ShaderKind::Dissolve: return {kVertex, kDissolve};
        // Additive and unlit meshes differ from sprites in blending and depth, not in colour.
        case ShaderKind::Sprite:
        case ShaderKind::Additive:
        case ShaderKind::Unlit3D:
        default: return {kVertex, kSprite};
    }
}

} // namespace engine
