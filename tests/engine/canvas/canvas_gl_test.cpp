#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/canvas/canvas_fixture.h"
#include "engine/canvas/image.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/scene_helpers.h"

// A camera's canvas drawn over the world by the GL renderer.
namespace {

using engine::Color;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kYellow{1, 1, 0, 1};
const Color kOrange{1, 0.5f, 0, 1};
const Color kWhite{1, 1, 1, 1};
const Color kNight{0, 0, 0.25f, 1};

bool Near(const Color& a, const Color& b) {
    constexpr float kTolerance = 3.0f / 255.0f;
    return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance && std::abs(a.b - b.b) < kTolerance;
}

// A 16-pixel white square with a 4-pixel orange frame, sliced along the frame.
engine::SpritePtr FramedSprite() {
    constexpr int kSize = 16;
    constexpr int kFrame = 4;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            bool frame = x < kFrame || y < kFrame || x >= kSize - kFrame || y >= kSize - kFrame;
            const Color& c = frame ? kOrange : kWhite;
            uint8_t* p = &rgba[(y * kSize + x) * 4];
            p[0] = static_cast<uint8_t>(c.r * 255);
            p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            p[3] = 255;
        }
    }
    auto texture = std::make_shared<engine::Texture>("framed", kSize, kSize, std::move(rgba));
    texture->SetFilter(engine::Texture::Filter::Nearest);
    auto sprite = std::make_shared<engine::Sprite>(*test::MakeSprite(texture, kSize, "framed"));
    sprite->border = glm::vec4(kFrame);
    sprite->pixels_per_unit = 5; // each frame pixel is 20 canvas units, about 3 screen pixels
    return sprite;
}

class CanvasOnScreen : public test::GlTest {};

// The canvas drawn by a camera of its own over a night background, above the world's sprites.
void ShowOnCamera(canvas_test::CanvasScene& ui) {
    engine::Camera* camera = test::AddCamera(ui.scene);
    camera->SetBackground(kNight);
    ui.canvas->SetWorldCamera(camera);
    ui.canvas->SetSortingOrder(1);
}

TEST_F(CanvasOnScreen, SlicedAndFilledImagesOverASprite) {
    // At 320 by 180 the 1920 by 1080 canvas shows at a sixth: 6 canvas units a pixel.
    canvas_test::CanvasScene ui({kWidth, kHeight});
    ShowOnCamera(ui);
    // A quartered card under the right image: 100 pixels square around (235, 90).
    const Color quadrants[4] = {kRed, kGreen, kBlue, kYellow};
    test::AddSprite(ui.scene.Root(), "Card", test::MakeSprite(test::QuadrantTexture(quadrants), 600), {4.5f, 0, 0});

    auto* sliced = ui.Rect("Sliced", {600, 300}, {-450, 0})->AddComponent<engine::Image>();
    sliced->SetSprite(FramedSprite());
    sliced->SetType(engine::Image::Type::Sliced);
    auto* filled = ui.Rect("Filled", {600, 600}, {450, 0})->AddComponent<engine::Image>();
    filled->SetSprite(test::MakeSprite(test::SolidTexture(kWhite), 4));
    filled->SetColor(kGreen);
    filled->SetType(engine::Image::Type::Filled);
    filled->SetFillMethod(engine::Image::FillMethod::Radial360);
    filled->SetFillAmount(0.75f);
    ui.Layout();

    DrawFrame(ui.scene);
    Shot("canvas_images");
    // The sliced panel spans x 35..135, y 65..115 from the top; its frame stays about 13 pixels
    // wide however the panel stretches, and its middle stretches white.
    EXPECT_TRUE(Near(PixelAt(85, 90), kWhite));
    EXPECT_TRUE(Near(PixelAt(120, 90), kWhite));
    EXPECT_TRUE(Near(PixelAt(40, 90), kOrange));
    EXPECT_TRUE(Near(PixelAt(85, 70), kOrange));
    EXPECT_TRUE(Near(PixelAt(130, 110), kOrange));
    EXPECT_TRUE(Near(PixelAt(20, 90), kNight));
    // Three quarters of a clockwise sweep from the top: the upper-left quarter stays open and
    // shows the card's red quadrant; the rest is the green image over the card.
    EXPECT_TRUE(Near(PixelAt(210, 65), kRed));
    EXPECT_TRUE(Near(PixelAt(260, 65), kGreen));
    EXPECT_TRUE(Near(PixelAt(260, 115), kGreen));
    EXPECT_TRUE(Near(PixelAt(210, 115), kGreen));
    EXPECT_TRUE(Near(PixelAt(300, 90), kNight));
}

TEST_F(CanvasOnScreen, APanelTheCameraLeavesOutHidesNothing) {
    // A solid panel on a canvas nearer than the camera's near plane is not drawn, so the card
    // under it stays in sight however solid the panel is.
    canvas_test::CanvasScene ui({kWidth, kHeight});
    ShowOnCamera(ui);
    ui.canvas->SetPlaneDistance(0.1f);
    test::AddSprite(ui.scene.Root(), "Card", test::MakeSprite(test::SolidTexture(kRed), 600));
    ui.Rect("Panel", {1920, 1080})->AddComponent<engine::Image>();
    ui.Layout();
    for (int frame = 0; frame < 2; ++frame) { // the second knows the panel's texture is opaque
        DrawFrame(ui.scene);
        EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kRed)) << "frame " << frame;
    }
}

} // namespace
