#pragma once

#include <cstdint>

namespace peaks {

// The easing curves. Settings and view fields keep these by number, so names and values are fixed.
enum class EaseType : int32_t {
    None = 0, // linear, the default of every track
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    QuadOutIn,
    CubeIn,
    CubeOut,
    CubeInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

inline constexpr int32_t kEaseTypeCount = 33;

// Maps linear progress t (normally 0..1, never clamped) to eased progress. Every track eases
// through Calculate; views and the tournament simulation also call it to shape values.
// Everything is single precision. The exponential curves keep their small offsets at the ends
// (ExpoIn(0) is 2^-10): a track's last step is not eased, so tracks still land on their target.
class EaseFunctions {
public:
    static constexpr float PI_2 = 6.2831855f;
    static constexpr float PI = 3.1415927f;
    static constexpr float PI_05 = 1.5707964f;
    // Bounce breakpoints: 1, 2, 1.5, 2.5, 2.25 and 2.625 over 2.75.
    static constexpr float B1 = 1.0f / 2.75f;
    static constexpr float B2 = 2.0f / 2.75f;
    static constexpr float B3 = 1.5f / 2.75f;
    static constexpr float B4 = 2.5f / 2.75f;
    static constexpr float B5 = 2.25f / 2.75f;
    static constexpr float B6 = 2.625f / 2.75f;

    // Throws std::out_of_range naming "type" for a value outside the enumeration.
    static float Calculate(EaseType type, float t);

    static float Linear(float t);
    static float QuadIn(float t);
    static float QuadOut(float t);
    static float QuadInOut(float t);
    static float QuadOutIn(float t);
    static float CubeIn(float t);
    static float CubeOut(float t);
    static float CubeInOut(float t);
    static float QuartIn(float t);
    static float QuartOut(float t);
    static float QuartInOut(float t);
    static float QuintIn(float t);
    static float QuintOut(float t);
    static float QuintInOut(float t);
    static float SineIn(float t);
    static float SineOut(float t);
    static float SineInOut(float t);
    static float ExpoIn(float t);
    static float ExpoOut(float t);
    static float ExpoInOut(float t);
    static float CircIn(float t);
    static float CircOut(float t);
    static float CircInOut(float t);
    // Amplitude a (below 1 counts as 1) and period p.
    static float ElasticIn(float t, float a, float p);
    static float ElasticOut(float t, float a, float p);
    static float ElasticInOut(float t, float a, float p);
    // Overshoot s.
    static float BackIn(float t, float s);
    static float BackOut(float t, float s);
    static float BackInOut(float t, float s);
    static float BounceIn(float t);
    static float BounceOut(float t);
    static float BounceInOut(float t);
};

} // namespace peaks
