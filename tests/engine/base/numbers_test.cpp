/*
 * Pins down number conversion and number text, then the JSON code that has to print numbers by
 * similar rules. Expected values are exact, and many sit at an edge where a different type or
 * rounding would give another result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/json.h"
#include "engine/base/numbers.h"

namespace {

TEST(Numbers, SinglePrecisionStaysSingle) {
    float rate = 0.35f;
    EXPECT_EQ(engine::ToInt32(rate * 1000.0f), 350);
    // 0.35f is slightly below 0.35. The float product rounds to exactly 350, but the double
    // product stays near 349.999994 and is cut to 349.
    EXPECT_EQ(engine::ToInt32(static_cast<double>(rate) * 1000.0), 349);
}

TEST(Numbers, ConversionsAreGuarded) {
    EXPECT_EQ(engine::ToInt32(std::nanf("")), 0);
    EXPECT_EQ(engine::ToInt32(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(engine::ToInt32(-1e20f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(engine::ToInt32(-2.7f), -2);
    EXPECT_EQ(engine::WrapAdd(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::min());
}

TEST(Numbers, ClampToleratesCrossedLimits) {
    // The lower limit wins when the limits cross, so both 5 and -5 become 10.
    EXPECT_EQ(engine::Clamp(5, 10, 0), 10);
    EXPECT_EQ(engine::Clamp(-5, 10, 0), 10);
    EXPECT_EQ(engine::Clamp(5, 0, 10), 5);
}

TEST(Numbers, TextIsLocaleFreeAndNeverExponential) {
    struct Case {
        double value;
        const char* shortest;
    };
    for (auto [value, text] : {Case{0.5, "0.5"}, Case{3, "3"}, Case{1e20, "100000000000000000000"},
                               Case{1.5e-7, "0.00000015"}, Case{-0.25, "-0.25"}}) {
        EXPECT_EQ(engine::FormatShortest(value), text);
    }
    // Must be shortened as a float: widened to double, the same value would read
    // 0.3499999940395355.
    EXPECT_EQ(engine::FormatShortest(0.35f), "0.35");
    EXPECT_EQ(engine::FormatFixed(2.5, 2), "2.50");
    // Rounds to zero and loses its minus sign too.
    EXPECT_EQ(engine::FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(engine::ParseFloat("1.25"), 1.25f);
    EXPECT_FALSE(engine::ParseFloat("1,25"));
    EXPECT_FALSE(engine::ParseInt("12x"));
}

TEST(Json, WriterKeepsOrderAndPlainNumbers) {
    auto parsed = engine::json::Parse(R"({"b":1,"a":0.5,"c":[1e-7,2],"big":9007199254740993})");
    ASSERT_TRUE(parsed);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if kept as an
    // integer.
    EXPECT_EQ(engine::json::Write(*parsed), R"({"b":1,"a":0.5,"c":[0.0000001,2],"big":9007199254740993})");

    engine::json::object obj;
    obj["rate"] = engine::json::FromFloat(0.35f);
    obj["x"] = 1;
    obj["y"] = 2;
    EXPECT_EQ(engine::json::Write(obj), R"({"rate":0.35,"x":1,"y":2})");
    engine::json::WriteOptions two;
    two.fixed_decimals = 2;
    // Fixed decimals leave integers alone: x stays 1, not 1.00.
    EXPECT_EQ(engine::json::Write(obj, two), R"({"rate":0.35,"x":1,"y":2})");
    // Filling the gap with the last key would put y before x.
    engine::json::EraseKeepingOrder(obj, "rate");
    EXPECT_EQ(engine::json::Write(obj), R"({"x":1,"y":2})");

    std::string error;
    EXPECT_FALSE(engine::json::Parse("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
