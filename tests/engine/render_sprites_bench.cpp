// 1,000 sprites of one atlas: collecting and drawing them must take one draw call.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 1000;
constexpr int kAtlasCells = 4; // 4 by 4 sprites on one page

// Either gl is set and window belongs to it, or gl is null and error holds the text for the
// skipped benchmark.
struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::string error;
};

// Builds the context on the first call and hands out the same one afterwards, since the lambda
// initialises a function-local static. A failed start is remembered too and is not tried again.
Context& Shared() {
    static Context c = [] {
        Context out;
        // The last argument 0 keeps a video driver already set in the environment, so a run can
        // still choose a real one.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            out.error = SDL_GetError();
            return out;
        }
        // SDL reads these attributes when it creates the window and the context, so they have to
        // be set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        out.window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (out.window) out.gl = SDL_GL_CreateContext(out.window);
        // One check covers both failures: without a window no context is tried and gl stays null.
        if (!out.gl) out.error = SDL_GetError();
        return out;
    }();
    return c;
}

// A scene of kSprites sprites, all cut from one atlas page, scattered over the screen.
void BuildScene(engine::Scene& scene) {
    engine::Node* camera_node = scene.Root()->CreateChild("Camera");
    camera_node->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
    camera_node->AddComponent<engine::Camera>();

    constexpr int kPage = 256;
    std::vector<uint8_t> pixels(kPage * kPage * 4, 255);
    auto page = std::make_shared<engine::Texture>("atlas", kPage, kPage, std::move(pixels));
    engine::SpriteAtlas atlas("cards");
    for (int i = 0; i < kAtlasCells * kAtlasCells; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "cell" + std::to_string(i);
        sprite->texture = page;
        // Column and row come from integer arithmetic before the cast: cell 6 is column 2, row 1,
        // which gives u 0.5, v 0.25 and the rectangle 0.5, 0.25 to 0.75, 0.5.
        const float u = static_cast<float>(i % kAtlasCells) / kAtlasCells;
        const float v = static_cast<float>(i / kAtlasCells) / kAtlasCells;
        sprite->uv = {u, v, u + 1.0f / kAtlasCells, v + 1.0f / kAtlasCells};
        sprite->size = {64, 64};
        atlas.Add(sprite);
    }
    // A fixed seed gives the same scene on each run, so timings can be compared. The draws stand
    // in braced lists, which are evaluated left to right, so their order is fixed as well.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-9.0f, 9.0f), y(-5.0f, 5.0f), tint(0.3f, 1.0f);
    engine::Node* field = scene.Root()->CreateChild("Field");
    for (int i = 0; i < kSprites; ++i) {
        engine::Node* node = field->CreateChild("Sprite");
        node->SetLocalPosition({x(random), y(random), 0});
        // Reuses the position range of -9 to 9 for a turn of -90 to 90 degrees.
        node->SetLocalEuler({0, 0, x(random) * 10});
        auto* renderer = node->AddComponent<engine::SpriteRenderer>();
        // Goes round the 16 cells: 1000 is 62 times 16 plus 8, so the first eight cells get 63
        // sprites and the others 62.
        renderer->SetSprite(atlas.Sprites()[static_cast<size_t>(i) % atlas.Sprites().size()]);
        renderer->SetColor({tint(random), tint(random), tint(random), 1});
        // Orders 0 to 6 alternate through the field, so sprites of one order are not neighbours in
        // creation order.
        renderer->SetSortingOrder(i % 7);
    }
}

// Measures the collecting alone and needs no GL context; the screen size is set by hand because no
// window is opened here.
void BM_CollectThousandSprites(benchmark::State& state) {
    engine::Camera::SetScreenSize({kWidth, kHeight});
    engine::Scene scene;
    BuildScene(scene);
    engine::FrameCollector collector;
    for (auto _ : state) benchmark::DoNotOptimize(collector.Collect(scene).size());
}
BENCHMARK(BM_CollectThousandSprites)->Unit(benchmark::kMicrosecond);

void BM_CollectAndDrawThousandSprites(benchmark::State& state) {
    Context& c = Shared();
    if (!c.gl) {
        state.SkipWithError(("no GL ES 3 context: " + c.error).c_str());
        return;
    }
    // The renderer's GL calls go to the context current on this thread, so this comes before Init.
    SDL_GL_MakeCurrent(c.window, c.gl);
    engine::Camera::SetScreenSize({kWidth, kHeight});
    engine::Scene scene;
    BuildScene(scene);
    engine::FrameCollector collector;
    engine::Renderer renderer;
    std::string error;
    if (!renderer.Init(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        renderer.Draw(collector.Collect(scene), kWidth, kHeight);
        state.PauseTiming();
        SDL_GL_SwapWindow(c.window); // lets the driver finish the frame outside the timing
        state.ResumeTiming();
    }
    // Checked after the loop, outside the timed work. Finding 1 after many frames means the count
    // covers a frame and not the whole run.
    if (renderer.Stats().draw_calls != 1) {
        state.SkipWithError(("expected one draw call, got " + std::to_string(renderer.Stats().draw_calls)).c_str());
    }
    state.counters["draw_calls"] = static_cast<double>(renderer.Stats().draw_calls);
    state.counters["sprites"] = static_cast<double>(renderer.Stats().items);
}
BENCHMARK(BM_CollectAndDrawThousandSprites)->Unit(benchmark::kMicrosecond);

} // namespace
