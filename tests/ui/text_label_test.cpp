/*
 * Checks text labels by what they hand to a draw list: a label is changed, collected, and its
 * vertices, draw states and layout version are compared with the expected ones. Most tests share a
 * fixture holding one canvas label and one draw list, which is emptied before each collection, so
 * assertions on the list see only the latest drawing. Collecting also brings a stale layout up to
 * date, so many tests draw without asking for a layout first. The world label test builds its own
 * scene and list.
 */
#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/text/text.h"

namespace {

using engine::DrawList;
using engine::GlyphQuad;

// Labels never read the camera they are collected for; this stands in for one.
const engine::Camera& AnyCamera() {
    // A static buffer of the right size and alignment yields a reference without constructing a
    // Camera, so it may be passed along but nothing may be read through it.
    alignas(engine::Camera) static unsigned char storage[sizeof(engine::Camera)];
    return *reinterpret_cast<const engine::Camera*>(storage);
}

// Labels on canvas nodes and in the world, drawn into a draw list. No camera is read by labels.
class TextLabel : public ::testing::Test {
protected:
    void SetUp() override {
        node_ = scene_.Root()->CreateChild("Label");
        rect_ = node_->AddComponent<engine::RectTransform>();
        rect_->SetSizeDelta({400, 100});
        // No canvas runs here, so the rectangle has to be laid out by hand before the text relies
        // on it.
        rect_->Layout();
        text_ = node_->AddComponent<engine::Text>();
        text_->SetText("Hello world");
    }
    // Collects one label into an emptied list and counts its quads at four vertices each: 40
    // vertices make 10. Tests also call it just to refill list_ and ignore the result.
    size_t DrawnQuads(engine::Renderable& label) {
        list_.Clear();
        label.Collect(list_, AnyCamera());
        return list_.Vertices().size() / 4;
    }

    engine::Scene scene_;
    engine::Node* node_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
    engine::Text* text_ = nullptr;
    DrawList list_;
};

TEST_F(TextLabel, LaysOutAgainOnlyWhenSomethingChanged) {
    text_->Layout();
    // Taken after the first layout, so that one does not count as a change.
    const uint64_t version = text_->LayoutVersion();
    // Drawing, colour, alpha, the typewriter and setting the same text cost no layout.
    for (int frame = 0; frame < 3; ++frame) DrawnQuads(*text_);
    text_->SetColor({1, 0, 0, 1});
    text_->SetAlpha(0.5f);
    text_->SetMaxVisibleCharacters(3);
    text_->SetText("Hello world");
    text_->Layout();
    EXPECT_EQ(text_->LayoutVersion(), version);
    EXPECT_FALSE(text_->NeedsLayout());

    struct Change {
        const char* what;
        // Lambdas without captures convert to plain function pointers; each gets both objects and
        // uses the one it changes.
        void (*apply)(engine::Text&, engine::RectTransform&);
    };
    const Change changes[] = {
        {"text", [](engine::Text& t, engine::RectTransform&) { t.SetText("Goodbye"); }},
        {"style", [](engine::Text& t, engine::RectTransform&) { t.Style().size = 20; }},
        {"rectangle",
         [](engine::Text&, engine::RectTransform& r) {
             r.SetSizeDelta({200, 100});
             r.Layout(); // what the canvas does before drawing
         }},
    };
    // The changes pile up on the same label, so the version is read afresh each time. NeedsLayout
    // must be asked before Layout, which clears it.
    for (const Change& change : changes) {
        const uint64_t before = text_->LayoutVersion();
        change.apply(*text_, *rect_);
        EXPECT_TRUE(text_->NeedsLayout()) << change.what;
        text_->Layout();
        EXPECT_EQ(text_->LayoutVersion(), before + 1) << change.what;
    }
}

TEST_F(TextLabel, TypewriterDrawsOnlyTheFirstCharacters) {
    // "Hello world": 10 letters and a blank, which has no quad to draw.
    EXPECT_EQ(DrawnQuads(*text_), 10u);
    // Zero means no characters at all, not "no limit".
    text_->SetMaxVisibleCharacters(0);
    EXPECT_EQ(DrawnQuads(*text_), 0u);
    text_->SetMaxVisibleCharacters(5);
    EXPECT_EQ(DrawnQuads(*text_), 5u);
    text_->SetMaxVisibleCharacters(7); // the blank counts as a character
    // Seven characters are the five letters of Hello, the blank and the w, which makes six quads.
    EXPECT_EQ(DrawnQuads(*text_), 6u);
    text_->SetMaxVisibleCharacters(1000);
    EXPECT_EQ(DrawnQuads(*text_), 10u);
}

TEST_F(TextLabel, DrawsWithTheTextMaterialAndTheLabelsColour) {
    engine::TextStyle& style = text_->Style();
    style.outline_width = 0.1f;
    style.outline_color = {0, 0, 1, 1};
    style.shadow_offset = {0.05f, -0.05f};
    style.shadow_color = {0, 0, 0, 0.25f};
    // The tags draw nothing, so A owns vertices 0 to 3 and B vertices 4 to 7.
    text_->SetText("<color=#ff0000>A</color>B");
    text_->SetColor({1, 1, 1, 0.5f});
    ASSERT_EQ(DrawnQuads(*text_), 2u);
    ASSERT_EQ(list_.Items().size(), 1u); // one page, one run
    const engine::DrawState& state = list_.Items()[0].state;
    ASSERT_TRUE(state.material);
    EXPECT_EQ(state.material->shader, engine::ShaderKind::Text);
    ASSERT_TRUE(state.texture);
    EXPECT_TRUE(state.texture->SingleChannel());
    // In the field's units: 0.1 em of 48 texels against a spread of 2 × 10; the offset in uv, v down.
    EXPECT_FLOAT_EQ(state.properties.GetFloat("_OutlineWidth"), 0.1f * 48 / 20);
    EXPECT_EQ(state.properties.GetVector("_OutlineColor"), glm::vec4(0, 0, 1, 1));
    const glm::vec4 offset = state.properties.GetVector("_ShadowOffset");
    EXPECT_FLOAT_EQ(offset.x, 0.05f * 48 / 1024);
    // The style's y of -0.05 comes out positive because v runs down, so both parts are 0.05 × 48 /
    // 1024, about 0.0023.
    EXPECT_FLOAT_EQ(offset.y, 0.05f * 48 / 1024);
    EXPECT_EQ(state.properties.GetVector("_ShadowColor"), glm::vec4(0, 0, 0, 0.25f));
    // The tag's colour times the label's.
    EXPECT_EQ(list_.Vertices()[0].color, (engine::Color{1, 0, 0, 0.5f}).Pack());
    EXPECT_EQ(list_.Vertices()[4].color, (engine::Color{1, 1, 1, 0.5f}).Pack());

    // A font material of the label's own keeps its outline: the style does not override it.
    auto stroke = std::make_shared<engine::Material>();
    stroke->name = "RedStroke";
    stroke->shader = engine::ShaderKind::Text;
    stroke->properties.SetFloat("_OutlineWidth", 0.2f);
    text_->SetMaterial(stroke);
    DrawnQuads(*text_);
    EXPECT_EQ(list_.Items()[0].state.material, stroke);
    // The -1 passed in is the fallback for a property that is not set. Getting it back shows the
    // style's 0.1 outline, still in place, was not written over the material's 0.2.
    EXPECT_FLOAT_EQ(list_.Items()[0].state.properties.GetFloat("_OutlineWidth", -1), -1);
}

TEST_F(TextLabel, InlineSpritesDrawFromTheirOwnTexture) {
    auto sprites = std::make_shared<engine::InlineSprites>();
    auto coin = std::make_shared<engine::Sprite>();
    coin->name = "coin";
    coin->size = {32, 32};
    // Four bytes for each of the 32 × 32 pixels, all opaque white.
    coin->texture = std::make_shared<engine::Texture>("icons", 32, 32, std::vector<uint8_t>(32 * 32 * 4, 255));
    sprites->sprites.push_back(coin);
    text_->Style().sprites = sprites;
    // The tag picks the sprite by its index in the list. One coin and two digits make three quads,
    // in two runs because texture and material differ.
    text_->SetText("<sprite=0>25");
    ASSERT_EQ(DrawnQuads(*text_), 3u);
    ASSERT_EQ(list_.Items().size(), 2u);
    EXPECT_EQ(list_.Items()[0].state.texture, coin->texture);
    EXPECT_EQ(list_.Items()[0].state.material->shader, engine::ShaderKind::Sprite);
    EXPECT_EQ(list_.Items()[1].state.material->shader, engine::ShaderKind::Text);
}

TEST_F(TextLabel, WrittenBackQuadsAreDrawnUntilTheTextChanges) {
    // A copy, so shifting its corners leaves the label's own layout straight for the comparison
    // below.
    std::vector<GlyphQuad> quads = text_->Layout().quads;
    for (GlyphQuad& q : quads) {
        for (glm::vec3& corner : q.corners) corner.y += 50;
    }
    const float straight = text_->Layout().quads[0].corners[0].y;
    text_->SetGlyphQuads(quads);
    DrawnQuads(*text_);
    EXPECT_FLOAT_EQ(list_.Vertices()[0].position.y, straight + 50);
    text_->SetAlpha(0.3f); // colour changes keep them
    DrawnQuads(*text_);
    EXPECT_FLOAT_EQ(list_.Vertices()[0].position.y, straight + 50);
    // The new text also begins with H, so its first quad should return to the same height as
    // before.
    text_->SetText("Hello there");
    DrawnQuads(*text_);
    EXPECT_FLOAT_EQ(list_.Vertices()[0].position.y, straight);
}

TEST_F(TextLabel, PreferredSizeIgnoresTheRectangle) {
    text_->SetText("A rather long line that will not fit in a narrow box");
    rect_->SetSizeDelta({100, 100});
    rect_->Layout();
    // Measured as if unwrapped: wider than the 100 of the box, yet lower than the layout that
    // wraps into several lines.
    const glm::vec2 preferred = text_->PreferredSize();
    EXPECT_GT(preferred.x, 100);
    EXPECT_GT(text_->Layout().lines.size(), 1u);
    EXPECT_LT(preferred.y, text_->Layout().size.y);
}

TEST(WorldTextLabel, SizesAreHundredthsOfAUnitAndTheBoxIsCentred) {
    engine::Scene scene;
    engine::Node* node = scene.Root()->CreateChild("Sign");
    node->SetLocalPosition({2, 3, 0});
    auto* text = node->AddComponent<engine::WorldText>();
    text->Style().size = 50; // half a unit
    text->SetText("Hi there");
    const engine::TextLayout& unwrapped = text->Layout();
    ASSERT_EQ(unwrapped.lines.size(), 1u);
    auto font = engine::Font::Default();
    EXPECT_NEAR(unwrapped.lines[0].Height(), (font->Ascender() - font->Descender()) * 0.5f, 1e-5f);
    EXPECT_NEAR(unwrapped.bounds_min.x, -unwrapped.bounds_max.x, 1e-4f);
    // Three quarters of the unwrapped width cannot hold both words, so the text breaks at its
    // blank. The zero height does not keep the second line out.
    text->SetBox({unwrapped.size.x * 0.75f, 0});
    EXPECT_EQ(text->Layout().lines.size(), 2u);
    // Drawn at the node's place in the world.
    DrawList list;
    text->Collect(list, AnyCamera());
    ASSERT_FALSE(list.Vertices().empty());
    // The quads are relative to the node, which stands at x = 2, so that much is added on drawing.
    EXPECT_NEAR(list.Vertices()[0].position.x, 2 + text->Layout().quads[0].corners[0].x, 1e-4f);
}

} // namespace
