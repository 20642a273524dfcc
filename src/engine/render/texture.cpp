#include "engine/render/texture.h"

#include "engine/render/texture_release.h"

namespace engine {

namespace {

std::vector<uint32_t>& Released() {
    static std::vector<uint32_t> handles;
    return handles;
}

} // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}

Texture::~Texture() {
    // GL objects may only go away with the context current, so the renderer frees them later.
    if (gpu_handle_ != 0) Released().push_back(gpu_handle_);
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (pixels_.empty() && remake_) pixels_ = remake_();
    return pixels_;
}

std::vector<uint8_t>& Texture::MutablePixels() {
    Pixels();
    remake_ = nullptr;
    ++version_;
    return pixels_;
}

void Texture::ReleasePixels() {
    if (remake_) std::vector<uint8_t>().swap(pixels_);
}

void Texture::SetSingleChannel(bool single) {
    if (single_channel_ == single) return;
    single_channel_ = single;
    ++version_;
}

size_t Texture::ExpectedBytes() const {
    if (width_ <= 0 || height_ <= 0) return 0;
    return static_cast<size_t>(width_) * static_cast<size_t>(height_) * (single_channel_ ? 1u : 4u);
}

std::vector<uint32_t> TakeReleasedTextureHandles() {
    std::vector<uint32_t> out;
    out.swap(Released());
    return out;
}

} // namespace engine
