#include <gtest/gtest.h>

#include <vector>

#include "cardgame/logic/card_covers.h"

namespace peaks {
namespace {

using Footprint = CardCovers::Footprint;

Footprint At(float x, float y, int layer, float rotation = 0.0f) {
    return {{x, y}, rotation, {1.0f, 1.0f}, layer};
}

TEST(CardCovers, AHigherLayerCoversTheLowerCardsItOverlaps) {
    // A peak: two cards side by side and one on top, half over each.
    const std::vector<Footprint> cards = {At(-0.9f, 0, 0), At(0.9f, 0, 0), At(0, 1.0f, 1)};
    const auto covers = CardCovers::Compute(cards);
    EXPECT_TRUE(covers[0].empty());
    EXPECT_TRUE(covers[1].empty());
    EXPECT_EQ(covers[2], (std::vector<int>{0, 1}));
}

TEST(CardCovers, TouchingAndSameLayerCardsDoNotCover) {
    const float w = CardCovers::CardWidth;
    struct Case {
        Footprint top, bottom;
        bool covers;
    };
    const Case cases[] = {
        {At(w, 0, 1), At(0, 0, 0), false},              // edges touch
        {At(w - 0.02f, 0, 1), At(0, 0, 0), false},      // a sliver thinner than the minimum
        {At(w - 0.2f, 0, 1), At(0, 0, 0), true},        // a real overlap
        {At(0.3f, 0, 0), At(0, 0, 0), false},           // same layer
        {At(0, 0, 0), At(0, 0, 1), false},              // lower layer never covers
        {At(1.5f, 1.5f, 1, 45.0f), At(0, 0, 0), true},  // a turned card reaches the corner
        {At(2.3f, 2.3f, 1, 45.0f), At(0, 0, 0), false}, // but not from further away
    };
    for (const Case& c : cases) {
        const std::vector<Footprint> cards = {c.top, c.bottom};
        EXPECT_EQ(!CardCovers::Compute(cards)[0].empty(), c.covers)
            << c.top.Position.x << "," << c.top.Position.y << " layer " << c.top.Layer;
    }
}

TEST(CardCovers, SizeScalesTheOutline) {
    Footprint wide = At(2.2f, 0, 1);
    const std::vector<Footprint> plain = {wide, At(0, 0, 0)};
    EXPECT_TRUE(CardCovers::Compute(plain)[0].empty());
    wide.Size = {2.0f, 1.0f};
    const std::vector<Footprint> scaled = {wide, At(0, 0, 0)};
    EXPECT_EQ(CardCovers::Compute(scaled)[0], (std::vector<int>{1}));
}

} // namespace
} // namespace peaks
