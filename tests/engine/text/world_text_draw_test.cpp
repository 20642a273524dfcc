#include <gtest/gtest.h>

#include "engine/render/gl_fixture.h"
#include "engine/render/scene_helpers.h"
#include "engine/text/text.h"

namespace {

using engine::Color;

// World labels drawn by the renderer through the text shader: the glyph atlas, the outline and
// the shadow must come out as the style asks. The frame is written to /tmp/text_world.png.
class WorldTextDrawing : public test::GlTest {
protected:
    engine::WorldText* AddLabel(engine::Scene& scene, const char* text, glm::vec3 position, float size) {
        engine::Node* node = scene.Root()->CreateChild("Label");
        node->SetLocalPosition(position);
        auto* label = node->AddComponent<engine::WorldText>();
        label->SetText(text);
        engine::TextStyle& style = label->Style();
        style.size = size;
        style.outline_width = 0.12f;
        style.outline_color = kOutline;
        style.shadow_offset = {0.06f, -0.08f};
        style.shadow_color = {0, 0, 0, 1};
        return label;
    }
    // How many pixels are close to a colour.
    int Count(const Color& color, float tolerance = 0.12f) const {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color c = PixelAt(x, y);
                if (std::abs(c.r - color.r) < tolerance && std::abs(c.g - color.g) < tolerance &&
                    std::abs(c.b - color.b) < tolerance)
                    ++count;
            }
        }
        return count;
    }

    static constexpr Color kBackground{0.36f, 0.62f, 0.80f, 1};
    static constexpr Color kFace{1, 0.84f, 0.29f, 1};
    static constexpr Color kOutline{0.45f, 0.12f, 0.02f, 1};
};

TEST_F(WorldTextDrawing, EnglishAndRussianWithOutlineAndShadow) {
    engine::Scene scene;
    engine::Camera* camera = test::AddCamera(scene);
    camera->SetBackground(kBackground);
    camera->SetOrthographicSize(1.35f); // 180 pixels show 2.7 units
    AddLabel(scene, "Peaks: 1,250 ∞", {0, 0.75f, 0}, 45)->SetColor(kFace);
    AddLabel(scene, "Пики: пасьянс", {0, 0, 0}, 45)->SetColor(kFace);
    engine::WorldText* small = AddLabel(scene, "Съешь же ещё этих мягких французских булок", {0, -0.8f, 0}, 20);
    small->SetBox({4.4f, 0});
    DrawFrame(scene);
    Shot("text_world");
    const int face = Count(kFace);
    const int outline = Count(kOutline);
    const int shadow = Count({0, 0, 0, 1}, 0.08f);
    EXPECT_GT(face, 1000);
    EXPECT_GT(outline, 300);
    EXPECT_GT(shadow, 100);
    EXPECT_GT(Count(kBackground, 0.02f), kWidth * kHeight / 2); // most of the frame is still sky
    // The labels share the font's page, and the three go out in one draw call.
    EXPECT_EQ(GetRenderer().Stats().draw_calls, 1u);

    // Without outline or shadow, only the face and the sky remain.
    for (size_t i = 0; i < scene.Root()->ChildCount(); ++i) {
        if (auto* label = scene.Root()->Child(i)->GetComponent<engine::WorldText>()) {
            label->Style().outline_width = 0;
            label->Style().shadow_color.a = 0;
        }
    }
    DrawFrame(scene);
    EXPECT_LT(Count(kOutline), outline / 10);
    EXPECT_LT(Count({0, 0, 0, 1}, 0.08f), shadow / 10);
    EXPECT_GT(Count(kFace), face / 2);
}

} // namespace
