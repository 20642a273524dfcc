// UNBUILT: the texture's bodies come with the renderer. Until they land, these minimal ones let
// the text tests link; they are weak, so the real ones win wherever they are linked, and they
// vanish as soon as the renderer's texture source exists.
#if !__has_include("engine/render/texture.cpp")

#include "engine/render/texture.h"

namespace engine {

__attribute__((weak)) Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {}
__attribute__((weak)) Texture::~Texture() = default;
__attribute__((weak)) std::vector<uint8_t>& Texture::MutablePixels() {
    ++version_;
    return pixels_;
}

} // namespace engine

#endif
