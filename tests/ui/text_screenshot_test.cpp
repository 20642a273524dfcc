// Draws sample labels with outline and shadow through a minimal distance-field shader into an
// offscreen GL ES 3 context and writes them to a PNG, so the glyphs can be looked at. The shader
// here reads the atlas exactly as docs/architecture.md describes. Skipped without a GL context.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>
#include <SDL.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_setter.h"
#include "engine/text/text_style.h"
#include "ui/widgets/curved_text.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 900;

const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = uv;
    v_color = color;
    gl_Position = vec4(position / screen * 2.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D atlas;
uniform float outline_width;  // ems
uniform vec4 outline_color;
uniform vec2 shadow_offset;   // ems, y up
uniform vec4 shadow_color;
uniform float spread_ratio;   // base size / (2 * spread): ems to distance-field value
uniform float em_in_uv;       // base size / page size
out vec4 frag;
void main() {
    float v = texture(atlas, v_uv).r;
    float w = max(fwidth(v) * 0.75, 1e-4);
    float edge = 0.5 - outline_width * spread_ratio;
    float fill = smoothstep(0.5 - w, 0.5 + w, v);
    float outer = smoothstep(edge - w, edge + w, v);
    vec4 face = vec4(mix(outline_color.rgb, v_color.rgb, fill), outer * mix(outline_color.a, v_color.a, fill));
    float s = texture(atlas, v_uv - vec2(shadow_offset.x, -shadow_offset.y) * em_in_uv).r;
    float shadow = smoothstep(edge - w, edge + w, s) * shadow_color.a * v_color.a;
    float a = face.a + shadow * (1.0 - face.a);
    vec3 rgb = a > 0.0 ? (face.rgb * face.a + shadow_color.rgb * shadow * (1.0 - face.a)) / a : vec3(0.0);
    frag = vec4(rgb, a);
}
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        ADD_FAILURE() << log;
    }
    return shader;
}

struct Label {
    std::string text;
    engine::TextStyle style;
    glm::vec4 box;
    bool curved = false;
};

TEST(TextScreenshot, EnglishAndRussianWithOutlineAndShadow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("text", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        GTEST_SKIP() << "no GL ES 3 context: " << SDL_GetError();
    }

    auto font = engine::Font::Default();
    ASSERT_TRUE(font);
    engine::TextStyle title;
    title.size = 72;
    title.outline_width = 0.08f;
    title.outline_color = {0.35f, 0.12f, 0.02f, 1};
    title.shadow_offset = {0.04f, -0.06f};
    title.shadow_color = {0, 0, 0, 0.6f};
    engine::TextStyle body = title;
    body.size = 34;
    body.outline_width = 0.12f;
    body.outline_color = {0.05f, 0.15f, 0.35f, 1};
    engine::TextStyle small = body;
    small.size = 16;
    small.outline_width = 0;
    small.shadow_offset = {0, 0};
    small.align = engine::TextAlign::Left;
    engine::TextStyle banner = title;
    banner.size = 56;
    banner.vertical_align = engine::TextVerticalAlign::Baseline;
    peaks::TmpCurved curve;
    curve.SetRadius(700); // radius × degrees per unit × π / 180 ≈ 1 keeps the letters apart
    curve.SetArcKoeff(0.082f);
    const std::vector<Label> labels = {
        {"<color=#ffd54a>Peaks</color> Solitaire", title, {-500, 180, 1000, 120}},
        {"Win <size=130%><color=#ffd54a>1,250</color></size> coins and ∞ lives!", body, {-500, 110, 1000, 70}},
        {"<color=#ffd54a>Пики</color>: пасьянс", title, {-500, -10, 1000, 120}},
        {"Жизни: ∞ — съешь же ещё этих мягких французских булок", body, {-480, -150, 960, 140}},
        {"The quick brown fox jumps over the lazy dog. Съешь ещё этих булок, да выпей чаю. 0123456789 …",
         small,
         {-480, -300, 960, 60}},
        {"<color=#ffd54a>Chapter complete!</color>", banner, {-500, 320, 1000, 100}, true},
        {"Глава пройдена!", banner, {-500, -430, 1000, 100}, true},
    };

    engine::TextSetter setter;
    engine::TextLayout layout;
    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
    };
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.36f, 0.62f, 0.80f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screen"), kWidth, kHeight);
    glUniform1f(glGetUniformLocation(program, "spread_ratio"),
                float(engine::Font::kBaseSize) / (2.0f * engine::Font::kSpread));
    glUniform1f(glGetUniformLocation(program, "em_in_uv"),
                float(engine::Font::kBaseSize) / engine::GlyphAtlas::kPageSize);

    GLuint buffer;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)(4 * sizeof(float)));
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    for (const Label& label : labels) {
        setter.Set(label.text, label.style, label.box, 1.0f, layout);
        if (label.curved) {
            // Bent around the origin, then moved to the label's place.
            setter.Set(label.text, label.style, {-label.box.z / 2, -label.box.w / 2, label.box.z, label.box.w}, 1.0f,
                       layout);
            std::vector<engine::GlyphQuad> quads = layout.quads;
            curve.Bend(layout, quads);
            for (engine::GlyphQuad& q : quads) {
                for (glm::vec3& corner : q.corners) corner += glm::vec3(0, label.box.y + label.box.w / 2, 0);
            }
            layout.quads = quads;
        }
        const engine::TextStyle& s = label.style;
        glUniform1f(glGetUniformLocation(program, "outline_width"), s.outline_width);
        glUniform4f(glGetUniformLocation(program, "outline_color"), s.outline_color.r, s.outline_color.g,
                    s.outline_color.b, s.outline_color.a);
        glUniform2f(glGetUniformLocation(program, "shadow_offset"), s.shadow_offset.x, s.shadow_offset.y);
        glUniform4f(glGetUniformLocation(program, "shadow_color"), s.shadow_color.r, s.shadow_color.g, s.shadow_color.b,
                    s.shadow_color.a);
        std::vector<Vertex> vertices;
        for (const engine::GlyphQuad& q : layout.quads) {
            if (!q.visible || q.is_sprite) continue;
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int c : order) {
                const engine::Color& k = q.colors[c];
                vertices.push_back({q.corners[c].x,
                                    q.corners[c].y,
                                    q.uv[c].x,
                                    q.uv[c].y,
                                    {uint8_t(k.r * 255), uint8_t(k.g * 255), uint8_t(k.b * 255), uint8_t(k.a * 255)}});
            }
        }
        // Pages are uploaded after the layout, which is what renders any new glyphs.
        ASSERT_EQ(font->Atlas().PageCount(), 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, engine::GlyphAtlas::kPageSize, engine::GlyphAtlas::kPageSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, font->Atlas().PagePixels(0));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    }
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // Something of the gold colour and of the outline must have been drawn.
    int gold = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i] > 230 && pixels[i + 1] > 190 && pixels[i + 2] < 120) ++gold;
    }
    EXPECT_GT(gold, 500);

    const char* dir = std::getenv("PEAKS_SCREENSHOT_DIR");
    const std::string path = std::string(dir ? dir : ::testing::TempDir().c_str()) + "/text_samples.png";
    stbi_flip_vertically_on_write(1);
    EXPECT_TRUE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4));
    std::printf("wrote %s\n", path.c_str());

    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

} // namespace
