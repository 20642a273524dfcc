/*
 * Builds curves from small key sets and compares their coefficients and sampled values with
 * results worked out by hand. A key's coefficient is its slope: the step to its neighbour at an
 * open end, the mean of both steps in the middle. Init comes before sampling and may write to the
 * caller's points, so the key arrays are not const. SplineVar puts a curve behind an input from 0
 * to 1 and can also read its keys from settings.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "tween/spline.h"
#include "tween/spline_var.h"

namespace {

using peaks::Spline1D;
using peaks::Spline2D;
using peaks::SplineVar;

TEST(Spline1D, TwoOpenKeysMakeAStraightLine) {
    std::array<float, 2> times{0.0f, 1.0f};
    std::array<float, 2> points{2.0f, 6.0f};
    Spline1D spline;
    spline.Init(times, points);
    EXPECT_EQ(spline.Koeffs()[0], 4.0f);
    EXPECT_EQ(spline.Koeffs()[1], 4.0f);
    // Equal slopes of 4 at both keys leave no bend: 2 + 4 * 0.25 = 3.
    EXPECT_FLOAT_EQ(spline.CalcPoint(0.25f), 3.0f);
    EXPECT_FLOAT_EQ(spline.CalcPoint(0.5f), 4.0f);
}

TEST(Spline1D, HopPassesItsPeakAndClampsOutsideTheRange) {
    std::array<float, 3> times{0.0f, 0.5f, 1.0f};
    std::array<float, 3> points{0.0f, 3.0f, -0.5f};
    Spline1D spline;
    spline.Init(times, points);
    // T = 0.5 is a key time: not a segment start (strict), yet the segment ends on the key.
    EXPECT_EQ(spline.CalcPoint(0.5f), 3.0f);
    // Just before the key the value must already be close to 3, so there is no jump between
    // segments.
    EXPECT_NEAR(spline.CalcPoint(0.4999f), 3.0f, 1e-3f);
    EXPECT_EQ(spline.CalcPoint(1.0f), -0.5f);
    EXPECT_EQ(spline.CalcPoint(1.3f), -0.5f);
    EXPECT_EQ(spline.CalcPoint(-0.2f), 0.0f);
    EXPECT_GT(spline.CalcPoint(0.25f), 0.0f);
    // Steps are taken per segment, not per unit of time. Divided by the 0.5 between keys they
    // would be 6 and -7, with a mean of -0.5.
    EXPECT_FLOAT_EQ(spline.Koeffs()[1], -0.25f); // mean of +3 and -3.5
}

TEST(Spline1D, NearlyClosedCurveIsClosedExactly) {
    std::array<float, 3> times{0.0f, 0.5f, 1.0f};
    std::array<float, 3> points{1.0f, 2.0f, 1.0005f};
    Spline1D spline;
    spline.Init(times, points);
    EXPECT_EQ(points[2], 1.0f); // written into the caller's keys
    // The two ends of a closed curve share one slope. Without the snap the last step would be
    // -0.9995 and the mean about 0.00025, so the exact comparison with 0 would fail.
    EXPECT_EQ(spline.Koeffs()[0], spline.Koeffs()[2]);
    EXPECT_EQ(spline.Koeffs()[0], 0.0f); // -1 into the seam, +1 out of it
}

TEST(Spline1D, NeedsTwoKeysAndATimeForEach) {
    std::array<float, 1> one{0.0f};
    std::array<float, 2> two{0.0f, 1.0f};
    std::array<float, 3> three{0.0f, 0.5f, 1.0f};
    Spline1D spline;
    EXPECT_THROW(spline.Init(one, one), std::out_of_range);
    EXPECT_THROW(spline.Init(two, three), std::out_of_range);
}

TEST(Spline2D, WorksPerComponentAndClosesByDistance) {
    std::array<float, 2> times{0.0f, 1.0f};
    std::array<glm::vec2, 2> line{glm::vec2(0, 0), glm::vec2(4, -2)};
    Spline2D spline;
    spline.Init(times, line);
    glm::vec2 mid = spline.CalcPoint(0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.0f);
    EXPECT_FLOAT_EQ(mid.y, -1.0f);

    std::array<float, 3> loop_times{0.0f, 0.5f, 1.0f};
    // The last point lies about 0.00057 from the first, near enough to be closed. The spline is
    // reused, so this Init has to replace the two-key line.
    std::array<glm::vec2, 3> loop{glm::vec2(1, 1), glm::vec2(3, 2), glm::vec2(1.0004f, 1.0004f)};
    spline.Init(loop_times, loop);
    EXPECT_EQ(loop[2], glm::vec2(1, 1));
    EXPECT_EQ(spline.Koeffs()[0], spline.Koeffs()[2]);
}

TEST(SplineVar, StraightKeysInterpolateAndClamp) {
    std::array<float, 2> times{0.0f, 1.0f};
    std::array<float, 2> values{0.0f, 10.0f};
    SplineVar var;
    var.Init(times, values);
    EXPECT_FLOAT_EQ(var.GetValue(0.5f), 5.0f);
    EXPECT_EQ(var.GetValue(-1.0f), 0.0f);
    EXPECT_EQ(var.GetValue(2.0f), 10.0f);
}

TEST(SplineVar, LoopJoinsFlatAtTheSeam) {
    std::array<float, 3> times{0.0f, 1.0f, 2.0f};
    std::array<float, 3> values{0.0f, 1.0f, 0.0005f};
    SplineVar var;
    var.Init(times, values);
    EXPECT_EQ(values[2], 0.0f);
    EXPECT_EQ(var.Curve().Koeffs()[0], 0.0f);
    EXPECT_EQ(var.Curve().Koeffs()[2], 0.0f);
}

TEST(SplineVar, UnevenKeysPlaceTheSegmentByTime) {
    std::array<float, 3> times{0.0f, 1.0f, 3.0f};
    std::array<float, 3> values{0.0f, 2.0f, 3.0f};
    SplineVar var;
    var.Init(times, values);
    // t 0.5 is time 1.5: a quarter into the segment from the key at 1; slopes 1.5 and 1, unscaled.
    EXPECT_FLOAT_EQ(var.GetValue(0.5f), SplineVar::SplineInterpolation(2.0f, 3.0f, 1.5f, 1.0f, 0.25f));
    // The Hermite weights at 0.25 are 0.84375 and 0.15625 for the values, 0.140625 and -0.046875
    // for the slopes: 1.6875 + 0.46875 + 0.2109375 - 0.046875 = 2.3203125.
    EXPECT_FLOAT_EQ(var.GetValue(0.5f), 2.3203125f);
}

TEST(SplineVar, ReadsKeysFromSettingsAndRebuildsAfterClear) {
    engine::json::Reader reader("test_settings");
    auto keys = engine::json::Parse(R"([{"Key": 0, "Value": 0}, {"Key": 1, "Value": 10}])");
    ASSERT_TRUE(keys);
    SplineVar var;
    ASSERT_TRUE(var.Init(*keys, reader));
    EXPECT_FLOAT_EQ(var.GetValue(0.5f), 5.0f);

    var.Clear();
    EXPECT_EQ(var.Curve().Length(), 0);
    std::array<float, 2> times{0.0f, 1.0f};
    std::array<float, 2> values{4.0f, 8.0f};
    var.Init(times, values);
    EXPECT_FLOAT_EQ(var.GetValue(0.5f), 6.0f);
}

TEST(SplineVar, BadKeysAreReportedAndTooFewThrow) {
    // The first text has too few keys, the second a key of the wrong type and a missing value.
    // Settings errors come back as false with the reader no longer Ok, while the array form below
    // throws. A new reader per text keeps one failure from passing for the next.
    for (const char* text : {R"([{"Key": 0, "Value": 1}])", R"([{"Key": "soon", "Value": 1}, {"Key": 1}])"}) {
        engine::json::Reader reader("test_settings");
        SplineVar var;
        EXPECT_FALSE(var.Init(*engine::json::Parse(text), reader)) << text;
        EXPECT_FALSE(reader.Ok());
    }
    std::array<float, 1> one{0.0f};
    SplineVar var;
    EXPECT_THROW(var.Init(one, one), std::out_of_range);
}

} // namespace
