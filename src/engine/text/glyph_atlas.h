#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// Single-channel pages that a font's distance-field glyphs are packed into, shelf by shelf.
// A page keeps its pixels here until something asks for its texture to draw with; from then on
// new glyphs are written into the texture, which marks it for upload again. So laying texts out
// never needs the renderer, and the pixels exist once.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    explicit GlyphAtlas(std::string name) : name_(std::move(name)) {}

    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };
    // Copies a width × height block of bytes (rows from the top) into free space.
    Place Add(int width, int height, const uint8_t* pixels, int pitch);
    // The uv rectangle (u0, v0, u1, v1, v from the top) of a block placed by Add.
    static glm::vec4 Uv(const Place& place, int width, int height);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The page as a texture, made on first request.
    const TexturePtr& PageTexture(int page);

private:
    struct Page {
        std::vector<uint8_t> pixels; // until the texture is made
        TexturePtr texture;
        int shelf_y = 0; // top of the open shelf
        int shelf_height = 0;
        int cursor_x = 0;
    };
    uint8_t* Pixels(Page& page);

    std::string name_;
    std::vector<Page> pages_;
};

} // namespace engine
