#include <gtest/gtest.h>

#include <vector>

#include "engine/render/texture.h"

namespace {

// 12 by 10 texels, so the cells along the right and the bottom edge are partly outside; one texel
// near the lower right corner lets a little light through.
engine::Texture Picture() {
    std::vector<uint8_t> rgba(12 * 10 * 4, 255);
    rgba[(9 * 12 + 10) * 4 + 3] = 254;
    return engine::Texture("picture", 12, 10, std::move(rgba));
}

TEST(TextureOpacity, CellsNoteWhereEveryTexelIsOpaque) {
    engine::Texture texture = Picture();
    EXPECT_FALSE(texture.Opaque(0, 0, 8, 8)) << "nothing is known before the pixels are looked at";
    texture.NoteOpacity();
    struct Case {
        int x0, y0, x1, y1;
        bool opaque;
    };
    const Case cases[] = {
        {0, 0, 12, 8, true},   // the top row of cells, the partial one included
        {0, 8, 8, 10, true},   // the partial bottom cell on the left
        {9, 9, 10, 10, false}, // beside the clear texel, in its cell
        {0, 0, 12, 10, false}, // the whole picture
        {0, 0, 13, 8, false},  // past the right edge
        {4, 4, 4, 8, false},   // empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texture.Opaque(c.x0, c.y0, c.x1, c.y1), c.opaque)
            << c.x0 << ", " << c.y0 << " .. " << c.x1 << ", " << c.y1;
    }
    // Changed pixels are not known again until they are looked at again.
    texture.MutablePixels()[(9 * 12 + 10) * 4 + 3] = 255;
    EXPECT_FALSE(texture.Opaque(0, 0, 8, 8));
    texture.NoteOpacity();
    EXPECT_TRUE(texture.Opaque(0, 0, 12, 10));
    texture.SetSingleChannel(true);
    EXPECT_FALSE(texture.Opaque(0, 0, 8, 8)) << "coverage is no colour";
}

// 48 by 32 texels, six by four cells; a cell marked '.' lets light through at one texel.
TEST(TextureOpacity, TheLargestOpaqueRectangleGoesByWholeCells) {
    const char* const cells[] = {
        ".###..",
        "#####.",
        "#####.",
        "..##..",
    };
    std::vector<uint8_t> rgba(48 * 32 * 4, 255);
    for (int cy = 0; cy < 4; ++cy) {
        for (int cx = 0; cx < 6; ++cx) {
            if (cells[cy][cx] == '.') rgba[static_cast<size_t>(((cy * 8 + 3) * 48 + cx * 8 + 5) * 4 + 3)] = 200;
        }
    }
    engine::Texture texture("picture", 48, 32, std::move(rgba));
    using Box = engine::Texture::TexelBox;
    EXPECT_TRUE(texture.LargestOpaque(0, 0, 48, 32).Empty()) << "nothing is known before the pixels are looked at";
    texture.NoteOpacity();
    struct Case {
        Box asked;
        Box opaque;
    };
    const Case cases[] = {
        {{0, 0, 48, 32}, {0, 8, 40, 24}},   // the two full rows, wider than the tall middle
        {{12, 0, 36, 32}, {16, 0, 32, 32}}, // the tall middle, once the rows are cut short
        {{3, 2, 21, 30}, {3, 8, 21, 24}},   // cut to what was asked, partial cells included
        {{40, 0, 48, 32}, {}},              // the clear column
        {{20, 30, 20, 32}, {}},             // empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texture.LargestOpaque(c.asked.x0, c.asked.y0, c.asked.x1, c.asked.y1), c.opaque)
            << c.asked.x0 << ", " << c.asked.y0 << " .. " << c.asked.x1 << ", " << c.asked.y1;
    }
    // Changed pixels take back what was known of the old ones.
    texture.MutablePixels()[3] = 255;
    EXPECT_TRUE(texture.LargestOpaque(0, 0, 48, 32).Empty());
}

} // namespace
