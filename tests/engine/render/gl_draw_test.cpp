#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <unistd.h>

#include <GLES3/gl3.h>

#include "engine/assets/picture.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_helpers.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture_release.h"
#include "support/log_capture.h"
#include "support/png_file.h"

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

using engine::Node;
using engine::Renderable;
using engine::Scene;
using engine::ShaderKind;
using engine::SpriteRenderer;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};

class Drawing : public test::GlTest {
protected:
    // The pixel under a field position, for the default orthographic camera.
    Color At(float x, float y) const {
        return PixelAt(static_cast<int>((x + 9.6f) / 19.2f * kWidth), static_cast<int>((5.4f - y) / 10.8f * kHeight));
    }

    // Draws the scene's frame, and before it the same frame with a renderer that keeps nothing
    // yet: the largest difference of a channel between the two, in levels of 8 bits.
    int DrawnAgainstFresh(engine::Scene& scene) {
        engine::Renderer fresh;
        std::string error;
        EXPECT_TRUE(fresh.Init(&error)) << error;
        fresh.Draw(Collector().Collect(scene), kWidth, kHeight);
        const auto expected = fresh.ReadPixels(kWidth, kHeight);
        DrawFrame(scene);
        const auto drawn = GetRenderer().ReadPixels(kWidth, kHeight);
        EXPECT_EQ(drawn.size(), expected.size());
        int worst = 0;
        for (size_t i = 0; i < std::min(drawn.size(), expected.size()); ++i)
            worst = std::max(worst, std::abs(drawn[i] - expected[i]));
        return worst;
    }
};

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

namespace {

TEST_F(Drawing, SortingOrderDecidesWhatIsOnTop) {
    Scene scene;
    AddCamera(scene);
    SpriteRenderer* red = AddSprite(scene.Root(), "Red", MakeSprite(SolidTexture(kRed), 300));
    SpriteRenderer* blue = AddSprite(scene.Root(), "Blue", MakeSprite(SolidTexture(kBlue), 300), {1, 0, 0});
    red->SetSortingOrder(1);
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0.5f, 0), kRed)); // drawn first in the tree, but higher in order
    // A sorting group lifts the blue sprite's whole subtree above, whatever the sprite's order.
    Node* group = scene.Root()->CreateChild("Group");
    group->AddComponent<engine::SortingGroup>()->SetSortingOrder(2);
    blue->GetNode()->SetParent(group);
    blue->SetSortingOrder(-100);
    DrawFrame(scene);
    Shot("render_sorting");
    EXPECT_TRUE(Near(At(0.5f, 0), kBlue));
    EXPECT_TRUE(Near(At(-1, 0), kRed));
}

TEST_F(Drawing, MaskCutsContentToItsShape) {
    Scene scene;
    AddCamera(scene);
    // The mask's shape is the left half of a 4-unit square: its right half is transparent.
    const Color halves[4] = {kRed, Color::Clear(), kRed, Color::Clear()};
    Node* mask_node = scene.Root()->CreateChild("Mask");
    mask_node->AddComponent<engine::SpriteMask>()->SetSprite(MakeSprite(test::QuadrantTexture(halves), 400));
    AddSprite(mask_node, "Inside", MakeSprite(SolidTexture(kGreen), 600))
        ->SetMaskInteraction(Renderable::MaskInteraction::VisibleInside);
    SpriteRenderer* outside = AddSprite(mask_node, "Outside", MakeSprite(SolidTexture(kBlue), 600));
    outside->SetMaskInteraction(Renderable::MaskInteraction::VisibleOutside);
    outside->SetSortingOrder(1);
    // After the mask's subtree the stencil is as before: inside-only content outside any mask
    // shows nowhere.
    SpriteRenderer* later = AddSprite(scene.Root(), "Later", MakeSprite(SolidTexture(kRed), 800));
    later->SetMaskInteraction(Renderable::MaskInteraction::VisibleInside);
    later->SetSortingOrder(5);
    // An earlier frame left the stencil set everywhere: it is cleared wherever an item reads it.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(1);
    glClear(GL_STENCIL_BUFFER_BIT);
    glClearStencil(0);
    DrawFrame(scene);
    Shot("render_mask");
    EXPECT_TRUE(Near(At(-1, 0), kGreen));    // inside the shape
    EXPECT_TRUE(Near(At(1, 0), kBlue));      // the transparent half is no part of the shape
    EXPECT_TRUE(Near(At(-2.5f, 0), kBlue));  // beyond the mask sprite
    EXPECT_TRUE(Near(At(-3.5f, 0), kBlack)); // beyond the content, the late sprite does not show
}

TEST_F(Drawing, MeshesHideWhatIsBehindThemWhateverTheOrder) {
    Scene scene;
    engine::Camera* camera = AddCamera(scene, false);
    camera->SetBackground(kBlack);
    auto quad = std::make_shared<engine::Mesh>();
    quad->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    quad->indices = {0, 1, 2, 0, 2, 3};
    auto add = [&](const char* name, float z, Color color, int order) {
        Node* node = scene.Root()->CreateChild(name);
        node->SetLocalPosition({0, 0, z});
        auto* mesh = node->AddComponent<engine::MeshRenderer>();
        mesh->SetMesh(quad);
        mesh->SetColor(color);
        mesh->SetSortingOrder(order);
        return mesh;
    };
    add("Near", 0, kBlue, 0);
    add("Far", 1, kRed, 1); // drawn later, but further away
    // A model part crossing the others: tilted through the plane of the near quad.
    engine::MeshRenderer* tilted = add("Tilted", 0, kGreen, 2);
    tilted->GetNode()->SetLocalEuler({0, 60, 0});
    tilted->GetNode()->SetLocalScale({3, 0.3f, 1});
    DrawFrame(scene);
    Shot("render_depth");
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2 + 12), kBlue));
    // Where the tilted quad comes nearer than the blue one it shows, where it goes behind it hides.
    const Color left = PixelAt(kWidth / 2 - 10, kHeight / 2);
    const Color right = PixelAt(kWidth / 2 + 10, kHeight / 2);
    EXPECT_TRUE(Near(left, kGreen) != Near(right, kGreen)) << "one side of the tilted quad must be hidden";
}

// A mesh wholly outside the view paints no pixel and leaves no depth: it is not drawn at all.
// Across the view's edge it is.
TEST_F(Drawing, AMeshOutsideTheViewIsNotDrawn) {
    Scene scene;
    AddCamera(scene, false)->SetBackground(kBlack);
    auto quad = std::make_shared<engine::Mesh>();
    quad->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    quad->indices = {0, 1, 2, 0, 2, 3};
    Node* node = scene.Root()->CreateChild("Mesh");
    auto* mesh = node->AddComponent<engine::MeshRenderer>();
    mesh->SetMesh(quad);
    mesh->SetColor(kBlue);
    node->SetLocalPosition({0, 1000, 0});
    DrawFrame(scene);
    EXPECT_EQ(GetRenderer().Stats().draw_calls, 0u);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kBlack));
    node->SetLocalScale({1000, 1, 1}); // from far left to far right, across the middle
    node->SetLocalPosition({0, 0, 0});
    DrawFrame(scene);
    EXPECT_EQ(GetRenderer().Stats().draw_calls, 1u);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kBlue));
}

TEST_F(Drawing, TexturesUploadAgainWhenTheirPixelsChange) {
    Scene scene;
    AddCamera(scene);
    engine::TexturePtr texture = SolidTexture(kRed);
    AddSprite(scene.Root(), "Sprite", MakeSprite(texture, 300));
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kRed));
    auto& pixels = texture->MutablePixels();
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 0;
        pixels[i + 1] = 255;
    }
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kGreen));
}

TEST_F(Drawing, TexturesOutliveTheirRenderer) {
    Scene scene;
    AddCamera(scene);
    engine::TexturePtr texture = SolidTexture(kRed);
    AddSprite(scene.Root(), "Sprite", MakeSprite(texture, 300));
    {
        engine::Renderer first;
        ASSERT_TRUE(first.Init(nullptr));
        first.Draw(Collector().Collect(scene), kWidth, kHeight);
        ASSERT_NE(texture->GpuHandle(), 0u);
    }
    // The first renderer took its GL objects with it; a second one uploads the texture afresh.
    EXPECT_EQ(texture->GpuHandle(), 0u);
    engine::Renderer second;
    ASSERT_TRUE(second.Init(nullptr));
    second.Draw(Collector().Collect(scene), kWidth, kHeight);
    const auto pixels = second.ReadPixels(kWidth, kHeight);
    const size_t centre = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    EXPECT_EQ(pixels[centre], 255);
    EXPECT_EQ(pixels[centre + 1], 0);
}

// A 2 x 2 picture as a game file holds it, decoded as the game decodes it.
engine::TexturePtr PackedPicture(const std::vector<uint8_t>& rgba) {
    // One file per test process: tests run side by side, from several build trees at once.
    const std::string path = ::testing::TempDir() + "render_packed_picture_" + std::to_string(::getpid()) + ".png";
    if (!engine::WritePng(path, 2, 2, rgba)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return engine::DecodePicture("packed_picture", bytes, nullptr);
}

TEST_F(Drawing, DecodedPicturesHoldPixelsOnlyWhileTheyAreWanted) {
    engine::TexturePtr picture = PackedPicture(std::vector<uint8_t>(16, 255));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_FALSE(picture->HoldsPixels());

    Scene scene;
    AddCamera(scene);
    AddSprite(scene.Root(), "Picture", MakeSprite(picture, 300))->SetColor(kGreen);
    engine::TexturePtr written = SolidTexture(kRed);
    AddSprite(scene.Root(), "Written", MakeSprite(written, 100))->GetNode()->SetLocalPosition({5, 0, 0});
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    EXPECT_TRUE(Near(At(5, 0), kRed));
    // The driver has the picture; pixels made in memory have nothing to be made again from.
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_TRUE(written->HoldsPixels());

    // Pixels changed by hand are kept: the packed bytes no longer describe them.
    picture->MutablePixels()[0] = 0;
    DrawFrame(scene);
    EXPECT_TRUE(picture->HoldsPixels());
}

// A change of screens: what only the old screen drew leaves the driver once the new one shows,
// and comes back whole when drawn again. A hidden screen under a cover still uploads.
TEST_F(Drawing, ASweepLetsGoOfWhatTheOldScreenDrew) {
    engine::TexturePtr old_screen = PackedPicture(std::vector<uint8_t>(16, 255));
    engine::TexturePtr new_screen = SolidTexture(kRed);
    ASSERT_TRUE(old_screen);
    Scene scene;
    AddCamera(scene);
    SpriteRenderer* left = AddSprite(scene.Root(), "Old", MakeSprite(old_screen, 300));
    left->SetColor(kGreen);
    left->GetNode()->SetLocalPosition({-5, 0, 0});
    SpriteRenderer* right = AddSprite(scene.Root(), "New", MakeSprite(new_screen, 300));
    right->GetNode()->SetActive(false);
    DrawFrame(scene);
    EXPECT_NE(old_screen->GpuHandle(), 0u);

    left->GetNode()->SetActive(false);
    right->GetNode()->SetActive(true);
    engine::BeginTextureSweep();
    DrawFrame(scene);
    EXPECT_NE(old_screen->GpuHandle(), 0u) << "nothing goes before the sweep ends";
    engine::EndTextureSweep();
    DrawFrame(scene);
    EXPECT_EQ(old_screen->GpuHandle(), 0u);
    EXPECT_NE(new_screen->GpuHandle(), 0u);
    EXPECT_TRUE(new_screen->HoldsPixels()) << "pixels made in memory stay to upload again";
    EXPECT_TRUE(Near(At(0, 0), kRed));

    // Back again: the picture unpacks and uploads once more, and the end of a sweep that never
    // began lets nothing go.
    left->GetNode()->SetActive(true);
    engine::EndTextureSweep();
    DrawFrame(scene);
    EXPECT_NE(old_screen->GpuHandle(), 0u);
    EXPECT_TRUE(Near(At(-5, 0), kGreen));
    EXPECT_FALSE(old_screen->HoldsPixels());

    // A picture under an opaque cover is not painted but uploads all the same.
    engine::TexturePtr covered = PackedPicture(std::vector<uint8_t>(16, 255));
    SpriteRenderer* under = AddSprite(scene.Root(), "Under", MakeSprite(covered, 100));
    under->SetSortingOrder(-1);
    DrawFrame(scene);
    EXPECT_NE(covered->GpuHandle(), 0u);
    EXPECT_TRUE(Near(At(0, 0), kRed));
}

// A picture is measured from its header when read and unpacked when first drawn: one whose image
// data cannot be unpacked, its checksums right, is drawn white and named once in the log.
TEST_F(Drawing, APictureThatCannotBeUnpackedIsDrawnWhite) {
    const std::string broken = test::PngFile(2, 2, 8, 6, "\x78\x9c\xff\xff\xff\xff");
    engine::TexturePtr picture = engine::DecodePicture("broken_picture", broken, nullptr);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
    Scene scene;
    AddCamera(scene);
    AddSprite(scene.Root(), "Picture", MakeSprite(picture, 300))->SetColor(kGreen);
    test::LogCapture log;
    DrawFrame(scene);
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_NE(log.Problems()[0].find("broken_picture"), std::string::npos) << log.Problems()[0];
}
TEST_F(Drawing, ALetGoPictureUploadsAgainForANewRenderer) {
    engine::TexturePtr picture = PackedPicture({0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
    ASSERT_TRUE(picture);
    Scene scene;
    AddCamera(scene);
    AddSprite(scene.Root(), "Picture", MakeSprite(picture, 300));
    for (int round = 0; round < 2; ++round) {
        engine::Renderer renderer;
        ASSERT_TRUE(renderer.Init(nullptr));
        renderer.Draw(Collector().Collect(scene), kWidth, kHeight);
        EXPECT_FALSE(picture->HoldsPixels());
        const auto pixels = renderer.ReadPixels(kWidth, kHeight);
        const size_t centre = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
        EXPECT_EQ(pixels[centre], 0) << "round " << round;
        EXPECT_EQ(pixels[centre + 1], 255) << "round " << round;
    }
}

TEST_F(Drawing, AStillBackdropIsCopiedFromItsKeptPictureUntilSomethingInItChanges) {
    Scene scene;
    AddCamera(scene)->SetBackground({0, 0, 0.5f, 1});
    // Three layers over the whole view, then a small sprite; only the last one will move.
    AddSprite(scene.Root(), "Sky", MakeSprite(SolidTexture(kBlack), 2000));
    AddSprite(scene.Root(), "Far", MakeSprite(SolidTexture(kBlue), 2000));
    SpriteRenderer* near = AddSprite(scene.Root(), "Near", MakeSprite(SolidTexture(kRed), 2000));
    near->SetColor({1, 1, 1, 0.5f});
    SpriteRenderer* card = AddSprite(scene.Root(), "Card", MakeSprite(SolidTexture(kGreen), 100));
    DrawFrame(scene);
    const auto drawn = GetRenderer().ReadPixels(kWidth, kHeight);
    EXPECT_EQ(GetRenderer().Stats().draw_calls, 3u) << "the sky lies all under the far layer";
    for (int frame = 0; frame < 3; ++frame) DrawFrame(scene);
    EXPECT_EQ(GetRenderer().Stats().draw_calls, 0u) << "a picture that stays the same is copied";
    EXPECT_EQ(GetRenderer().ReadPixels(kWidth, kHeight), drawn);

    const Color mixed{0.5f, 0, 0.5f, 1};
    card->GetNode()->SetLocalPosition({4, 0, 0});
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(4, 0), kGreen));
    EXPECT_TRUE(Near(At(0, 0), mixed)) << "the card's old place shows the layers again";
    for (int frame = 0; frame < 3; ++frame) DrawFrame(scene);
    EXPECT_TRUE(Near(At(4, 0), kGreen));
    EXPECT_TRUE(Near(At(0, 0), mixed));

    near->SetColor({1, 1, 1, 1});
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kRed)) << "a layer changed under the kept picture";
    EXPECT_TRUE(Near(At(4, 0), kGreen));
}

// Images that share one material, as a shine's do, change when its values change in place: the
// kept picture that holds them is drawn anew.
TEST_F(Drawing, AKeptPictureFollowsTheValuesOfASharedMaterial) {
    Scene scene;
    AddCamera(scene)->SetBackground({0, 0, 0.5f, 1});
    AddSprite(scene.Root(), "Sky", MakeSprite(SolidTexture(kBlack), 2000));
    AddSprite(scene.Root(), "Far", MakeSprite(SolidTexture(kBlue), 2000));
    auto shine = std::make_shared<engine::Material>(*engine::DefaultMaterial(ShaderKind::Shine));
    shine->properties.SetVector("_Color", {1, 1, 1, 1});
    shine->properties.SetFloat("_Progress", 1.5f); // between sweeps, the band off the sprite
    SpriteRenderer* icon = AddSprite(scene.Root(), "Icon", MakeSprite(SolidTexture({0.2f, 0.2f, 0.2f, 1}), 2000));
    icon->SetMaterial(shine);
    for (int frame = 0; frame < 4; ++frame) DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), {0.2f, 0.2f, 0.2f, 1}));
    shine->properties.SetFloat("_Progress", 0.5f); // the band crosses the middle
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), Color::White())) << "the band shows on the kept picture's images";
}

// A widened window's new part shows the kept backdrop too, not what the screen held there before.
TEST_F(Drawing, AKeptBackdropFillsAWidenedWindow) {
    Scene scene;
    AddCamera(scene)->SetBackground({0, 0, 0.5f, 1});
    AddSprite(scene.Root(), "Sky", MakeSprite(SolidTexture(kBlack), 2000));
    AddSprite(scene.Root(), "Far", MakeSprite(SolidTexture(kBlue), 2000));
    AddSprite(scene.Root(), "Near", MakeSprite(SolidTexture(kRed), 2000));
    engine::Camera::SetScreenSize({kWidth / 2, kHeight});
    for (int frame = 0; frame < 4; ++frame) GetRenderer().Draw(Collector().Collect(scene), kWidth / 2, kHeight);
    engine::Camera::SetScreenSize({kWidth, kHeight});
    for (int frame = 0; frame < 4; ++frame) {
        // A window system may hand over a fresh buffer for every frame.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawFrame(scene);
    }
    EXPECT_EQ(GetRenderer().Stats().draw_calls, 0u) << "the backdrop is copied from its kept picture";
    EXPECT_TRUE(Near(PixelAt(4, kHeight / 2), kRed));
    EXPECT_TRUE(Near(PixelAt(kWidth - 4, kHeight / 2), kRed)) << "the widened part of the window";
}

TEST_F(Drawing, WhatAnOpaqueCoverHidesIsNotPainted) {
    Scene scene;
    AddCamera(scene)->SetBackground({0, 0, 0.5f, 1});
    // A map over the whole view, a prop on it, and a popup's solid board over the middle, from
    // top to bottom.
    AddSprite(scene.Root(), "Map", MakeSprite(SolidTexture(kRed), 2000));
    SpriteRenderer* prop = AddSprite(scene.Root(), "Prop", MakeSprite(SolidTexture(kGreen), 100));
    prop->SetSortingOrder(1);
    SpriteRenderer* board = AddSprite(scene.Root(), "Board", MakeSprite(SolidTexture(kBlue), 1080));
    board->SetSortingOrder(2);
    DrawFrame(scene); // the board's texture is not known to be opaque before it is uploaded
    const auto drawn = GetRenderer().ReadPixels(kWidth, kHeight);
    DrawFrame(scene);
    EXPECT_EQ(GetRenderer().ReadPixels(kWidth, kHeight), drawn) << "the map is painted around the board only";
    const size_t calls = GetRenderer().Stats().draw_calls;
    prop->GetNode()->SetActive(false);
    DrawFrame(scene);
    EXPECT_EQ(GetRenderer().Stats().draw_calls, calls) << "the prop under the board is not drawn";
    prop->GetNode()->SetActive(true);

    // A board that lets the map through, and one moved aside, hide nothing.
    board->SetColor({1, 1, 1, 0.5f});
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), {0, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(At(2, 0), {0.5f, 0, 0.5f, 1}));
    board->SetColor({1, 1, 1, 1});
    board->GetNode()->SetLocalPosition({8, 0, 0});
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    EXPECT_TRUE(Near(At(-2, 0), kRed));
    EXPECT_TRUE(Near(At(6, 0), kBlue));
}

// A picture `size` texels a side, each texel's colour from `paint` (x, y from the top), filtered
// linearly as the game's pictures are.
engine::TexturePtr Painted(int size, const std::function<Color(int, int)>& paint) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint32_t packed = paint(x, y).Pack();
            for (int k = 0; k < 4; ++k)
                pixels[static_cast<size_t>((y * size + x) * 4 + k)] = (packed >> (8 * k)) & 0xFF;
        }
    }
    return std::make_shared<engine::Texture>("painted", size, size, std::move(pixels));
}

// Opaque shades across the picture, so that a part painted out of place shows.
Color Shade(int x, int y, int size) {
    return {static_cast<float>(x) / static_cast<float>(size), static_cast<float>(y) / static_cast<float>(size), 0.6f,
            1};
}

// A card or a frame: shaded, with a clear rim of `rim` texels and corners rounded by `radius`.
engine::TexturePtr RoundedPicture(int size, int rim, int radius) {
    return Painted(size, [=](int x, int y) {
        const int cx = std::clamp(x, rim + radius, size - rim - radius - 1);
        const int cy = std::clamp(y, rim + radius, size - rim - radius - 1);
        const bool outside = x < rim || y < rim || x >= size - rim || y >= size - rim ||
                             (x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius;
        return outside ? Color::Clear() : Shade(x, y, size);
    });
}

// Covers made of several opaque parts leave out what they hide and nothing else: each scene
// draws the same pixels with and without them, frame after frame, and the sprite that lies
// wholly under the parts together is not drawn at all. In the last scene all but the board stays
// the same, so later frames copy the rest from a kept picture, around the board.
TEST_F(Drawing, CoversOfSeveralOpaquePartsChangeNoPixel) {
    struct Built {
        Node* hidden = nullptr;             // lies wholly under the covers
        SpriteRenderer* changing = nullptr; // changes its colour every frame: what lies above is drawn anew
        size_t fewest_calls = 0;            // when items of one run are cut apart around what covers them
    };
    struct Case {
        const char* name;
        std::function<Built(Scene&)> build;             // from the bottom up
        std::vector<std::pair<glm::vec2, Color>> shown; // what shows between and through the covers
    };
    const auto add = [](Scene& scene, const char* name, engine::TexturePtr texture, glm::vec2 at, glm::vec2 size) {
        SpriteRenderer* sprite = AddSprite(scene.Root(), name, MakeSprite(std::move(texture)), {at, 0});
        sprite->GetNode()->SetLocalScale({size, 1});
        sprite->SetSortingOrder(static_cast<int>(scene.Root()->ChildCount()));
        return sprite;
    };
    // Three layers over the whole view; returns the lowest, which the others hide.
    const auto backdrop = [&add](Scene& scene) {
        SpriteRenderer* sky = add(scene, "Sky", SolidTexture(kBlack), {0, 0}, {20, 20});
        add(scene, "Sea", SolidTexture(kBlue), {0, 0}, {20, 20});
        add(scene, "Map", Painted(64, [](int x, int y) { return Shade(x, y, 64); }), {0, 0}, {20, 20});
        return sky;
    };
    const Case cases[] = {
        {"a sliced frame: its rim and round corners let through what lies under them",
         [&](Scene& scene) {
             SpriteRenderer* sky = backdrop(scene);
             add(scene, "UnderTheRim", SolidTexture(kGreen), {-8.95f, 0}, {0.15f, 4});
             add(scene, "UnderTheCorner", SolidTexture(kGreen), {-8.8f, 4.3f}, {0.2f, 0.2f});
             // Across the seam of the frame's left side and its middle.
             Node* hidden = add(scene, "UnderTheSeam", SolidTexture(kRed), {-6.6f, 0}, {2, 2})->GetNode();
             auto frame = std::make_shared<engine::Sprite>(*MakeSprite(RoundedPicture(64, 8, 12), 64));
             frame->pixels_per_unit = 10;
             frame->border = {24, 24, 24, 24};
             SpriteRenderer* board = AddSprite(scene.Root(), "Frame", frame);
             board->SetMode(SpriteRenderer::DrawMode::Sliced);
             board->SetSize({18, 9});
             board->SetSortingOrder(10);
             return Built{hidden, sky};
         },
         {{{-8.95f, 0}, kGreen}, {{-8.8f, 4.3f}, kGreen}}},
        {"boards side by side and cards apart, with a veil over them and a picture with a hole",
         [&](Scene& scene) {
             SpriteRenderer* sky = backdrop(scene);
             Node* hidden = add(scene, "UnderTheSeam", SolidTexture(kGreen), {0, 1}, {2, 2})->GetNode();
             add(scene, "AcrossTheTop", SolidTexture(kGreen), {3, 4}, {2, 2});
             add(scene, "Left", SolidTexture(kBlue), {-3, 1}, {6, 6});
             add(scene, "Right", SolidTexture(kBlue), {3, 1}, {6, 6});
             add(scene, "Holed",
                 Painted(64,
                         [](int x, int y) {
                             const bool hole = x >= 20 && x < 44 && y >= 20 && y < 44;
                             return hole ? Color::Clear() : Shade(x, y, 64);
                         }),
                 {-3, 1}, {4, 4});
             add(scene, "Veil", SolidTexture(Color::White()), {3, 0}, {4, 2})->SetColor({1, 1, 1, 0.5f});
             add(scene, "Strip", SolidTexture(kRed), {0, -4}, {18, 1.5f});
             for (float x : {-6.0f, 0.0f, 6.0f}) add(scene, "Card", RoundedPicture(64, 8, 8), {x, -4}, {4, 2.5f});
             return Built{hidden, sky};
         },
         {{{3, 4.5f}, kGreen}, {{-3, 1}, kBlue}, {{3, 0}, {0.5f, 0.5f, 1, 1}}, {{-3, -4}, kRed}, {{3, -4}, kRed}}},
        {"a dimming, a frame, a card and a panel from one picture, each over the one before: the run they "
         "make is cut where a later one hides an earlier one",
         [&](Scene& scene) {
             SpriteRenderer* sky = backdrop(scene);
             const engine::TexturePtr picture = Painted(64, [](int x, int y) { return Shade(x, y, 64); });
             add(scene, "Dimming", picture, {0, 0}, {30, 18})->SetColor({0, 0, 0, 0.5f});
             add(scene, "Frame", picture, {0, 0}, {18, 10});
             Node* hidden = add(scene, "UnderThePanel", picture, {0, 0}, {4, 3})->GetNode();
             add(scene, "Panel", picture, {0, 0}, {12, 6})->SetColor({0.5f, 0.5f, 0.5f, 1});
             return Built{hidden, sky, 9};
         },
         {}},
        {"a board on the bare background, which is cleared around it",
         [&](Scene& scene) {
             Node* hidden = add(scene, "UnderTheBoard", SolidTexture(kGreen), {0, 0}, {2, 2})->GetNode();
             SpriteRenderer* board =
                 add(scene, "Board", Painted(64, [](int x, int y) { return Shade(x, y, 64); }), {2, 1}, {10, 6});
             return Built{hidden, board};
         },
         {{{-8, -4}, {0, 0, 0.5f, 1}}, {{8, 4.5f}, {0, 0, 0.5f, 1}}}},
        {"a board over part of a kept backdrop",
         [&](Scene& scene) {
             backdrop(scene);
             add(scene, "Strip", SolidTexture(kRed), {0, -4}, {18, 1.5f});
             for (float x : {-6.0f, 0.0f, 6.0f}) add(scene, "Card", RoundedPicture(64, 8, 8), {x, -4}, {4, 2.5f});
             return Built{nullptr, add(scene, "Board", SolidTexture(kBlue), {0, 1.4f}, {18, 7.5f})};
         },
         {{{-3, -4}, kRed}, {{3, -4}, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        AddCamera(scene)->SetBackground({0, 0, 0.5f, 1});
        const Built built = c.build(scene);
        // A renderer of its own paints everything whole, each frame before the one under test.
        engine::Renderer whole;
        std::string error;
        ASSERT_TRUE(whole.Init(&error)) << error;
        whole.SetOcclusion(false);
        for (int frame = 0; frame < 6; ++frame) {
            built.changing->SetColor(frame % 2 ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
            whole.Draw(Collector().Collect(scene), kWidth, kHeight);
            const auto expected = whole.ReadPixels(kWidth, kHeight);
            // What the frame does not paint or clear keeps this, and shows.
            glDisable(GL_SCISSOR_TEST);
            glClearColor(1, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            DrawFrame(scene);
            ASSERT_EQ(GetRenderer().ReadPixels(kWidth, kHeight), expected) << "frame " << frame;
        }
        for (const auto& [at, colour] : c.shown) EXPECT_TRUE(Near(At(at.x, at.y), colour)) << at.x << ", " << at.y;
        if (!built.hidden) {
            EXPECT_EQ(GetRenderer().Stats().draw_calls, 1u) << "the board alone is drawn, over the kept picture";
            continue;
        }
        const size_t calls = GetRenderer().Stats().draw_calls;
        EXPECT_GE(calls, built.fewest_calls);
        built.hidden->SetActive(false);
        DrawFrame(scene);
        EXPECT_EQ(GetRenderer().Stats().draw_calls, calls) << "the sprite under the covers is not drawn";
    }
}

// A sprite of `texture` stretched to `size` units at `at`, seen by the cameras of `layer`, over
// every sprite added before it.
SpriteRenderer* AddOnLayer(Scene& scene, const char* name, engine::TexturePtr texture, glm::vec2 at, glm::vec2 size,
                           int layer) {
    SpriteRenderer* sprite = AddSprite(scene.Root(), name, MakeSprite(std::move(texture)), {at, 0});
    sprite->GetNode()->SetLocalScale({size, 1});
    sprite->GetNode()->SetLayer(layer);
    sprite->SetSortingOrder(static_cast<int>(scene.Root()->ChildCount()));
    return sprite;
}

// A map with a boat on it, seen by a camera of its own, and a popup's dimming, frame and panel
// seen by a second camera that draws after it.
struct PopupOverMap {
    engine::Camera* popups;
    SpriteRenderer* boat;
    SpriteRenderer* frame;
};
PopupOverMap AddPopupOverMap(Scene& scene) {
    engine::Camera* map = AddCamera(scene, true, "Map");
    map->SetBackground({0, 0, 0.5f, 1});
    map->SetCullingMask(1u << 0);
    engine::Camera* popups = AddCamera(scene, true, "Popups");
    popups->SetDepth(1);
    popups->SetCullingMask(1u << 1);
    AddOnLayer(scene, "Map", Painted(64, [](int x, int y) { return Shade(x, y, 64); }), {0, 0}, {20, 20}, 0);
    SpriteRenderer* boat = AddOnLayer(scene, "Boat", SolidTexture(kRed), {-8, 4}, {1, 1}, 0);
    AddOnLayer(scene, "Dimming", SolidTexture(Color::White()), {0, 0}, {20, 20}, 1)->SetColor({0, 0, 0, 0.5f});
    SpriteRenderer* frame = AddOnLayer(scene, "Frame", RoundedPicture(64, 8, 12), {0, 0}, {18, 10}, 1);
    AddOnLayer(scene, "Panel", Painted(64, [](int x, int y) { return Shade(y, x, 64); }), {0, 0}, {12, 6}, 1);
    return {popups, boat, frame};
}

// A still popup over a moving map: the popup's camera draws over the map's without clearing, so
// it keeps its items as a layer of their own and lays that over the map as it is in each frame.
// The screen shows what drawing the items would, to the rounding of laying kept colours; light
// added on top is drawn anew, for it would add to the layer's coverage too.
TEST_F(Drawing, AStillPopupIsLaidOverTheMovingMapFromItsKeptLayer) {
    for (const bool added_light : {false, true}) {
        SCOPED_TRACE(added_light ? "with light added on the frame" : "a dimming, a frame and a soft glow");
        Scene scene;
        const auto [popups, boat, frame] = AddPopupOverMap(scene);
        popups->SetClearMode(engine::Camera::Clear::Nothing);
        SpriteRenderer* glow = AddOnLayer(scene, "Glow", SolidTexture(Color::White()), {5, 3}, {6, 3}, 1);
        glow->SetColor({1, 1, 0.5f, 0.4f});
        if (added_light) {
            // Over the frame's clear rim, where only the dimming lies under it.
            SpriteRenderer* light =
                AddOnLayer(scene, "Light", SolidTexture({0.3f, 0.2f, 0.1f, 1}), {-3, 4.4f}, {6, 1}, 1);
            light->SetMaterial(engine::DefaultMaterial(ShaderKind::Additive));
        }
        AddOnLayer(scene, "Ribbon", SolidTexture(kGreen), {0, -3}, {10, 1}, 1)->SetColor({1, 1, 1, 0.7f});
        size_t first_calls = 0;
        for (int step = 0; step < 10; ++step) {
            // The boat sails under the dimming, and last under the frame's clear rim.
            boat->GetNode()->SetLocalPosition({-8.0f + static_cast<float>(step), 4.6f, 0});
            if (step >= 4 && step <= 6) {
                // The glow fades and slides a little: the layer is mended where it was and is.
                glow->SetColor({1, 1, 0.5f, 0.2f + 0.1f * static_cast<float>(step)});
                glow->GetNode()->SetLocalPosition({5.0f - 0.6f * static_cast<float>(step - 3), 3, 0});
            }
            if (step == 8) frame->SetColor({0.5f, 0.5f, 0.5f, 1}); // the popup changes: its layer is drawn anew
            EXPECT_LE(DrawnAgainstFresh(scene), 2) << "step " << step;
            if (step == 0) first_calls = GetRenderer().Stats().draw_calls;
            if ((step == 3 || step == 7) && !added_light) {
                EXPECT_LT(GetRenderer().Stats().draw_calls, first_calls) << "the still popup is laid, not drawn";
            }
        }
        EXPECT_TRUE(Near(At(1, 4.75f), {0.5f, 0, 0, 1})) << "the boat shows through the dimming";
    }
}

// A kept item that takes a mask is drawn anew, though nothing else of it changes: here its mask
// lies off the screen, so it shows nowhere once it shows only inside it.
TEST_F(Drawing, AKeptLayerIsDrawnAnewWhenOneOfItsItemsTakesAMask) {
    Scene scene;
    const PopupOverMap built = AddPopupOverMap(scene);
    built.popups->SetClearMode(engine::Camera::Clear::Nothing);
    Node* masked = scene.Root()->CreateChild("OffScreenMask");
    masked->SetLayer(1);
    masked->SetLocalPosition({50, 0, 0});
    auto* mask = masked->AddComponent<engine::SpriteMask>();
    mask->SetSprite(MakeSprite(SolidTexture(kRed), 200));
    mask->SetSortingOrder(50);
    SpriteRenderer* glow = AddSprite(masked, "Glow", MakeSprite(SolidTexture(Color::White()), 300), {-45, 3, 0});
    glow->GetNode()->SetLayer(1);
    glow->SetColor({1, 1, 0.5f, 0.4f});
    for (int step = 0; step < 8; ++step) {
        built.boat->GetNode()->SetLocalPosition({-8.0f + static_cast<float>(step), 4, 0});
        if (step == 4) glow->SetMaskInteraction(Renderable::MaskInteraction::VisibleInside);
        EXPECT_LE(DrawnAgainstFresh(scene), 2) << "step " << step;
    }
}

// The interface's camera clears the screen on the table and draws over the map's picture on the
// map, with the same still items at the moment it changes: a picture kept one way is not laid
// or copied the other way, but drawn anew and kept again the new way.
TEST_F(Drawing, AKeptPictureIsDrawnAnewWhenItsCameraStartsOrStopsClearing) {
    Scene scene;
    const PopupOverMap built = AddPopupOverMap(scene);
    engine::Camera* interface = built.popups;
    interface->SetBackground({0.3f, 0.1f, 0, 1});
    // Each way is kept by the frame before it changes.
    const engine::Camera::Clear ways[] = {engine::Camera::Clear::Color, engine::Camera::Clear::DepthOnly,
                                          engine::Camera::Clear::Color, engine::Camera::Clear::Nothing};
    size_t first_calls = 0;
    for (int step = 0; step < 20; ++step) {
        interface->SetClearMode(ways[step / 5]);
        built.boat->GetNode()->SetLocalPosition({-8.0f + 0.8f * static_cast<float>(step), 4, 0});
        EXPECT_LE(DrawnAgainstFresh(scene), 2) << "step " << step;
        const size_t calls = GetRenderer().Stats().draw_calls;
        if (step % 5 == 0) first_calls = calls;
        if (step % 5 == 4) {
            EXPECT_LT(calls, first_calls) << "step " << step << ": the still items are kept";
        }
    }
}

// Sprites that discard nothing are drawn by lighter programs, without the cut-off and, when
// their vertices are white, without the tint: the pixels are those of the full program, which a
// cut-off just above zero brings back (it discards only clear texels, which paint nothing).
TEST_F(Drawing, LighterSpriteProgramsPaintWhatTheFullOneDoes) {
    const engine::TexturePtr backdrop = Painted(64, [](int x, int y) { return Shade(x, y, 64); });
    const engine::TexturePtr glass = Painted(64, [](int x, int y) {
        return Color{static_cast<float>(y) / 64, 0.3f, static_cast<float>(x) / 64,
                     static_cast<float>((x * 7 + y * 3) % 64) / 63};
    });
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Scene scene;
        AddCamera(scene, orthographic)->SetBackground({0, 0, 0.5f, 1});
        AddSprite(scene.Root(), "Backdrop", MakeSprite(backdrop, 1200));
        struct Layer {
            const char* name;
            ShaderKind kind;
            Color tint;
            glm::vec3 at;
        };
        const Layer layers[] = {{"White", ShaderKind::Sprite, Color::White(), {-3, 1, 0}},
                                {"Tinted", ShaderKind::Sprite, {0.9f, 0.6f, 1, 0.8f}, {-1, -1, 0}},
                                {"Dimmed", ShaderKind::Sprite, {0, 0, 0, 0.55f}, {0, 0, 0}},
                                {"Glow", ShaderKind::Additive, Color::White(), {2, 1, 0}},
                                {"Unlit", ShaderKind::Highlight, Color::White(), {3, -1, 0}}};
        std::vector<SpriteRenderer*> sprites;
        for (const Layer& layer : layers) {
            SpriteRenderer* sprite = AddSprite(scene.Root(), layer.name, MakeSprite(glass, 400), layer.at);
            sprite->SetMaterial(engine::DefaultMaterial(layer.kind));
            sprite->SetColor(layer.tint);
            sprite->SetSortingOrder(static_cast<int>(sprites.size()) + 1);
            sprites.push_back(sprite);
        }
        DrawFrame(scene);
        const auto lighter = GetRenderer().ReadPixels(kWidth, kHeight);
        for (SpriteRenderer* sprite : sprites) sprite->Properties().SetFloat("_Cutoff", 1e-9f);
        DrawFrame(scene);
        EXPECT_EQ(GetRenderer().ReadPixels(kWidth, kHeight), lighter);
        // A cut-off above every texel's alpha discards them all: the backdrop shows alone.
        for (SpriteRenderer* sprite : sprites) sprite->Properties().SetFloat("_Cutoff", 2.0f);
        DrawFrame(scene);
        const auto discarded = GetRenderer().ReadPixels(kWidth, kHeight);
        for (SpriteRenderer* sprite : sprites) sprite->GetNode()->SetActive(false);
        DrawFrame(scene);
        EXPECT_EQ(discarded, GetRenderer().ReadPixels(kWidth, kHeight));
    }
}

TEST_F(Drawing, BrokenTextureDrawsWhiteAndIsReportedOnce) {
    test::LogCapture log;
    Scene scene;
    AddCamera(scene);
    auto broken = std::make_shared<engine::Texture>("cut_off_page", 4, 4, std::vector<uint8_t>(10, 0));
    AddSprite(scene.Root(), "Sprite", MakeSprite(broken, 300))->SetColor(kGreen);
    DrawFrame(scene);
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    EXPECT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(log.Contains("cut_off_page"));
}

struct ShaderCase {
    const char* name;
    ShaderKind kind;
    Color texel;
    void (*set)(engine::MaterialProperties&);
    Color want;
};

TEST_F(Drawing, EveryShaderKindDrawsItsEffect) {
    static const engine::TexturePtr blue = SolidTexture(kBlue);
    const ShaderCase cases[] = {
        {"sprite", ShaderKind::Sprite, {1, 0, 0, 0.5f}, [](auto&) {}, {0.5f, 0, 0.25f, 1}},
        {"additive", ShaderKind::Additive, {0.5f, 0, 0, 1}, [](auto&) {}, {0.5f, 0, 0.5f, 1}},
        {"greyscale", ShaderKind::Greyscale, kRed, [](auto&) {}, {0.299f, 0.299f, 0.299f, 1}},
        {"half greyscale",
         ShaderKind::Greyscale,
         kRed,
         [](auto& p) { p.SetFloat("_GrayscalePower", 0.5f); },
         {0.6495f, 0.1495f, 0.1495f, 1}},
        {"highlight",
         ShaderKind::Highlight,
         {0.2f, 0.2f, 0.2f, 1},
         [](auto& p) {
             p.SetVector("_Color", {0, 1, 0, 1});
             p.SetFloat("_HighlightPower", 0.5f);
         },
         {0.2f, 0.7f, 0.2f, 1}},
        {"recolour",
         ShaderKind::Recolour,
         {0.8f, 0.4f, 0.4f, 1},
         [](auto& p) {
             p.SetVector("_Color", {0, 1, 0, 1});
         },
         {0.4f, 0.8f, 0.4f, 1}},
        {"shine",
         ShaderKind::Shine,
         {0.2f, 0.2f, 0.2f, 1},
         [](auto& p) {
             p.SetFloat("_Progress", 0.5f);
             p.SetVector("_Color", {1, 1, 1, 0.5f});
         },
         {0.7f, 0.7f, 0.7f, 1}},
        {"shine by location",
         ShaderKind::Shine,
         {0.2f, 0.2f, 0.2f, 1},
         [](auto& p) {
             p.SetFloat("_ShineLocation", 1.5f); // the band far outside the sprite
             p.SetVector("_Color", {1, 1, 1, 1});
         },
         {0.2f, 0.2f, 0.2f, 1}},
        {"dissolve start", ShaderKind::Dissolve, kRed,
         [](auto& p) {
             p.SetTexture("_NewTex", blue);
             p.SetFloat("_Progress", 0);
         },
         kRed},
        {"dissolve end", ShaderKind::Dissolve, kRed,
         [](auto& p) {
             p.SetTexture("_NewTex", blue);
             p.SetFloat("_Progress", 1);
         },
         kBlue},
        {"unlit", ShaderKind::Unlit3D, kGreen, [](auto&) {}, kGreen},
    };
    for (const ShaderCase& c : cases) {
        Scene scene;
        AddCamera(scene)->SetBackground({0, 0, 0.5f, 1});
        SpriteRenderer* sprite = AddSprite(scene.Root(), "Sprite", MakeSprite(SolidTexture(c.texel), 300));
        sprite->SetMaterial(engine::DefaultMaterial(c.kind));
        c.set(sprite->Properties());
        DrawFrame(scene);
        EXPECT_TRUE(Near(At(0, 0), c.want, 4.0f / 255.0f)) << c.name;
    }
}

// A distance field as the glyph textures hold it: one byte a pixel, 0.5 at the glyph's edge.
engine::TexturePtr Field(uint8_t value) {
    auto texture = std::make_shared<engine::Texture>("field", 8, 8, std::vector<uint8_t>(64, value));
    texture->SetSingleChannel(true);
    return texture;
}

TEST_F(Drawing, DistanceFieldTextShowsFaceOutlineAndShadow) {
    struct Case {
        const char* name;
        uint8_t distance;
        float outline;
        Color want;
        Color outline_color = kRed;
        Color shadow = Color::Clear(); // under the glyph itself
    };
    const Case cases[] = {
        {"inside the glyph", 200, 0, kGreen},
        {"outside the glyph", 60, 0, kBlack},
        {"in the outline ring", 110, 0.1f, kRed},
        {"beyond the outline", 80, 0.1f, kBlack},
        // Drawn without the outline, the shadow still has the outlined shape.
        {"in the shadow of a clear outline", 100, 0.2f, kBlue, Color::Clear(), kBlue},
    };
    for (const Case& c : cases) {
        Scene scene;
        AddCamera(scene);
        SpriteRenderer* glyph = AddSprite(scene.Root(), "Glyph", MakeSprite(Field(c.distance), 300));
        glyph->SetMaterial(engine::DefaultMaterial(ShaderKind::Text));
        glyph->SetColor(kGreen);
        glyph->Properties().SetFloat("_OutlineWidth", c.outline);
        const Color& o = c.outline_color;
        glyph->Properties().SetVector("_OutlineColor", {o.r, o.g, o.b, o.a});
        glyph->Properties().SetVector("_ShadowColor", {c.shadow.r, c.shadow.g, c.shadow.b, c.shadow.a});
        DrawFrame(scene);
        EXPECT_TRUE(Near(At(0, 0), c.want)) << c.name;
    }

    // The shadow: a glyph filling the left half of its texture, its shadow offset by a quarter.
    Scene scene;
    AddCamera(scene);
    std::vector<uint8_t> half(64, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 4; ++x) half[static_cast<size_t>(y * 8 + x)] = 255;
    }
    auto texture = std::make_shared<engine::Texture>("half", 8, 8, half);
    texture->SetSingleChannel(true);
    texture->SetFilter(engine::Texture::Filter::Nearest);
    SpriteRenderer* glyph = AddSprite(scene.Root(), "Glyph", MakeSprite(texture, 400));
    glyph->SetMaterial(engine::DefaultMaterial(ShaderKind::Text));
    glyph->Properties().SetVector("_ShadowOffset", {0.25f, 0, 0, 0});
    glyph->Properties().SetVector("_ShadowColor", {0, 0, 1, 1});
    DrawFrame(scene);
    Shot("render_text_shadow");
    EXPECT_TRUE(Near(At(-1, 0), Color::White()));
    EXPECT_TRUE(Near(At(0.5f, 0), kBlue)); // the shadow, a quarter of the glyph to the right
    EXPECT_TRUE(Near(At(1.5f, 0), kBlack));
}

// A shadow right under its glyph reads the glyph's own texel: the pixels are those of the
// program that samples the shadow apart, which an offset too small to move a sample brings back.
TEST_F(Drawing, AShadowUnderItsGlyphPaintsWhatAnOffsetOneDoes) {
    // A field that rises across the glyph, with its edge, the outline's and the soft rims on screen.
    auto field = Painted(64, [](int x, int y) {
        const float d = static_cast<float>(x + y / 4) / 80.0f;
        return Color{1, 1, 1, d};
    });
    Scene scene;
    AddCamera(scene)->SetBackground({0.2f, 0.4f, 0.1f, 1});
    SpriteRenderer* glyph = AddSprite(scene.Root(), "Glyph", MakeSprite(field, 500));
    glyph->SetMaterial(engine::DefaultMaterial(ShaderKind::Text));
    glyph->SetColor({1, 0.9f, 0.2f, 0.9f});
    glyph->Properties().SetVector("_ShadowColor", {0, 0, 0.3f, 0.5f});
    for (const Color& outline : {Color{0.6f, 0.1f, 0.2f, 1}, Color::Clear()}) {
        SCOPED_TRACE(outline.a > 0 ? "outlined" : "without the outline");
        glyph->Properties().SetFloat("_OutlineWidth", 0.2f);
        glyph->Properties().SetVector("_OutlineColor", {outline.r, outline.g, outline.b, outline.a});
        glyph->Properties().SetVector("_ShadowOffset", {0, -0.0f, 0, 0});
        DrawFrame(scene);
        const auto under = GetRenderer().ReadPixels(kWidth, kHeight);
        glyph->Properties().SetVector("_ShadowOffset", {1e-30f, 0, 0, 0});
        DrawFrame(scene);
        EXPECT_EQ(GetRenderer().ReadPixels(kWidth, kHeight), under);
        // An offset that moves the samples moves the shadow.
        glyph->Properties().SetVector("_ShadowOffset", {0.05f, 0, 0, 0});
        DrawFrame(scene);
        EXPECT_NE(GetRenderer().ReadPixels(kWidth, kHeight), under);
    }
}

TEST_F(Drawing, CamerasStackWithViewportsMasksAndClearModes) {
    for (auto mode : {engine::Camera::Clear::Nothing, engine::Camera::Clear::Color}) {
        Scene scene;
        engine::Camera* world = AddCamera(scene, true, "World");
        world->SetBackground(kRed);
        world->SetCullingMask(~(1u << 5));
        engine::Camera* hud = AddCamera(scene, true, "Hud");
        hud->SetDepth(1);
        hud->SetCullingMask(1u << 5);
        hud->SetViewportRect({0.5f, 0, 0.5f, 1});
        hud->SetClearMode(mode);
        hud->SetBackground(kGreen);
        SpriteRenderer* badge = AddSprite(scene.Root(), "Badge", MakeSprite(SolidTexture(kBlue), 200));
        badge->GetNode()->SetLayer(5);
        DrawFrame(scene);
        Shot(mode == engine::Camera::Clear::Color ? "render_cameras_clear" : "render_cameras_keep");
        EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), mode == engine::Camera::Clear::Color ? kGreen : kRed));
        EXPECT_TRUE(Near(PixelAt(kWidth * 3 / 4, kHeight / 2), kBlue)); // the centre of the right half
        EXPECT_TRUE(Near(PixelAt(kWidth / 4, kHeight / 2), kRed));
    }
}

// A camera that clears depth clears it for a later camera that draws on it without clearing,
// though it draws nothing depth-tested itself; none reads what an earlier frame left.
TEST_F(Drawing, DepthClearedForALaterCameraThatKeepsIt) {
    Scene scene;
    auto quad = std::make_shared<engine::Mesh>();
    quad->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    quad->indices = {0, 1, 2, 0, 2, 3};
    const auto layer_camera = [&](const char* name, int layer, engine::Camera::Clear clear) {
        engine::Camera* camera = AddCamera(scene, false, name);
        camera->SetDepth(static_cast<float>(layer));
        camera->SetCullingMask(1u << layer);
        camera->SetClearMode(clear);
        camera->SetBackground(kBlack);
        return camera;
    };
    layer_camera("World", 0, engine::Camera::Clear::Color);
    layer_camera("Hud", 1, engine::Camera::Clear::DepthOnly);
    layer_camera("Top", 2, engine::Camera::Clear::Nothing);
    const auto mesh = [&](const char* name, int layer, float z, Color color) {
        Node* node = scene.Root()->CreateChild(name);
        node->SetLayer(layer);
        node->SetLocalPosition({0, 0, z});
        node->AddComponent<engine::MeshRenderer>()->SetMesh(quad);
        node->GetComponent<engine::MeshRenderer>()->SetColor(color);
    };
    mesh("Near", 0, 0, kBlue);
    AddSprite(scene.Root(), "Badge", MakeSprite(SolidTexture(kGreen), 400), {-7, 3, 0})->GetNode()->SetLayer(1);
    mesh("Far", 2, 1, kRed); // behind the world's quad, but the depth was cleared in between
    // Depth left nearest and the stencil set by an earlier frame: each camera clears what it reads.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearDepthf(0);
    glClearStencil(0x55);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glClearDepthf(1);
    glClearStencil(0);
    DrawFrame(scene);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), kRed));
}

// Depth that a camera keeping the picture tests against, where no earlier camera of the frame
// clears it: the frame starts it clean there, as it would on a bare window.
TEST_F(Drawing, DepthNoCameraClearsStartsCleanForOneThatKeepsIt) {
    struct Case {
        const char* name;
        glm::vec4 under; // the viewport of a camera under the one that keeps the picture; none: no camera
        int x;           // where the mesh is read
    };
    const Case cases[] = {
        {"the keeping camera is the frame's only one", {0, 0, 0, 0}, kWidth / 2},
        {"an earlier camera clears only the left half", {0, 0, 0.5f, 1}, kWidth * 3 / 4},
    };
    auto quad = std::make_shared<engine::Mesh>();
    quad->positions = {{-9, -5, 0}, {-9, 5, 0}, {9, 5, 0}, {9, -5, 0}};
    quad->indices = {0, 1, 2, 0, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        if (c.under.z > 0) {
            engine::Camera* under = AddCamera(scene, true, "Under");
            under->SetCullingMask(1u << 1);
            under->SetViewportRect(c.under);
            AddSprite(scene.Root(), "Spot", MakeSprite(SolidTexture(kGreen), 100), {-5, 0, 0})->GetNode()->SetLayer(1);
        }
        engine::Camera* top = AddCamera(scene, true, "Top");
        top->SetDepth(1);
        top->SetCullingMask(1u << 2);
        top->SetClearMode(engine::Camera::Clear::Nothing);
        Node* node = scene.Root()->CreateChild("Mesh");
        node->SetLayer(2);
        node->AddComponent<engine::MeshRenderer>()->SetMesh(quad);
        node->GetComponent<engine::MeshRenderer>()->SetColor(kBlue);
        // Depth left nearest by an earlier frame.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearDepthf(0);
        glClear(GL_DEPTH_BUFFER_BIT);
        glClearDepthf(1);
        DrawFrame(scene);
        EXPECT_TRUE(Near(PixelAt(c.x, kHeight / 2), kBlue));
    }
}
TEST_F(Drawing, ClipRectangleCutsToItsBounds) {
    Scene scene;
    AddCamera(scene);
    SpriteRenderer* sprite = AddSprite(scene.Root(), "Sprite", MakeSprite(SolidTexture(kGreen), 600));
    // Sprites do not clip themselves; what a clipping container would set on its content.
    struct Clipped : SpriteRenderer {
        void Collect(engine::DrawList& list, const engine::Camera& camera) override {
            SpriteRenderer::Collect(list, camera);
            for (auto& item : const_cast<std::vector<engine::DrawList::Item>&>(list.Items())) {
                item.state.clip = {-1, -1, 1, 2};
            }
        }
    };
    sprite->SetEnabled(false);
    auto* clipped = sprite->GetNode()->AddComponent<Clipped>();
    clipped->SetSprite(sprite->GetSprite());
    DrawFrame(scene);
    EXPECT_TRUE(Near(At(0, 0), kGreen));
    EXPECT_TRUE(Near(At(0, 1.5f), kGreen));
    EXPECT_TRUE(Near(At(1.5f, 0), kBlack));
    EXPECT_TRUE(Near(At(0, -1.5f), kBlack));
}

} // namespace

namespace {

// A frame texture: a 2-texel green border around a white middle, 8 by 8.
engine::TexturePtr FrameTexture() {
    std::vector<uint8_t> pixels(8 * 8 * 4, 255);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (x >= 2 && x < 6 && y >= 2 && y < 6) continue;
            pixels[static_cast<size_t>((y * 8 + x) * 4)] = 0;
            pixels[static_cast<size_t>((y * 8 + x) * 4 + 2)] = 0;
        }
    }
    auto texture = std::make_shared<engine::Texture>("frame", 8, 8, std::move(pixels));
    texture->SetFilter(engine::Texture::Filter::Nearest);
    return texture;
}

TEST_F(Drawing, CardsShowFaceOrBackAndFramesSliceOnScreen) {
    for (bool orthographic : {true, false}) {
        Scene scene;
        AddCamera(scene, orthographic)->SetBackground({0.12f, 0.71f, 0.79f, 1});
        // A popup frame, nine-sliced wide: the borders keep their 0.25 units.
        auto frame = MakeSprite(FrameTexture(), 8);
        std::const_pointer_cast<engine::Sprite>(frame)->pixels_per_unit = 8;
        std::const_pointer_cast<engine::Sprite>(frame)->border = {2, 2, 2, 2};
        SpriteRenderer* panel = AddSprite(scene.Root(), "Panel", frame, {0, 3, 0});
        panel->SetMode(SpriteRenderer::DrawMode::Sliced);
        panel->SetSize({6, 2});
        // Two cards, each a face and a back on one node: one lies face up, one is turned over.
        auto face = MakeSprite(SolidTexture({1, 0.97f, 0.87f, 1}), 150);
        auto back = MakeSprite(SolidTexture({0.94f, 0.34f, 0.29f, 1}), 150);
        for (int i = 0; i < 2; ++i) {
            SpriteRenderer* f = AddSprite(scene.Root(), i ? "Down" : "Up", face, {i ? 2.0f : -2.0f, -1, 0});
            f->SetFaceMode(SpriteRenderer::Facing::FrontOnly);
            auto* b = f->GetNode()->AddComponent<SpriteRenderer>();
            b->SetSprite(back);
            b->SetFaceMode(SpriteRenderer::Facing::BackOnly);
            f->GetNode()->SetLocalEuler({0, i ? 160.0f : 20.0f, i ? -8.0f : 8.0f});
        }
        DrawFrame(scene);
        Shot(orthographic ? "render_table_ortho" : "render_table_perspective");
        EXPECT_TRUE(Near(At(-2, -1), {1, 0.97f, 0.87f, 1})) << orthographic;
        EXPECT_TRUE(Near(At(2, -1), {0.94f, 0.34f, 0.29f, 1})) << orthographic;
        if (!orthographic) continue;
        EXPECT_TRUE(Near(At(-2.87f, 3), kGreen));
        EXPECT_TRUE(Near(At(-2.5f, 3), Color::White()));
        EXPECT_TRUE(Near(At(0, 2.13f), kGreen));
        EXPECT_TRUE(Near(At(0, 3), Color::White()));
    }
}

TEST_F(Drawing, InitSaysWhenThereIsNoContext) {
    ReleaseContext();
    engine::Renderer renderer;
    std::string error;
    EXPECT_FALSE(renderer.Init(&error));
    EXPECT_EQ(error, "no current GL context");
}

} // namespace
