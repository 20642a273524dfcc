/*
 * Finds room for glyph blocks on fixed-size pages and hands those pages out as textures. Add tries
 * only the last page, since earlier ones are not revisited, and opens a new shelf or page when a
 * block does not fit. Pixels hides where a page's bytes live, so Add works the same before and
 * after PageTexture has moved them into a texture.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {
// Blank pixels between blocks, so that linear filtering never reads a neighbour.
constexpr int kGutter = 1;
} // namespace

// An empty block gets a default Place and takes no space; one wider or taller than 1023 pixels
// throws before any page changes.
GlyphAtlas::Place GlyphAtlas::Add(int width, int height, const uint8_t* pixels, int pitch) {
    if (width <= 0 || height <= 0) return {};
    if (width + kGutter > kPageSize || height + kGutter > kPageSize) throw std::length_error("glyph too large");
    auto fits = [&](const Page& p) {
        if (p.cursor_x + width + kGutter <= kPageSize &&
            p.shelf_y + std::max(p.shelf_height, height + kGutter) <= kPageSize)
            return true;
        return p.shelf_y + p.shelf_height + height + kGutter <= kPageSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        pages_.emplace_back();
        pages_.back().pixels.assign(size_t(kPageSize) * kPageSize, 0);
    }
    Page& page = pages_.back();
    if (page.cursor_x + width + kGutter > kPageSize) {
        page.shelf_y += page.shelf_height;
        page.shelf_height = 0;
        page.cursor_x = 0;
    }
    // The gutter lies left of and above the block: a 30-wide block at cursor 0 lands at x 1 and
    // moves the cursor to 31, so the next starts at 32.
    Place place{static_cast<int>(pages_.size()) - 1, page.cursor_x + kGutter, page.shelf_y + kGutter};
    page.cursor_x += width + kGutter;
    page.shelf_height = std::max(page.shelf_height, height + kGutter);

    uint8_t* out = Pixels(page);
    for (int row = 0; row < height; ++row) {
        std::memcpy(out + size_t(place.y + row) * kPageSize + place.x, pixels + size_t(row) * pitch, size_t(width));
    }
    return place;
}

glm::vec4 GlyphAtlas::Uv(const Place& place, int width, int height) {
    const float scale = 1.0f / kPageSize;
    return {place.x * scale, place.y * scale, (place.x + width) * scale, (place.y + height) * scale};
}

uint8_t* GlyphAtlas::Pixels(Page& page) {
    return page.texture ? page.texture->MutablePixels().data() : page.pixels.data();
}

const TexturePtr& GlyphAtlas::PageTexture(int page) {
    Page& p = pages_.at(size_t(page));
    if (!p.texture) {
        p.texture =
            std::make_shared<Texture>(name_ + "#" + std::to_string(page), kPageSize, kPageSize, std::move(p.pixels));
        p.texture->SetSingleChannel(true);
        p.texture->SetFilter(Texture::Filter::Linear);
        p.pixels = {};
    }
    return p.texture;
}

} // namespace engine
