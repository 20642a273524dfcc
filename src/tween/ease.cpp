/*
 * Computes eased progress from linear progress with stateless single-precision formulas, one
 * function per curve. Calculate picks the function by enumeration value and supplies the fixed
 * overshoot, amplitude and period where a curve takes them. Out curves are mostly written around u
 * = t - 1, which runs from -1 to 0, and the two-part curves rescale each half of t so that the
 * halves meet at 0.5.
 */
#include "tween/ease.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace peaks {

namespace {
// The fixed parameters that Calculate uses for the back and elastic curves.
constexpr float kBackOvershoot = 1.70158f;
// Scales the overshoot for BackInOut, whose halves each cover half the height: 1.70158 becomes
// about 2.595.
constexpr float kBackInOutFactor = 1.525f;
constexpr float kElasticAmplitude = 1.0f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
// This is 2.75 squared, so the first bounce arc reaches exactly 1 at t = 1 / 2.75, up to rounding.
constexpr float kBounce = 7.5625f;

float Pow2(float x) {
    return std::pow(2.0f, x);
}

// The phase shift of an elastic curve; an amplitude below 1 is raised to 1.
float ElasticShift(float& a, float p) {
    // The amplitude is changed through the reference because the caller multiplies by it
    // afterwards. At amplitude 1 both paths agree, as asin(1) is a quarter turn: a period of 0.3
    // gives a shift of 0.075.
    if (a == 0.0f || a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / EaseFunctions::PI_2 * std::asin(1.0f / a);
}
} // namespace

float EaseFunctions::Linear(float t) {
    return t;
}
float EaseFunctions::QuadIn(float t) {
    return t * t;
}
float EaseFunctions::QuadOut(float t) {
    return -t * (t - 2.0f);
}
float EaseFunctions::QuadInOut(float t) {
    if (t <= 0.5f) return 2.0f * t * t;
    float u = t - 1.0f;
    return 1.0f - 2.0f * u * u;
}
float EaseFunctions::QuadOutIn(float t) {
    if (t < 0.5f) {
        float d = 2.0f * t;
        return -0.5f * d * (d - 2.0f);
    }
    float d = 2.0f * t - 1.0f;
    return 0.5f * d * d + 0.5f;
}
float EaseFunctions::CubeIn(float t) {
    return t * t * t;
}
float EaseFunctions::CubeOut(float t) {
    float u = t - 1.0f;
    // An odd power keeps the minus sign of u, so 1 is added; the even power in QuartOut loses it
    // and has to be subtracted from 1.
    return u * u * u + 1.0f;
}
float EaseFunctions::CubeInOut(float t) {
    if (t <= 0.5f) return 4.0f * t * t * t;
    float u = t - 1.0f;
    return 4.0f * u * u * u + 1.0f;
}
float EaseFunctions::QuartIn(float t) {
    return t * t * t * t;
}
float EaseFunctions::QuartOut(float t) {
    float u = t - 1.0f;
    return 1.0f - u * u * u * u;
}
float EaseFunctions::QuartInOut(float t) {
    if (t <= 0.5f) return 8.0f * t * t * t * t;
    // Runs from -1 to 0 over the second half: t = 0.75 gives -0.5, and the result is 0.5 * (1 -
    // 0.0625) + 0.5 = 0.96875.
    float w = 2.0f * t - 2.0f;
    return 0.5f * (1.0f - w * w * w * w) + 0.5f;
}
float EaseFunctions::QuintIn(float t) {
    return t * t * t * t * t;
}
float EaseFunctions::QuintOut(float t) {
    float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
float EaseFunctions::QuintInOut(float t) {
    float d = 2.0f * t;
    if (d < 1.0f) return 0.5f * d * d * d * d * d;
    float w = d - 2.0f;
    return 0.5f * (w * w * w * w * w + 2.0f);
}
float EaseFunctions::SineIn(float t) {
    return 1.0f - std::cos(t * PI_05);
}
float EaseFunctions::SineOut(float t) {
    return std::sin(t * PI_05);
}
float EaseFunctions::SineInOut(float t) {
    return 0.5f - 0.5f * std::cos(PI * t);
}
float EaseFunctions::ExpoIn(float t) {
    return Pow2(10.0f * (t - 1.0f));
}
float EaseFunctions::ExpoOut(float t) {
    return 1.0f - Pow2(-10.0f * t);
}
float EaseFunctions::ExpoInOut(float t) {
    // Runs from -1 to 1 and is 0 at the middle, where both branches come to 0.5. At t = 0.25 it is
    // -0.5, giving 0.5 * 2^-5 = 0.015625.
    float c = 2.0f * t - 1.0f;
    if (t < 0.5f) return 0.5f * Pow2(10.0f * c);
    return 0.5f * (2.0f - Pow2(-10.0f * c));
}
float EaseFunctions::CircIn(float t) {
    // Needs t within -1..1; beyond that the root of a negative number is NaN. CircOut likewise
    // needs 0..2, and CircInOut -0.5..1.5.
    return 1.0f - std::sqrt(1.0f - t * t);
}
float EaseFunctions::CircOut(float t) {
    float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
float EaseFunctions::CircInOut(float t) {
    if (t <= 0.5f) return -0.5f * (std::sqrt(1.0f - 4.0f * t * t) - 1.0f);
    float w = 2.0f * t - 2.0f;
    return 0.5f * (std::sqrt(1.0f - w * w) + 1.0f);
}
float EaseFunctions::ElasticIn(float t, float a, float p) {
    // The ends are returned exactly, because the decaying sine still has a residue of up to 2^-10
    // times the amplitude at its far end.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    float u = t - 1.0f;
    return -(a * Pow2(10.0f * u) * std::sin((u - s) * PI_2 / p));
}
float EaseFunctions::ElasticOut(float t, float a, float p) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    return a * Pow2(-10.0f * t) * std::sin((t - s) * PI_2 / p) + 1.0f;
}
float EaseFunctions::ElasticInOut(float t, float a, float p) {
    if (t == 0.0f) return 0.0f;
    float d = 2.0f * t;
    if (d == 2.0f) return 1.0f;
    float s = ElasticShift(a, p);
    // Centres the wave on the middle, where the shift makes the sine term -1 / a, so the second
    // branch gives -0.5 + 1 = 0.5 at t = 0.5.
    float c = d - 1.0f;
    if (d < 1.0f) return -0.5f * (a * Pow2(10.0f * c) * std::sin((c - s) * PI_2 / p));
    return a * Pow2(-10.0f * c) * std::sin((c - s) * PI_2 / p) * 0.5f + 1.0f;
}
float EaseFunctions::BackIn(float t, float s) {
    // Negative while t is below s / (s + 1), which is the pull back before the move. With s =
    // 1.70158, t = 0.5 gives about -0.088; BackOut mirrors this and rises to about 1.088 there.
    return t * t * ((s + 1.0f) * t - s);
}
float EaseFunctions::BackOut(float t, float s) {
    float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float EaseFunctions::BackInOut(float t, float s) {
    float k = s * kBackInOutFactor;
    float d = 2.0f * t;
    if (d < 1.0f) return 0.5f * (d * d * ((k + 1.0f) * d - k));
    float w = d - 2.0f;
    return 0.5f * (w * w * ((k + 1.0f) * w + k) + 2.0f);
}
float EaseFunctions::BounceOut(float t) {
    // Four parabolas of the same steepness that meet at height 1. Each later one is centred
    // between its breakpoints, with its low point at 0.75, 0.9375 or 0.984375. For t = 0.5 the
    // second applies: d is about -0.0455 and the result about 0.7656.
    if (t < B1) return kBounce * t * t;
    if (t < B2) {
        float d = t - B3;
        return kBounce * d * d + 0.75f;
    }
    if (t < B4) {
        float d = t - B5;
        return kBounce * d * d + 0.9375f;
    }
    float d = t - B6;
    return kBounce * d * d + 0.984375f;
}
float EaseFunctions::BounceIn(float t) {
    return 1.0f - BounceOut(1.0f - t);
}
float EaseFunctions::BounceInOut(float t) {
    // Each half is a whole bounce at half height, the first one mirrored: t = 0.25 gives 0.5 * (1
    // - BounceOut(0.5)), about 0.117.
    if (t < 0.5f) return 0.5f * (1.0f - BounceOut(1.0f - 2.0f * t));
    return 0.5f * BounceOut(2.0f * t - 1.0f) + 0.5f;
}

float EaseFunctions::Calculate(EaseType type, float t) {
    switch (type) {
        case EaseType::None:
        case EaseType::Linear: return t;
        case EaseType::QuadIn: return QuadIn(t);
        case EaseType::QuadOut: return QuadOut(t);
        case EaseType::QuadInOut: return QuadInOut(t);
        case EaseType::QuadOutIn: return QuadOutIn(t);
        case EaseType::CubeIn: return CubeIn(t);
        case EaseType::CubeOut: return CubeOut(t);
        case EaseType::CubeInOut: return CubeInOut(t);
        case EaseType::QuartIn: return QuartIn(t);
        case EaseType::QuartOut: return QuartOut(t);
        case EaseType::QuartInOut: return QuartInOut(t);
        case EaseType::QuintIn: return QuintIn(t);
        case EaseType::QuintOut: return QuintOut(t);
        case EaseType::QuintInOut: return QuintInOut(t);
        case EaseType::SineIn: return SineIn(t);
        case EaseType::SineOut: return SineOut(t);
        case EaseType::SineInOut: return SineInOut(t);
        case EaseType::ExpoIn: return ExpoIn(t);
        case EaseType::ExpoOut: return ExpoOut(t);
        case EaseType::ExpoInOut: return ExpoInOut(t);
        case EaseType::CircIn: return CircIn(t);
        case EaseType::CircOut: return CircOut(t);
        case EaseType::CircInOut: return CircInOut(t);
        case EaseType::ElasticIn: return ElasticIn(t, kElasticAmplitude, kElasticPeriod);
        case EaseType::ElasticOut: return ElasticOut(t, kElasticAmplitude, kElasticPeriod);
        // Amplitude 0 is raised to 1 by ElasticShift, which then takes a quarter of the period as
        // the shift, 0.1125.
        case EaseType::ElasticInOut: return ElasticInOut(t, 0.0f, kElasticInOutPeriod);
        case EaseType::BackIn: return BackIn(t, kBackOvershoot);
        case EaseType::BackOut: return BackOut(t, kBackOvershoot);
        case EaseType::BackInOut: return BackInOut(t, kBackOvershoot);
        case EaseType::BounceIn: return BounceIn(t);
        case EaseType::BounceOut: return BounceOut(t);
        case EaseType::BounceInOut: return BounceInOut(t);
    }
    // Reached when a number outside 0..32 was cast to the enumeration, as the switch has no
    // default.
    throw std::out_of_range("type: no ease type has the value " + std::to_string(static_cast<int32_t>(type)));
}

} // namespace peaks
