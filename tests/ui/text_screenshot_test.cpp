// Draws sample labels in English and Russian, with outline, shadow and curved banners, through
// the game's renderer into an offscreen GL ES 3 context, and writes them to a PNG to look at
// (PEAKS_SCREENSHOT_DIR, or the test's temporary folder). Skipped without a GL context.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "ui/widgets/curved_text.h"

namespace {

// Builds a scene of seven labels in front of an orthographic camera, runs one update, draws the
// collected frame and reads its pixels back. Two colour counts then check that lettering and
// outlines came out, and the same pixels go to the PNG. The order matters: SDL and its context
// come before the renderer, the labels before the update, and the update before the collecting.
constexpr int kWidth = 1024;
constexpr int kHeight = 900;
constexpr float kPixelsPerUnit = 100.0f;

// Centres a label at height y in world units. Sizes above 30 get an outline and a shadow, so 34,
// 60 and 72 have both, while 16 keeps its outline colour at zero width. The returned label lets
// the caller bend it or give it a box.
engine::WorldText* AddLabel(engine::Scene& scene, const char* text, float y, float size, engine::Color outline) {
    engine::Node* node = scene.Root()->CreateChild("Label");
    node->SetLocalPosition({0, y, 0});
    auto* label = node->AddComponent<engine::WorldText>();
    label->SetText(text);
    engine::TextStyle& style = label->Style();
    style.size = size;
    style.outline_width = size > 30 ? 0.09f : 0.0f;
    style.outline_color = outline;
    style.shadow_offset = size > 30 ? glm::vec2(0.04f, -0.06f) : glm::vec2(0, 0);
    style.shadow_color = {0, 0, 0, 0.6f};
    return label;
}

TEST(TextScreenshot, EnglishAndRussianWithOutlineShadowAndCurves) {
    // The final 0 keeps a driver already set in the environment. It has to come before SDL_Init,
    // which picks the video driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    // The context takes these attributes when it is created, so they are set before the window and
    // the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("text", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // A window that failed to open also leaves the context null, so this one test covers both
    // failures.
    if (!context) {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        GTEST_SKIP() << "no GL ES 3 context: " << SDL_GetError();
    }
    {
        // The inner block destroys the scene and the renderer before the context is deleted below,
        // so their destructors still run with it alive.
        engine::Renderer renderer;
        std::string error;
        ASSERT_TRUE(renderer.Init(&error)) << error;
        engine::Camera::SetScreenSize({kWidth, kHeight});

        engine::Scene scene;
        engine::Node* eye = scene.Root()->CreateChild("Camera");
        eye->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
        auto* camera = eye->AddComponent<engine::Camera>();
        // 900 / 2 / 100 gives 4.5 units for half the height, so the labels from 3.6 down to -3.7
        // fit.
        camera->SetOrthographicSize(kHeight / 2 / kPixelsPerUnit); // sizes in points are pixels
        camera->SetBackground({0.36f, 0.62f, 0.80f, 1});

        const engine::Color brown{0.35f, 0.12f, 0.02f, 1};
        const engine::Color navy{0.05f, 0.15f, 0.35f, 1};
        // Radius × degrees per unit × π / 180 near 1 keeps the letters their own width apart.
        auto curve = [](engine::WorldText* label) {
            label->Style().vertical_align = engine::TextVerticalAlign::Baseline;
            auto* bend = label->GetNode()->AddComponent<peaks::TmpCurved>();
            bend->SetRadius(7.0f);
            // 7 × 8.2 × π / 180 is about 1.002, so changing the radius alone would spread or
            // squeeze the letters.
            bend->SetArcKoeff(8.2f);
        };
        curve(AddLabel(scene, "<color=#ffd54a>Chapter complete!</color>", 3.6f, 60, brown));
        AddLabel(scene, "<color=#ffd54a>Peaks</color> Solitaire", 2.3f, 72, brown);
        AddLabel(scene, "Win <size=130%><color=#ffd54a>1,250</color></size> coins and ∞ lives!", 1.3f, 34, navy);
        AddLabel(scene, "<color=#ffd54a>Пики</color>: пасьянс", 0.2f, 72, brown);
        // 9.6 units are 960 of the 1024 pixels across.
        AddLabel(scene, "Жизни: ∞ — съешь же ещё этих мягких французских булок", -1.0f, 34, navy)->SetBox({9.6f, 0});
        AddLabel(scene, "The quick brown fox jumps over the lazy dog. Съешь ещё этих булок, да выпей чаю. 0123456789",
                 -2.4f, 16, navy);
        curve(AddLabel(scene, "Глава пройдена!", -3.7f, 60, brown));

        scene.Update(1.0f / 60); // the banners bend on their first frame
        engine::FrameCollector collector;
        renderer.Draw(collector.Collect(scene), kWidth, kHeight);
        const std::vector<uint8_t> pixels = renderer.ReadPixels(kWidth, kHeight);
        // Something of the gold colour and of the brown outline must have been drawn.
        int gold = 0;
        int outline = 0;
        // Four bytes make a pixel. An empty read leaves both counts at zero, and the expectations
        // below fail.
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            // #ffd54a is 255, 213, 74 and passes. White fails on blue, and the background, about
            // 92, 158, 204, fails on red.
            if (pixels[i] > 230 && pixels[i + 1] > 190 && pixels[i + 2] < 120) ++gold;
            // The brown is about 89, 31, 5. The background has a similar red but far too much
            // green, and the navy has too little red.
            if (pixels[i] > 70 && pixels[i] < 110 && pixels[i + 1] < 45 && pixels[i + 2] < 25) ++outline;
        }
        EXPECT_GT(gold, 5000);
        EXPECT_GT(outline, 2000);

        const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
        // The temporary folder's string lives until the end of this statement, long enough for its
        // characters to be copied into the path.
        const std::string path = std::string(dir ? dir : ::testing::TempDir().c_str()) + "/text_samples.png";
        EXPECT_TRUE(engine::WritePng(path, kWidth, kHeight, pixels));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace
