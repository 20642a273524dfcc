#pragma once

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class DrawList;
class Renderable;
struct DrawState;
class Scene;

// What one frame drew, for the benchmark and tests.
struct DrawStats {
    size_t draw_calls = 0;
    size_t items = 0;
    size_t vertices = 0;
};

// Builds every running camera's draw list for a scene. Needs no GL context.
class FrameCollector {
public:
    struct CameraList {
        Camera* camera;
        DrawList* list;
    };
    // Lays out canvases, then asks each renderable on each camera's layers for its quads.
    const std::vector<CameraList>& Collect(Scene& scene);

private:
    std::vector<CameraList> lists_;
    std::vector<std::unique_ptr<DrawList>> pool_;
    // The running renderables and canvases of the last walk, while the tree keeps its shape.
    const Scene* walked_scene_ = nullptr;
    uint64_t walked_version_ = 0;
    std::vector<Renderable*> renderables_;
    std::vector<Canvas*> canvases_;
};

// Draws collected lists with OpenGL ES 3 into the current context's framebuffer (which needs a
// stencil buffer for masks and a depth buffer for meshes). Textures upload when first drawn and
// again after their pixels change, and then let go of pixels they can remake; every list goes
// through one vertex and one index buffer, one draw call per run of items that share a state.
// A camera's leading items that stay the same from frame to frame are drawn once into a kept
// picture and copied from it. What a later opaque item paints over is left out of what comes
// before it. The context must stay current from Init to destruction.
class Renderer {
public:
    Renderer();
    ~Renderer();
    // Needs a current GL ES 3 context; false with a reason when the driver lacks something.
    bool Init(std::string* error);
    void Draw(const std::vector<FrameCollector::CameraList>& lists, int width, int height);
    const DrawStats& Stats() const { return stats_; }
    // Whether what later opaque items paint over is left out (the default). Off, every item is
    // painted whole: the same picture, for comparing with.
    void SetOcclusion(bool on);
    // Reads the framebuffer as RGBA8 rows from the top.
    std::vector<uint8_t> ReadPixels(int width, int height) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    DrawStats stats_;
};

// Writes RGBA8 rows from the top as a PNG file.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace engine
