/*
 * Checks, as plain numbers and without drawing, the quads an image builds for each of its types
 * and the alpha it takes from canvas groups. A test lays out a small canvas, changes the image,
 * then reads the vertices that BuildQuads writes. Vertices come four to a quad, from the lower
 * left corner clockwise to the lower right, so quad n starts at index 4n, and the index checks
 * below depend on that order. Positions are measured from the centre of the image, with y pointing
 * up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace {

using canvas_test::CanvasScene;
using engine::Image;
using engine::Vertex;

// Sets just the size and border, since the geometry tests need no texture.
std::shared_ptr<engine::Sprite> MakeSprite(glm::vec2 pixels, glm::vec4 border = {0, 0, 0, 0}) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = pixels;
    sprite->border = border;
    return sprite;
}

// Drops texture coordinates and colour, so that a whole outline can be compared with a list of
// corners.
std::vector<glm::vec2> Positions(const std::vector<Vertex>& quads) {
    std::vector<glm::vec2> out;
    for (const auto& v : quads) out.emplace_back(v.position);
    return out;
}

// The constructor lays the canvas out once, so the rectangle has its size before the first quads
// are read. Changes to the image alone need no further Layout, because Quads builds the list anew
// on each call.
struct ImageScene : CanvasScene {
    Image* image = nullptr;
    explicit ImageScene(glm::vec2 size = {100, 100}) {
        image = Rect("Image", size)->AddComponent<Image>();
        Layout();
    }
    std::vector<Vertex> Quads() const {
        std::vector<Vertex> out;
        image->BuildQuads(out);
        return out;
    }
};

// The image's own alpha takes part as well: 0.8 * 0.5 * 0.5 = 0.2. The later steps expect a
// changed group to count at once, with no Layout between.
TEST(CanvasGroup, AlphaMultipliesDownTheTree) {
    CanvasScene ui;
    engine::Node* outer = ui.Rect("Outer", {10, 10});
    engine::Node* inner = ui.Rect("Inner", {10, 10}, {}, outer);
    auto* image = ui.Rect("Image", {10, 10}, {}, inner)->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    outer->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* inner_group = inner->AddComponent<engine::CanvasGroup>();
    inner_group->SetAlpha(0.5f);
    ui.Layout();
    EXPECT_FLOAT_EQ(image->InheritedAlpha(), 0.2f);
    std::vector<Vertex> quads;
    image->BuildQuads(quads);
    ASSERT_EQ(quads.size(), 4u);
    // Alpha sits in the top byte of the packed colour.
    EXPECT_EQ(quads[0].color >> 24, 51u); // 0.2 of 255

    // The inner group still applies but cuts off the outer one: 0.8 * 0.5 = 0.4.
    inner_group->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image->InheritedAlpha(), 0.4f);
    // A disabled group loses its ignore flag along with its alpha, so the outer group counts
    // again. The result is 0.4 once more because both groups have the same alpha.
    inner_group->SetEnabled(false);
    EXPECT_FLOAT_EQ(image->InheritedAlpha(), 0.4f); // the outer group alone
}

TEST(ImageGeometry, SimpleFollowsTheRectangleAndTheSpritesAspect) {
    ImageScene ui({100, 100});
    EXPECT_EQ(Positions(ui.Quads()), (std::vector<glm::vec2>{{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}));
    // Texture rows run from the top: the lower-left corner samples the bottom of the sprite.
    EXPECT_EQ(ui.Quads()[0].uv, glm::vec2(0, 1));

    // The sprite is twice as wide as high, so at the full width of 100 it is 50 high, centred in
    // the rectangle.
    ui.image->SetSprite(MakeSprite({200, 100}));
    ui.image->SetPreserveAspect(true);
    EXPECT_EQ(Positions(ui.Quads()), (std::vector<glm::vec2>{{-50, -25}, {-50, 25}, {50, 25}, {50, -25}}));
}

TEST(ImageGeometry, FillsCutTheQuadAndItsTexture) {
    // Two opposite corners and one texture coordinate are enough to pin down an upright quad.
    struct Fill {
        Image::FillMethod method;
        int origin;
        float amount;
        glm::vec2 lower_left, upper_right, uv_lower_left;
    };
    using M = Image::FillMethod;
    // Origin 0 fills from the left or the bottom, origin 1 from the right or the top. The texture
    // is cut, not squeezed: a quarter from the right starts at x = 50 - 25 = 25 and samples from u
    // = 0.75. For the upper half v starts at 0.5, because v grows downwards.
    const Fill cases[] = {
        {M::Horizontal, 0, 0.25f, {-50, -50}, {-25, 50}, {0, 1}},
        {M::Horizontal, 1, 0.25f, {25, -50}, {50, 50}, {0.75f, 1}},
        {M::Vertical, 0, 0.5f, {-50, -50}, {50, 0}, {0, 1}},
        {M::Vertical, 1, 0.5f, {-50, 0}, {50, 50}, {0, 0.5f}},
    };
    for (const auto& c : cases) {
        ImageScene ui;
        ui.image->SetType(Image::Type::Filled);
        ui.image->SetFillMethod(c.method);
        ui.image->SetFillOrigin(c.origin);
        ui.image->SetFillAmount(c.amount);
        auto quads = ui.Quads();
        ASSERT_EQ(quads.size(), 4u);
        EXPECT_EQ(glm::vec2(quads[0].position), c.lower_left);
        EXPECT_EQ(glm::vec2(quads[2].position), c.upper_right);
        EXPECT_EQ(quads[0].uv, c.uv_lower_left);
    }
    ImageScene empty;
    empty.image->SetType(Image::Type::Filled);
    // An amount below zero counts as empty and gives no quad at all, not one turned inside out.
    empty.image->SetFillAmount(-3.0f);
    EXPECT_TRUE(empty.Quads().empty());
}

TEST(ImageGeometry, RadialFillSweepsClockwiseFromTheTop) {
    ImageScene ui;
    ui.image->SetType(Image::Type::Filled);
    ui.image->SetFillMethod(Image::FillMethod::Radial360);

    // An eighth: one triangle from the centre, up to the top edge, across to the corner.
    ui.image->SetFillAmount(0.125f);
    // An eighth of a turn is 45 degrees, which in a square meets the upper right corner.
    auto eighth = Positions(ui.Quads());
    ASSERT_EQ(eighth.size(), 4u);
    EXPECT_EQ(eighth[0], glm::vec2(0, 0));
    EXPECT_EQ(eighth[1], glm::vec2(0, 50));
    EXPECT_NEAR(eighth[2].x, 50, 1e-3);
    EXPECT_EQ(eighth[2].y, 50);
    // The triangle is stored as a quad whose last corner repeats, so that the list stays in groups
    // of four.
    EXPECT_EQ(eighth[3], eighth[2]);

    // Three eighths: the upper-right quarter whole, the lower-right one down to its corner.
    ui.image->SetFillAmount(0.375f);
    // Each quarter the sweep enters adds a quad of its own from the centre. 0.375 of a turn is 135
    // degrees: 90 fill the first quad, and the other 45 reach the lower right corner.
    auto more = Positions(ui.Quads());
    ASSERT_EQ(more.size(), 8u);
    EXPECT_EQ(more[2], glm::vec2(50, 50));
    EXPECT_NEAR(more[3].x, 50, 1e-3);
    EXPECT_NEAR(more[3].y, 0, 1e-3);
    EXPECT_EQ(more[5], glm::vec2(50, 0));
    EXPECT_NEAR(more[7].x, 50, 1e-3);
    EXPECT_NEAR(more[7].y, -50, 1e-3);

    // A full turn is still built as four quarters, 4 * 4 vertices, and not as one plain quad.
    ui.image->SetFillAmount(1.0f);
    EXPECT_EQ(ui.Quads().size(), 16u);
}

TEST(ImageGeometry, SlicedKeepsTheBorders) {
    ImageScene ui({100, 60});
    ui.image->SetSprite(MakeSprite({30, 30}, {10, 10, 10, 10}));
    ui.image->SetType(Image::Type::Sliced);
    auto quads = ui.Quads();
    // Three columns by three rows make nine quads, and the middle one is the fifth, at index 16.
    // Its lower left corner samples u = 10 / 30 and, with v running down, v = 20 / 30.
    ASSERT_EQ(quads.size(), 36u);
    // The middle quad: inside the 10-unit borders, and the middle third of the texture.
    EXPECT_EQ(glm::vec2(quads[16].position), glm::vec2(-40, -20));
    EXPECT_EQ(glm::vec2(quads[18].position), glm::vec2(40, 20));
    EXPECT_NEAR(quads[16].uv.x, 1.0 / 3, 1e-6);
    EXPECT_NEAR(quads[16].uv.y, 2.0 / 3, 1e-6);

    // A rectangle narrower than its borders shrinks them instead of turning inside out.
    ImageScene narrow({10, 60});
    narrow.image->SetSprite(MakeSprite({30, 30}, {10, 10, 10, 10}));
    narrow.image->SetType(Image::Type::Sliced);
    auto squeezed = narrow.Quads();
    // The side borders want 20 units but have 10, so each shrinks to 5 and the middle column
    // vanishes, leaving 6 quads. The first quad then ends at x = -5 + 5 = 0, while the bottom
    // border keeps its 10 units: y = -30 + 10 = -20.
    ASSERT_EQ(squeezed.size(), 24u); // no middle column
    EXPECT_EQ(glm::vec2(squeezed[2].position), glm::vec2(0, -20));
}

TEST(ImageGeometry, TiledRepeatsTheSpriteAndCutsTheLastTile) {
    ImageScene ui({100, 40});
    ui.image->SetSprite(MakeSprite({40, 40}));
    ui.image->SetType(Image::Type::Tiled);
    auto quads = ui.Quads();
    // 100 / 40 gives two whole tiles and a half one in a single row. The last runs from -50 + 80 =
    // 30 to 50 and stops halfway across the sprite.
    ASSERT_EQ(quads.size(), 12u);
    EXPECT_EQ(glm::vec2(quads[8].position), glm::vec2(30, -20));
    EXPECT_EQ(glm::vec2(quads[10].position), glm::vec2(50, 20));
    EXPECT_EQ(quads[10].uv.x, 0.5f);

    // A speck of a sprite over a huge rectangle is stretched instead of flooding the list.
    ImageScene huge({100000, 100000});
    huge.image->SetSprite(MakeSprite({1, 1}));
    huge.image->SetType(Image::Type::Tiled);
    // One tile per unit would take 100000 * 100000 quads.
    EXPECT_EQ(huge.Quads().size(), 4u);
}

TEST(ImageGeometry, NativeSizeFollowsPixelsPerUnit) {
    ImageScene ui;
    auto sprite = MakeSprite({64, 32});
    ui.image->SetSprite(sprite);
    ui.image->SetNativeSize();
    EXPECT_EQ(ui.image->Rect()->Size(), glm::vec2(64, 32));
    // The image shares this sprite, so the new density reaches it. Until now one sprite pixel made
    // one canvas unit; at 200 it makes half a unit, and 64 by 32 becomes 32 by 16.
    sprite->pixels_per_unit = 200;
    ui.image->SetNativeSize();
    ui.Layout();
    EXPECT_EQ(ui.image->Rect()->Size(), glm::vec2(32, 16));
}

} // namespace
