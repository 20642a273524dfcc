/*
 * Gives drawing tests a hidden SDL window with a GL ES 3 context and turns a drawn scene into
 * pixels they can check. Shared keeps one window and context between tests, while SetUp puts a new
 * renderer on them for each test. DrawFrame stores the pixels it reads back, so PixelAt and Shot
 * describe the last frame drawn and need a DrawFrame before them. Both texture helpers end in
 * MakeTexture, which paints four quadrants.
 */
#include "engine/render/gl_fixture.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace test {

namespace {

struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::string error;
};

Context Create() {
    Context c;
    {
        // The last argument 0 keeps a driver already chosen in the environment. This has to come
        // before SDL_Init, which reads the variable.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            c.error = std::string("SDL_Init: ") + SDL_GetError();
            return c;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        c.window = SDL_CreateWindow("render tests", 0, 0, GlTest::kWidth, GlTest::kHeight,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!c.window) {
            c.error = std::string("SDL_CreateWindow: ") + SDL_GetError();
            return c;
        }
        c.gl = SDL_GL_CreateContext(c.window);
        if (!c.gl) c.error = std::string("SDL_GL_CreateContext: ") + SDL_GetError();
    }
    return c;
}

// One context for all drawing tests, made again when another test shut the video system down
// (the application's own tests end with SDL_Quit, which takes every window with it).
Context& Shared() {
    static Context context = Create();
    // A failed SDL_Init leaves the video system down, so the next call tries again. A failure
    // after it leaves video up, and the stored error is then reported to each test.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) context = Create();
    return context;
}

engine::TexturePtr MakeTexture(int size, const engine::Color (&colors)[4]) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The index is 2 for the lower half plus 1 for the right half. With size 8, the pixel
            // x = 5, y = 2 takes colors[1], the upper right.
            const engine::Color& c = colors[(y >= size / 2 ? 2 : 0) + (x >= size / 2 ? 1 : 0)];
            const uint32_t packed = c.Pack();
            for (int k = 0; k < 4; ++k)
                pixels[static_cast<size_t>((y * size + x) * 4 + k)] = (packed >> (8 * k)) & 0xFF;
        }
    }
    auto texture = std::make_shared<engine::Texture>("test", size, size, std::move(pixels));
    // Nearest keeps the quadrant edges hard, so a sampled pixel is one of the given colours and
    // not a blend.
    texture->SetFilter(engine::Texture::Filter::Nearest);
    return texture;
}

} // namespace

void GlTest::SetUp() {
    Context& c = Shared();
    ASSERT_TRUE(c.gl) << "no GL ES 3 context: " << c.error;
    // ReleaseContext may have left no context current, and the renderer's Init below needs one.
    SDL_GL_MakeCurrent(c.window, c.gl);
    engine::Camera::SetScreenSize({kWidth, kHeight});
    renderer_ = std::make_unique<engine::Renderer>();
    std::string error;
    ASSERT_TRUE(renderer_->Init(&error)) << error;
}

void GlTest::TearDown() {
    renderer_.reset();
}

void GlTest::ReleaseContext() {
    renderer_.reset();
    SDL_GL_MakeCurrent(Shared().window, nullptr);
}

void GlTest::DrawFrame(engine::Scene& scene) {
    renderer_->Draw(collector_.Collect(scene), kWidth, kHeight);
    pixels_ = renderer_->ReadPixels(kWidth, kHeight);
}

engine::Color GlTest::PixelAt(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
    // Before the first DrawFrame the buffer is empty, so a read gives Clear instead of running
    // past its end.
    if (at + 3 >= pixels_.size()) return engine::Color::Clear();
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, pixels_[at + 3] / 255.0f};
}

void GlTest::Shot(const std::string& name) const {
    engine::WritePng("/tmp/" + name + ".png", kWidth, kHeight, pixels_);
}

engine::TexturePtr SolidTexture(const engine::Color& color, int size) {
    const engine::Color colors[4] = {color, color, color, color};
    return MakeTexture(size, colors);
}

engine::TexturePtr QuadrantTexture(const engine::Color colors[4], int size) {
    // The parameter is really a pointer, and MakeTexture takes a reference to an array of four,
    // hence the copy. The caller must pass at least four colours.
    const engine::Color copy[4] = {colors[0], colors[1], colors[2], colors[3]};
    return MakeTexture(size, copy);
}

} // namespace test
