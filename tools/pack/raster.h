#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

// Straight RGBA pixels, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Draws an SVG file at its own size times scale. Empty (with the reason in error) when the file
// is not a drawable SVG.
Image RasteriseSvg(const std::string& path, float scale, std::string& error);

// Where each picture lands on one page, packed in the smallest square that holds them and cut to
// what they use of it; false when they do not fit the largest page.
struct Placement {
    int x = 0;
    int y = 0;
};
struct PageSize {
    int width = 0;
    int height = 0;
};
bool PackPage(const std::vector<Image>& pictures, int padding, PageSize& page, std::vector<Placement>& out);

Image Compose(const std::vector<Image>& pictures, const std::vector<Placement>& places, PageSize page);
std::string EncodePng(const Image& image);

} // namespace pack
