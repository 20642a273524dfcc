/*
 * Times one draw of a textured, half-transparent quad over the given viewport, from an idle driver
 * to a finished one. The first Measure builds the program, buffer and texture through Prepare and
 * later ones reuse them, with that set-up kept outside the timed span. Release deletes them and
 * zeroes their names, so a later Measure builds them again.
 */
#include "engine/system/floor_probe.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/gl_program.h"

namespace engine {

namespace {

constexpr int kTextureSize = 64;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
out vec2 uv;
void main() {
    uv = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main() {
    colour = texture(picture, uv) * vec4(1.0, 1.0, 1.0, 0.5);
})";

} // namespace

bool FloorProbe::Prepare() {
    if (program_) return true;
    // A failed link is remembered, even across Release: the error is logged once and later
    // measurements return 0.
    if (failed_) return false;
    std::string error;
    program_ = gl::LinkProgram(kVertexShader, kFragmentShader, &error);
    if (!program_) {
        log::Error("floor probe: {}", error);
        failed_ = true;
        return false;
    }

    // Corners in triangle-strip order; the vertex shader maps -1..1 to texture coordinates 0..1.
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);

    std::vector<uint8_t> pixels(static_cast<size_t>(kTextureSize) * kTextureSize * 4);
    // The pattern wraps at 256: byte 7 becomes 259 & 0xFF = 3.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 37) & 0xFF);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps and would
    // leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

double FloorProbe::Measure(int width, int height) {
    if (!Prepare()) return 0;
    glFinish(); // start from an idle driver
    auto start = std::chrono::steady_clock::now();
    glViewport(0, 0, width, height);
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Draw calls can return before the work is done, so the clock is read only after this wait.
    glFinish();
    auto spent = std::chrono::steady_clock::now() - start;
    glDisable(GL_BLEND);
    glDisableVertexAttribArray(0);
    return std::chrono::duration<double, std::milli>(spent).count();
}

void FloorProbe::Release() {
    if (program_) glDeleteProgram(program_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    program_ = buffer_ = texture_ = 0;
}

} // namespace engine
