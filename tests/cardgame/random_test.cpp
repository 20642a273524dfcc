#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "cardgame/logic/random.h"

namespace peaks {
namespace {

std::vector<int32_t> Raw(int32_t seed, int count) {
    SubtractiveGenerator g(seed);
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(g.Next());
    return values;
}

// The stored seed lists of the levels name deals by these sequences; they must never drift.
TEST(SubtractiveGenerator, GivesTheFixedSequenceOfEachSeed) {
    EXPECT_EQ(Raw(0, 3), (std::vector<int32_t>{1559595546, 1755192844, 1649316166}));
    EXPECT_EQ(Raw(1, 3), (std::vector<int32_t>{534011718, 237820880, 1002897798}));
    EXPECT_EQ(Raw(42, 3), (std::vector<int32_t>{1434747710, 302596119, 269548474}));
    // The sign of a seed does not matter, and the lowest integer behaves as the highest.
    EXPECT_EQ(Raw(-42, 3), Raw(42, 3));
    EXPECT_EQ(Raw(INT32_MIN, 3), (std::vector<int32_t>{1559595546, 1755192844, 1649316172}));
    EXPECT_EQ(Raw(INT32_MIN, 60), Raw(INT32_MAX, 60));
}

TEST(SubtractiveGenerator, RangesScaleOneValueAndWideRangesTakeTwo) {
    SubtractiveGenerator g(1);
    std::vector<int32_t> small;
    for (int i = 0; i < 5; ++i) small.push_back(g.Next(0, 100));
    EXPECT_EQ(small, (std::vector<int32_t>{24, 11, 46, 77, 65}));

    SubtractiveGenerator ranks(7);
    std::vector<int32_t> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(ranks.Next(2, 15));
    EXPECT_EQ(drawn, (std::vector<int32_t>{6, 13, 10, 2, 6, 10}));

    // A range wider than the generator's values consumes two raw values per result.
    SubtractiveGenerator wide(42);
    EXPECT_EQ(wide.Next(INT32_MIN, INT32_MAX), 1434747709);
    EXPECT_EQ(wide.Next(INT32_MIN, INT32_MAX), -269548476);
    EXPECT_EQ(wide.Next(INT32_MIN, INT32_MAX), -361709744);
}

TEST(SubtractiveGenerator, EmptyRangeStillAdvancesAndCrossedRangeThrows) {
    SubtractiveGenerator g(0);
    EXPECT_EQ(g.Next(5, 5), 5);
    EXPECT_EQ(g.Next(0, 1), 0);
    EXPECT_EQ(g.Next(), 1649316166); // the third value: both calls above took one
    EXPECT_THROW(g.Next(3, 2), std::out_of_range);
}

TEST(Random, PrepareRestartsTheSequenceAndSinglesStayInRange) {
    Random random;
    EXPECT_EQ(random.Next(), 534011718); // seeded with 1 when made
    random.Prepare(0);
    EXPECT_EQ(random.Next(), 1559595546);
    random.Prepare(0);
    EXPECT_EQ(random.Range(0, 100), static_cast<int32_t>(1559595546 * (1.0 / INT32_MAX) * 100));
    const float expected = 2.0f * static_cast<float>(1755192844 * (1.0 / INT32_MAX)) + 1.0f;
    EXPECT_EQ(random.Range(1.0f, 3.0f), expected);
}

} // namespace
} // namespace peaks
