#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number rules that results depend on. Single precision stays single, conversions to integers
// never hit undefined behaviour, and text is read and written the same in every locale.
namespace engine {

// Truncates toward zero like a cast, but NaN gives 0 and out-of-range values saturate.
int32_t ToInt32(float value);
int32_t ToInt32(double value);
int64_t ToInt64(double value);
// Rounds half to even, with the same guards.
int32_t RoundToInt32(float value);

// Keeps value within [lo, hi]; crossed limits give lo when value is below lo, else hi when above hi.
template <class T>
constexpr T Clamp(T value, T lo, T hi) {
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Two's-complement wrapping without signed overflow.
inline int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Locale-independent reading; nullopt unless the whole text is a number.
std::optional<int64_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The shortest text that reads back as the same float, never with an exponent: 0.35 → "0.35",
// 1e20 → "100000000000000000000", 3 → "3".
std::string FormatShortest(float value);
std::string FormatShortest(double value);
// Exactly `decimals` digits after a point, never an exponent: (2.5f, 2) → "2.50".
std::string FormatFixed(double value, int decimals);

} // namespace engine
