#include <gtest/gtest.h>

#include "engine/render/gl_fixture.h"
#include "engine/render/scene_helpers.h"

namespace {

using engine::Color;
using test::AddCamera;
using test::AddSprite;
using test::MakeSprite;
using test::SolidTexture;

// Colours read back from an 8-bit framebuffer.
::testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 2.5f / 255.0f) {
    const float d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
    for (float x : d) {
        if (x > tolerance || x < -tolerance) {
            return ::testing::AssertionFailure()
                   << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << "), want ("
                   << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

class Drawing : public test::GlTest {};

TEST_F(Drawing, TintsASpriteOverTheBackground) {
    engine::Scene scene;
    AddCamera(scene)->SetBackground({0, 0, 0.5f, 1});
    AddSprite(scene.Root(), "Card", MakeSprite(SolidTexture({1, 1, 1, 1}), 200))->SetColor({1, 0.5f, 0, 1});
    DrawFrame(scene);
    Shot("render_tint");
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), {1, 0.5f, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(2, 2), {0, 0, 0.5f, 1}));
    EXPECT_EQ(GetRenderer().Stats().draw_calls, 1u);
}

} // namespace
