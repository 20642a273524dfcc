#include "engine/render/color.h"

#include "engine/base/numbers.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Every vertex of every frame is packed, so this avoids the library's rounding call: adding and
// taking away 2^23 rounds a value in [0, 2^23) to a whole number, half to even, as nearbyint does
// in the default rounding mode. Clamp01 lets NaN through; it packs as 0.
uint32_t ToByte(float channel) {
    const float scaled = Clamp01(channel) * 255.0f;
    if (!(scaled > 0.0f)) return 0;
    constexpr float kRoundingBias = 8388608.0f;
    return static_cast<uint32_t>((scaled + kRoundingBias) - kRoundingBias);
}

} // namespace

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return White();
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]);
        int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return White();
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

uint32_t Color::Pack() const {
    // Little-endian memory order R, G, B, A, which the vertex layout reads as normalised bytes.
    return ToByte(r) | (ToByte(g) << 8) | (ToByte(b) << 16) | (ToByte(a) << 24);
}

} // namespace engine
