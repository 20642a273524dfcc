/*
 * Checks the easing curves, which turn the progress t of a track into an eased value, by known
 * points and by their shape. EaseFunctions::Calculate picks the curve from an EaseType and throws
 * for a value outside the enumeration. The tests cover fixed values, both ends, the middle, the
 * overshoots, the default parameters and the lookup by name. The loop over the types relies on the
 * enumeration running without gaps from 0 to kEaseTypeCount - 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tween/ease.h"
#include "tween/ease_names.h"

namespace {

using peaks::EaseFunctions;
using peaks::EaseType;

float Ease(EaseType type, float t) {
    return EaseFunctions::Calculate(type, t);
}

// Values worked out by hand from the curves' definitions.
TEST(EaseFunctions, SpotValues) {
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    // An in-out row follows from the in row: half its value at double t, then mirrored. CubeIn at
    // 0.5 is 0.125, so CubeInOut is 0.0625 at 0.25 and 1 - 0.0625 = 0.9375 at 0.75. BackInOut and
    // ElasticInOut do not follow this, as their constants differ from those of the in forms.
    // QuadOutIn has the out half first: 0.75 / 2 = 0.375.
    const Case cases[] = {
        {EaseType::None, 0.3f, 0.3f},
        {EaseType::Linear, 0.3f, 0.3f},
        {EaseType::QuadIn, 0.5f, 0.25f},
        {EaseType::QuadOut, 0.5f, 0.75f},
        {EaseType::QuadInOut, 0.25f, 0.125f},
        {EaseType::QuadInOut, 0.75f, 0.875f},
        {EaseType::QuadOutIn, 0.25f, 0.375f},
        {EaseType::QuadOutIn, 0.75f, 0.625f},
        {EaseType::CubeIn, 0.5f, 0.125f},
        {EaseType::CubeOut, 0.5f, 0.875f},
        {EaseType::CubeInOut, 0.25f, 0.0625f},
        {EaseType::CubeInOut, 0.75f, 0.9375f},
        {EaseType::QuartIn, 0.5f, 0.0625f},
        {EaseType::QuartOut, 0.5f, 0.9375f},
        {EaseType::QuartInOut, 0.25f, 0.03125f},
        {EaseType::QuartInOut, 0.75f, 0.96875f},
        {EaseType::QuintIn, 0.5f, 0.03125f},
        {EaseType::QuintOut, 0.5f, 0.96875f},
        {EaseType::QuintInOut, 0.25f, 0.015625f},
        {EaseType::QuintInOut, 0.75f, 0.984375f},
        {EaseType::SineIn, 0.5f, 0.29289322f},
        {EaseType::SineOut, 0.5f, 0.70710678f},
        {EaseType::SineInOut, 0.25f, 0.14644661f},
        {EaseType::ExpoIn, 0.5f, 0.03125f},
        {EaseType::ExpoOut, 0.5f, 0.96875f},
        {EaseType::ExpoInOut, 0.25f, 0.015625f},
        {EaseType::ExpoInOut, 0.75f, 0.984375f},
        {EaseType::CircIn, 0.5f, 0.1339746f},
        {EaseType::CircOut, 0.5f, 0.8660254f},
        {EaseType::CircInOut, 0.25f, 0.0669873f},
        {EaseType::CircInOut, 0.75f, 0.9330127f},
        {EaseType::ElasticIn, 0.5f, -0.015625f},    // -2^-5 sin(pi/6)
        {EaseType::ElasticOut, 0.5f, 1.015625f},    // 2^-5 sin(5pi/6) + 1
        {EaseType::ElasticInOut, 0.25f, 0.011969f}, // 2^-6 sin(50 degrees)
        {EaseType::BackIn, 0.5f, -0.0876975f},
        {EaseType::BackOut, 0.5f, 1.0876975f},
        {EaseType::BackInOut, 0.25f, -0.0996818f},
        {EaseType::BounceIn, 0.5f, 0.234375f},
        {EaseType::BounceOut, 0.5f, 0.765625f},
        {EaseType::BounceInOut, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ease(c.type, c.t), c.expected, 2e-6f) << static_cast<int>(c.type) << " at " << c.t;
    }
}

TEST(EaseFunctions, EveryCurveButTheExponentialsRunsFromZeroToOne) {
    for (int i = 0; i < peaks::kEaseTypeCount; ++i) {
        auto type = static_cast<EaseType>(i);
        if (type == EaseType::ExpoIn || type == EaseType::ExpoOut || type == EaseType::ExpoInOut) continue;
        EXPECT_NEAR(Ease(type, 0.0f), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(Ease(type, 1.0f), 1.0f, 1e-6f) << i;
    }
    // The exponentials keep their small offsets; tracks end exactly all the same (their last step is not eased).
    EXPECT_EQ(Ease(EaseType::ExpoIn, 0.0f), 0.0009765625f);
    EXPECT_EQ(Ease(EaseType::ExpoOut, 1.0f), 0.9990234375f);
    // The offset is 2^-10 for the plain forms and half of that, 2^-11, for the in-out form. These
    // values are exact in a float, hence EXPECT_EQ.
    EXPECT_EQ(Ease(EaseType::ExpoInOut, 0.0f), 0.00048828125f);
    EXPECT_EQ(Ease(EaseType::ExpoInOut, 1.0f), 0.99951171875f);
}

TEST(EaseFunctions, InOutHalvesMeetAtTheMiddle) {
    const EaseType in_outs[] = {EaseType::QuadInOut,   EaseType::QuadOutIn,   EaseType::CubeInOut,
                                EaseType::QuartInOut,  EaseType::QuintInOut,  EaseType::SineInOut,
                                EaseType::ExpoInOut,   EaseType::CircInOut,   EaseType::BackInOut,
                                EaseType::BounceInOut, EaseType::ElasticInOut};
    // Between 0.49999 and 0.50001 CircInOut climbs by about 0.006, which still fits the bound of
    // 0.01, while halves that miss each other by more than that fail.
    for (EaseType type : in_outs) {
        EXPECT_NEAR(Ease(type, 0.5f), 0.5f, 1e-6f) << static_cast<int>(type);
        // CircInOut stands vertical at the middle, hence the loose bound.
        EXPECT_NEAR(Ease(type, 0.49999f), Ease(type, 0.50001f), 1e-2f) << static_cast<int>(type);
    }
}

TEST(EaseFunctions, OvershootsBouncesAndOscillations) {
    EXPECT_GT(Ease(EaseType::BackOut, 0.5f), 1.0f);
    EXPECT_LT(Ease(EaseType::BackIn, 0.2f), 0.0f);
    // The first bounce touches 1; the curve is continuous at the later breakpoints.
    EXPECT_NEAR(EaseFunctions::BounceOut(EaseFunctions::B1), 1.0f, 1e-6f);
    // Compares the end of one arc with the start of the next, so a wrong constant in either shows
    // as a jump.
    for (float b : {EaseFunctions::B2, EaseFunctions::B4}) {
        EXPECT_NEAR(EaseFunctions::BounceOut(b - 1e-6f), EaseFunctions::BounceOut(b), 1e-4f);
    }
    // Elastic out swings around 1 with a shrinking amplitude.
    float early = std::abs(Ease(EaseType::ElasticOut, 0.2f) - 1.0f);
    // The sine is 0.5 at both points, so only the amplitude differs: 2^-2 * 0.5 = 0.125 early and
    // 2^-7 * 0.5, about 0.004, late.
    float late = std::abs(Ease(EaseType::ElasticOut, 0.7f) - 1.0f);
    EXPECT_GT(early, late);
}

// Pins the constants that Calculate passes on, with exact equality. In the last check the phase
// shift takes t to 0.475, where the sine is -0.5, so the result is 1 - 2 * 2^-5 * 0.5 = 0.96875.
TEST(EaseFunctions, CalculateMatchesTheParameterisedForms) {
    for (float t : {0.1f, 0.35f, 0.6f, 0.9f}) {
        EXPECT_EQ(Ease(EaseType::BackIn, t), EaseFunctions::BackIn(t, 1.70158f));
        EXPECT_EQ(Ease(EaseType::BackInOut, t), EaseFunctions::BackInOut(t, 1.70158f));
        EXPECT_EQ(Ease(EaseType::ElasticOut, t), EaseFunctions::ElasticOut(t, 1.0f, 0.3f));
        EXPECT_EQ(Ease(EaseType::ElasticInOut, t), EaseFunctions::ElasticInOut(t, 0.0f, 0.45f));
    }
    // An amplitude above 1 shifts the phase by asin(1/a): here 0.025.
    EXPECT_NEAR(EaseFunctions::ElasticOut(0.5f, 2.0f, 0.3f), 0.96875f, 1e-6f);
}

TEST(EaseFunctions, LinearIsNotClampedAndUnknownTypesThrow) {
    EXPECT_EQ(Ease(EaseType::None, -2.0f), -2.0f);
    EXPECT_EQ(Ease(EaseType::None, 3.5f), 3.5f);
    // 33 is one past the last type and -1 one before the first, so both ends of the range are
    // tried.
    EXPECT_THROW(Ease(static_cast<EaseType>(33), 0.5f), std::out_of_range);
    EXPECT_THROW(Ease(static_cast<EaseType>(-1), 0.5f), std::out_of_range);
    try {
        Ease(static_cast<EaseType>(33), 0.5f);
    } catch (const std::out_of_range& error) {
        // The message has to carry both the name of the argument and the bad value.
        EXPECT_NE(std::string(error.what()).find("type"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("33"), std::string::npos);
    }
}

// Settings keep eases by the enumeration's names, so a name out of step reads as another curve.
TEST(EaseNames, EachNameReadsAsItsOwnCurve) {
    // The second argument is what an unknown name falls back to. In these lookups it differs from
    // the expected curve, so a failed lookup cannot pass as a hit.
    EXPECT_EQ(peaks::EaseNamed("None", EaseType::Linear), EaseType::None);
    EXPECT_EQ(peaks::EaseNamed("QuadOutIn", EaseType::None), EaseType::QuadOutIn);
    EXPECT_EQ(peaks::EaseNamed("ElasticInOut", EaseType::None), EaseType::ElasticInOut);
    EXPECT_EQ(peaks::EaseNamed("BounceInOut", EaseType::None), EaseType::BounceInOut);
    // Ties the count to the last curve: one added behind BounceInOut has to raise kEaseTypeCount,
    // or the loop over the types would miss it.
    EXPECT_EQ(static_cast<int>(EaseType::BounceInOut), peaks::kEaseTypeCount - 1);
    // Matching is case-sensitive, so this spelling is unknown and the fallback comes back.
    EXPECT_EQ(peaks::EaseNamed("bounceinout", EaseType::SineIn), EaseType::SineIn);
    EXPECT_EQ(peaks::EaseNamed("", EaseType::CircIn), EaseType::CircIn);
}

} // namespace
