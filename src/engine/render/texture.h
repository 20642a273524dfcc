#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Pixels in memory (RGBA8, rows from the top). The renderer uploads them when it first draws
// them, so everything up to drawing works without a GL context. A texture that can make its
// pixels again (a decoded picture) lets them go once uploaded and remakes them when asked.
class Texture {
public:
    enum class Filter { Linear, Nearest };

    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Remade first if they were let go.
    const std::vector<uint8_t>& Pixels() const;
    // Changing pixels marks the texture for upload again; changed pixels are kept from then on.
    std::vector<uint8_t>& MutablePixels();
    // How to make the pixels again; a texture with one may let its pixels go.
    void SetRemake(std::function<std::vector<uint8_t>()> remake) { remake_ = std::move(remake); }
    // Frees the pixels of a texture that can remake them; others keep theirs.
    void ReleasePixels();
    bool HoldsPixels() const { return !pixels_.empty(); }
    Filter GetFilter() const { return filter_; }
    void SetFilter(Filter filter) { filter_ = filter; }
    // Single-channel textures (distance-field glyphs) keep one byte a pixel in the red channel.
    bool SingleChannel() const { return single_channel_; }
    void SetSingleChannel(bool single);
    // Bytes the pixels must hold for the size and channel count; zero for an empty size.
    size_t ExpectedBytes() const;

    // Where the pixels are fully opaque, noted in cells of kOpacityCell² texels while they are in
    // memory (the renderer does so when it uploads them), since decoded pictures let them go.
    static constexpr int kOpacityCell = 8;
    void NoteOpacity();
    // Whether every texel of [x0, x1) × [y0, y1) (rows from the top) is known to be opaque in the
    // current pixels; false outside the texture or where nothing was noted.
    bool Opaque(int x0, int y0, int x1, int y1) const;
    struct TexelBox {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
        friend bool operator==(const TexelBox&, const TexelBox&) = default;
    };
    // The largest part of [x0, x1) × [y0, y1) known to be opaque, by whole cells (cut to the
    // rectangle); empty when none. Sprites ask for the same rectangles frame after frame, so the
    // answers are kept until the pixels change.
    TexelBox LargestOpaque(int x0, int y0, int x1, int y1) const;

    // Renderer bookkeeping.
    uint32_t GpuHandle() const { return gpu_handle_; }
    void SetGpuHandle(uint32_t handle) { gpu_handle_ = handle; }
    uint64_t Version() const { return version_; }
    uint64_t UploadedVersion() const { return uploaded_version_; }
    void SetUploadedVersion(uint64_t version) { uploaded_version_ = version; }
    // The renderer's count of the last frame whose lists held the texture.
    uint64_t LastUsedFrame() const { return last_used_frame_; }
    void SetLastUsedFrame(uint64_t frame) { last_used_frame_ = frame; }

private:
    std::string name_;
    int width_;
    int height_;
    mutable std::vector<uint8_t> pixels_;
    std::function<std::vector<uint8_t>()> remake_;
    Filter filter_ = Filter::Linear;
    bool single_channel_ = false;
    uint32_t gpu_handle_ = 0;
    uint64_t version_ = 1;
    uint64_t uploaded_version_ = 0;
    uint64_t last_used_frame_ = 0;
    std::vector<bool> opaque_cells_;                                    // row by row, kOpacityCell² texels each
    uint64_t opacity_version_ = 0;                                      // the pixels the cells were noted from
    mutable std::vector<std::pair<uint64_t, TexelBox>> largest_opaque_; // sorted by the rectangle asked about
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
