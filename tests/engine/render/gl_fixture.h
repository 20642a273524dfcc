#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace test {

// A small hidden window with a GL ES 3 context (offscreen without a display), made once for the
// whole test binary, and a renderer on it. Pixels read back with y from the top.
class GlTest : public ::testing::Test {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

protected:
    void SetUp() override;
    void TearDown() override;

    // Collects the scene's cameras and draws them; returns the frame's pixels.
    void DrawFrame(class engine::Scene& scene);
    engine::Color PixelAt(int x, int y) const; // x, y from the top left
    // Writes the last frame to /tmp/NAME.png, for looking at.
    void Shot(const std::string& name) const;

    engine::Renderer& GetRenderer() { return *renderer_; }
    // Leaves no context current until the next test (the fixture's renderer is gone by then).
    void ReleaseContext();
    engine::FrameCollector& Collector() { return collector_; }

private:
    std::unique_ptr<engine::Renderer> renderer_;
    engine::FrameCollector collector_;
    std::vector<uint8_t> pixels_;
};

// A texture of one colour, or of four quadrants (upper-left, upper-right, lower-left, lower-right).
engine::TexturePtr SolidTexture(const engine::Color& color, int size = 4);
engine::TexturePtr QuadrantTexture(const engine::Color colors[4], int size = 8);

} // namespace test
