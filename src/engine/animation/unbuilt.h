#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

// UNBUILT: the renderer's bodies (the draw list, render states, colours, per-object values,
// sprite renderers, canvas graphics and texts) are not linked yet. Everything of ours that
// reaches them goes through the stand-ins below, so the clips, skeletons and particles build
// and run meanwhile. When the renderer lands:
//   AppendQuads      -> return list.AddQuads(make_state(), quads);
//   PackColor        -> return color.Pack();
//   ColorFromHex     -> return Color::FromHex(hex);
//   SetFloat         -> properties.SetFloat(name, value);
//   GetFloat         -> return properties.GetFloat(name, fallback);
//   FindForeign      -> return node.GetComponent<T>();
//   ForeignColor     -> the GetColor() of the SpriteRenderer, Graphic or WorldText that r is
//   SetForeignColor  -> its SetColor(color)
//   SetForeignSprite -> static_cast<SpriteRenderer&>(r).SetSprite(std::move(sprite));
namespace engine::unbuilt {

template <class MakeState>
Vertex* AppendQuads(DrawList& list, uint32_t quads, MakeState&& make_state) {
    static std::vector<Vertex> scratch;
    if (scratch.size() < quads * 4u) scratch.resize(quads * 4u);
    return scratch.data();
}

inline uint32_t PackColor(const Color& color) {
    auto byte = [](float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<uint32_t>(v * 255.0f + 0.5f);
    };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

// "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
inline Color ColorFromHex(std::string_view hex) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() != 7 && hex.size() != 9) return Color::White();
    if (hex[0] != '#') return Color::White();
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i + 1 < hex.size(); i += 2, ++c) {
        int hi = digit(hex[i]);
        int lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return Color::White();
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

inline void SetFloat(MaterialProperties& properties, std::string_view name, float value) {}
inline float GetFloat(const MaterialProperties& properties, std::string_view name, float fallback = 0) {
    return fallback;
}

// A component of another module's kind on the node (sprite renderers, texts, canvas graphics),
// reached through its Renderable base until its body links.
template <class T>
Renderable* FindForeign(const Node& node) {
    return nullptr;
}
inline Color ForeignColor(const Renderable& r) {
    return Color::White();
}
inline void SetForeignColor(Renderable& r, const Color& color) {}
inline void SetForeignSprite(Renderable& r, SpritePtr sprite) {}

} // namespace engine::unbuilt
