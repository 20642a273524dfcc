#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/pixel_box.h"

namespace {

using engine::PixelBox;

// Parts of a run around a cover, and what joining them leaves: joined parts paint no pixel twice
// and take in only what lies between them, where that costs less than a draw call.
TEST(PixelParts, JoinWhereTheBoxAroundThemCostsLessThanADrawCall) {
    constexpr int64_t kPerPart = 8192;
    struct Case {
        const char* name;
        std::vector<PixelBox> parts;
        std::vector<PixelBox> joined; // in any order
    };
    const Case cases[] = {
        {"two strips with a narrow covered gap between them become one",
         {{0, 0, 100, 10}, {0, 20, 100, 30}},
         {{0, 0, 100, 30}}},
        {"strips with a wide covered gap between them stay apart",
         {{0, 0, 100, 10}, {0, 200, 100, 210}},
         {{0, 0, 100, 10}, {0, 200, 100, 210}}},
        {"a row of slivers becomes one box, join after join",
         {{0, 0, 4, 50}, {10, 0, 14, 50}, {20, 0, 24, 50}, {30, 0, 34, 50}},
         {{0, 0, 34, 50}}},
        // The box around the two corners would save most, but it crosses the column between them.
        {"a box that would take in part of another part is not made",
         {{0, 40, 20, 60}, {300, 40, 320, 60}, {150, 0, 170, 100}},
         {{0, 40, 20, 60}, {300, 40, 320, 60}, {150, 0, 170, 100}}},
        {"nothing to join", {{5, 5, 50, 50}}, {{5, 5, 50, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PixelParts parts;
        std::copy(c.parts.begin(), c.parts.end(), parts.begin());
        const int count = engine::JoinParts(parts, static_cast<int>(c.parts.size()), kPerPart);
        std::vector<PixelBox> got(parts.begin(), parts.begin() + count);
        const auto order = [](const PixelBox& a, const PixelBox& b) {
            return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
        };
        std::vector<PixelBox> want = c.joined;
        std::sort(got.begin(), got.end(), order);
        std::sort(want.begin(), want.end(), order);
        EXPECT_EQ(got, want);
    }
}

} // namespace
