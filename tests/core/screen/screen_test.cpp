/*
 * Checks the arithmetic that fits the game to screens of different shapes: safe-area insets,
 * conversions between pixels, units and canvas positions, and the scaling of sprites and images.
 * The conversions read two pieces of shared state, the camera's screen size and the current
 * location, so the fixture restores the size after each test and rebuilds the registry whenever a
 * test changes location. Expected values mostly follow from a 1920 by 1080 reference at 100 pixels
 * a unit.
 */
#include <gtest/gtest.h>

#include "core/screen/mobile_adaptation_screen.h"
#include "core/screen/safe_area.h"
#include "core/screen/sprites_utils.h"
#include "core/test_registry.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace peaks {
namespace {

// Stands in for a listener: each raised change calls Hit, so count tells how often the area
// announced one.
struct Counter : engine::Object {
    void Hit() { ++count; }
    int count = 0;
};

TEST(SafeAreaTest, NotchGivesASymmetricInset) {
    SafeArea area;
    Counter changes;
    area.OnChangeListeners.Add(&changes, &Counter::Hit);
    // The rectangle is given by its edges, not by a size: 100 is cut off on the left and 2340 -
    // 2240 = 100 on the right, which is why one Dx covers both sides.
    area.Update({100, 0, 2240, 1080}, 2340, 1080, ScreenOrientation::Landscape);
    EXPECT_EQ(area.Dx(), 100);
    EXPECT_EQ(area.Dy(), 0);
    EXPECT_EQ(area.CenterArea.width, 2140); // 100..2240
    EXPECT_FLOAT_EQ(area.AnchorMin.x, 100.0f / 2340);
    EXPECT_FLOAT_EQ(area.AnchorMax.x, 2240.0f / 2340);
    EXPECT_FALSE(area.Contains({99, 500}));
    EXPECT_TRUE(area.Contains({100, 0}));      // left and bottom edges inside
    EXPECT_FALSE(area.Contains({2240, 500}));  // right edge outside
    EXPECT_FALSE(area.Contains({1000, 1080})); // top edge outside
    EXPECT_EQ(changes.count, 1);
}

TEST(SafeAreaTest, ChangesAreRaisedOncePerChange) {
    SafeArea area;
    Counter changes;
    area.OnChangeListeners.Add(&changes, &Counter::Hit);
    // The first update applies even for a whole screen.
    area.Update({0, 0, 1920, 1080}, 1920, 1080, ScreenOrientation::Landscape);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(area.AnchorMin, glm::vec2(0, 0));
    EXPECT_EQ(area.AnchorMax, glm::vec2(1, 1));
    EXPECT_EQ(area.Dx(), 0);
    area.Update({0, 0, 1920, 1080}, 1920, 1080, ScreenOrientation::Landscape);
    EXPECT_EQ(changes.count, 1);
    // A turn to portrait.
    area.Update({0, 0, 1080, 1920}, 1080, 1920, ScreenOrientation::Portrait);
    // The same values again must raise nothing, so the two portrait calls add one change and the
    // count goes from 1 to 2.
    area.Update({0, 0, 1080, 1920}, 1080, 1920, ScreenOrientation::Portrait);
    EXPECT_EQ(changes.count, 2);
    // An empty window keeps the anchors finite.
    area.Update({0, 0, 0, 0}, 0, 0, ScreenOrientation::Landscape);
    // Dividing an edge by a zero width would give no usable number; the anchors are expected to
    // span the whole screen instead.
    EXPECT_EQ(area.AnchorMax, glm::vec2(1, 1));
}

struct ScreenTest : ::testing::Test {
    // The screen size is static and outlives the test, so it is kept here and put back in
    // TearDown; otherwise one test's shape would leak into the next.
    void SetUp() override { saved = engine::Camera::ScreenSize(); }
    void TearDown() override { engine::Camera::SetScreenSize(saved); }
    // A fresh registry, on the location of the id (None: on none).
    void On(LocationId id) {
        // The old registry is destroyed before the new one is built. Assigning straight over it
        // would construct the second while the first was still alive.
        registry_.reset();
        registry_ = std::make_unique<test::TestRegistry>();
        if (id != LocationId::None) test::EnterQuietLocation(id);
    }
    glm::vec2 saved;
    std::unique_ptr<test::TestRegistry> registry_;
};

TEST_F(ScreenTest, ReferenceConversionsAtThreeShapes) {
    struct Row {
        glm::vec2 screen;
        bool square;
        glm::vec2 resolution;
        float world_x_of_right_edge;
    };
    // The height stays 1080 and the width follows the screen's shape. The right edge is half that
    // width in units: 2400 / 100 / 2 = 12.
    const Row rows[] = {
        {{1920, 1080}, false, {1920, 1080}, 9.6f},
        {{2400, 1080}, false, {2400, 1080}, 12.0f},
        {{1440, 1080}, true, {1440, 1080}, 7.2f},
    };
    for (const auto& row : rows) {
        engine::Camera::SetScreenSize(row.screen);
        SCOPED_TRACE(row.screen.x);
        EXPECT_EQ(MobileAdaptationScreen::IsSquareScreen(), row.square);
        const glm::vec2 res = MobileAdaptationScreen::GetScreenResolutionFromPixels(false);
        EXPECT_NEAR(res.x, row.resolution.x, 0.01f);
        EXPECT_EQ(res.y, row.resolution.y);
        EXPECT_NEAR(MobileAdaptationScreen::GetScreenResolutionFromUnits().x, row.resolution.x / 100, 1e-4f);
        // The right edge of the view is half the visible width from the centre, in units...
        const glm::vec3 edge = MobileAdaptationScreen::WorldToScreenPoint({row.world_x_of_right_edge, 0, 0});
        EXPECT_NEAR(edge.x, 1920, 0.01f); // ...and the right edge of the reference screen.
        EXPECT_NEAR(edge.y, 540, 0.01f);
        EXPECT_EQ(MobileAdaptationScreen::GetOffset(), glm::vec2(0, 0));
        const glm::vec2 units = MobileAdaptationScreen::PixelsToUnits({1920, 1080});
        // The reference size is stretched to the real view: on the 2400 wide screen 1920 pixels
        // become 24 units, not 19.2.
        EXPECT_NEAR(units.x, row.resolution.x / 100, 1e-4f);
        // On the card-game location sizes keep the reference width.
        On(LocationId::Solitaire);
        EXPECT_NEAR(MobileAdaptationScreen::PixelsToUnits({1920, 1080}).x, 19.2f, 1e-4f);
        // Leaves the location again, so that the next row's conversions start without the card
        // game's exception.
        On(LocationId::None);
    }
}

TEST_F(ScreenTest, SquareScreensAndTheMatch3Canvas) {
    // The limit lies between 1.4 and 1.5 in width over height. Portrait, at about 0.56, counts as
    // square too.
    for (auto [w, h, square] : {std::tuple{1333.0f, 1000.0f, true},
                                {1400.0f, 1000.0f, true},
                                {1500.0f, 1000.0f, false},
                                {1080.0f, 1920.0f, true}}) {
        engine::Camera::SetScreenSize({w, h});
        EXPECT_EQ(MobileAdaptationScreen::IsSquareScreen(), square) << w << "x" << h;
    }
    engine::Camera::SetScreenSize({1920, 1080});
    On(LocationId::Match3);
    const glm::vec2 res = MobileAdaptationScreen::GetScreenResolutionFromPixels(false);
    // Both sides shrink by the same factor, about 0.602: 1920 becomes 1155.56 and 1080 becomes
    // 650. Passing true below gives the full width instead.
    EXPECT_NEAR(res.x, 1155.5555f, 0.01f);
    EXPECT_NEAR(res.y, 649.99994f, 0.001f);
    EXPECT_NEAR(MobileAdaptationScreen::GetScreenResolutionFromPixels(true).x, 1920, 0.01f);
    // The offset is the whole difference, not the margin on one side: 1920 - 1155.56 = 764.44, and
    // in height 1080 - 650 = 430.
    EXPECT_NEAR(MobileAdaptationScreen::GetOffset().x, 764.44446f, 0.01f);
    EXPECT_NEAR(MobileAdaptationScreen::GetOriginalOffset().y, 430.00006f, 0.01f);
    // The point is the right end of the reduced canvas, placed half the offset in (764.44 / 2 =
    // 382.22, 430 / 2 = 215). Taking the margin off and dividing by the factor gives 1155.56 /
    // 0.602 = 1920 and 0; z passes through.
    const glm::vec3 back =
        MobileAdaptationScreen::AdaptivePositionFromMatch3ToOriginal({382.22223f + 1155.5555f, 215.0f, 1});
    EXPECT_NEAR(back.x, 1920, 0.05f);
    EXPECT_NEAR(back.y, 0, 0.05f);
    EXPECT_EQ(back.z, 1);
    // The reduced canvas spans the view: its corner pixel is the view's corner.
    const glm::vec2 corner = MobileAdaptationScreen::ConvertCanvasPixelToWorldPosMatch3(1920, 1080);
    EXPECT_NEAR(corner.x, 9.6f, 1e-4f);
    EXPECT_NEAR(corner.y, 5.4f, 1e-4f);
    engine::Camera::SetScreenSize({1440, 1080});
    // On a narrower screen the left edge still maps to -9.6, half the reference width, rather than
    // to the -7.2 of the visible view.
    EXPECT_NEAR(MobileAdaptationScreen::ConvertCanvasPixelToWorldPosMatch3(0, 0).x, -9.6f, 1e-4f);
}

TEST(GameCoordsTest, PixelsAndViewportToCanvas) {
    // The origin moves to the corner at (-960, -540) and y is flipped: (960, 540) gives 1920 / 100
    // = 19.2 and -1080 / 100 = -10.8.
    EXPECT_EQ(GameCoords::PixelsToCameraPosition(-960, -540), glm::vec2(0, 0));
    const glm::vec2 far = GameCoords::PixelsToCameraPosition(960, 540);
    EXPECT_NEAR(far.x, 19.2f, 1e-5f);
    EXPECT_NEAR(far.y, -10.8f, 1e-5f);
    // Without an interface canvas the reference size stands in.
    EXPECT_EQ(GameCoords::ViewportPointToCanvas({0.5f, 0.5f, 3}), glm::vec3(0, 0, 3));
    // The viewport's middle is the canvas origin, so x = 1 gives (1 - 0.5) * 1920 = 960 and y = 0
    // gives -540.
    EXPECT_EQ(GameCoords::ViewportPointToCanvas({1, 0, 0}), glm::vec3(960, -540, 0));
}

TEST_F(ScreenTest, SpritesFitTheCameraView) {
    engine::Camera::SetScreenSize({2400, 1080});
    engine::Node camera_node("camera");
    auto* camera = camera_node.AddComponent<engine::Camera>();
    engine::Node node("backdrop");
    auto* renderer = node.AddComponent<engine::SpriteRenderer>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {1200, 540}; // 12 by 5.4 units
    renderer->SetSprite(sprite);
    node.SetLocalPosition({1, 2, 3});

    SpritesUtils::StretchCenter(*renderer, *camera); // the view is 24 by 10.8 units
    EXPECT_NEAR(node.LocalScale().x, 2.0f, 1e-5f);
    // Centring replaces x and y but keeps z, so the sprite's depth is unchanged.
    EXPECT_EQ(node.LocalPosition(), glm::vec3(0, 0, 3));
    SpritesUtils::StretchLeft(*renderer, *camera);
    EXPECT_NEAR(node.LocalScale().y, 2.0f, 1e-5f);
    // Half of the 24 unit view lies left of the centre, hence -12; the height is scaled by 10.8 /
    // 5.4 = 2.
    EXPECT_NEAR(node.LocalPosition().x, -12.0f, 1e-4f);
    SpritesUtils::StretchTop(*renderer, *camera);
    EXPECT_NEAR(node.LocalScale().x, 2.0f, 1e-5f);
    // The vertical scale of 2 left by StretchLeft is set back to 1: stretching along the top fits
    // the width alone.
    EXPECT_EQ(node.LocalScale().y, 1.0f);
    EXPECT_NEAR(node.LocalPosition().y, 5.4f, 1e-5f);
    // Not under a rectangle: full-screen stretching leaves it be.
    const glm::vec3 before = node.LocalScale();
    SpritesUtils::StretchFullScreen(*renderer, *camera);
    EXPECT_EQ(node.LocalScale(), before);
    SpritesUtils::SetAlpha(*renderer, 0.25f);
    EXPECT_EQ(renderer->GetColor().a, 0.25f);
    EXPECT_EQ(renderer->GetColor().r, 1.0f);
}

TEST(ImageExtensionsTest, FitAspectRatioNeedsAFitter) {
    engine::Node bare("bare");
    auto* image = bare.AddComponent<engine::Image>();
    ImageExtensions::FitAspectRatio(*image, engine::AspectFitter::Mode::FitInParent); // nothing to set
    // The call must not add a fitter of its own to a node that has none.
    EXPECT_EQ(bare.GetComponent<engine::AspectFitter>(), nullptr);

    engine::Node fitted("fitted");
    auto* fitter = fitted.AddComponent<engine::AspectFitter>();
    auto* picture = fitted.AddComponent<engine::Image>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {300, 100};
    picture->SetSprite(sprite);
    ImageExtensions::FitAspectRatio(*picture, engine::AspectFitter::Mode::EnvelopeParent);
    EXPECT_EQ(fitter->GetMode(), engine::AspectFitter::Mode::EnvelopeParent);
    // With no ratio passed, it comes from the sprite: 300 / 100 = 3. An explicit ratio, as in the
    // next call, takes precedence over the sprite's.
    EXPECT_FLOAT_EQ(fitter->AspectRatio(), 3.0f);
    ImageExtensions::FitAspectRatio(*picture, engine::AspectFitter::Mode::FitInParent, 0.5f);
    EXPECT_FLOAT_EQ(fitter->AspectRatio(), 0.5f);
    ImageExtensions::SetAlpha(*picture, 0.5f);
    EXPECT_EQ(picture->GetColor().a, 0.5f);
}

} // namespace
} // namespace peaks
