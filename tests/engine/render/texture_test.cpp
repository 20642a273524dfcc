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

} // namespace
