#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A straight (not premultiplied) RGBA colour with float channels in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; an unreadable text gives white.
    static Color FromHex(std::string_view hex);
    // Packed as bytes R, G, B, A in memory order (what the vertex layout expects).
    uint32_t Pack() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace engine
