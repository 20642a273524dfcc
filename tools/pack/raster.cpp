/*
 * Draws SVG files to pixels, finds room for many pictures on one page, paints them there and
 * encodes the page as PNG bytes. PackPage gives the places in the order of its pictures, so
 * Compose must get that same list with those places and that page size. Between the steps pixels
 * are straight RGBA with no gap between rows, which lets rows be copied whole and handed to the
 * encoder as they are.
 */
#include "raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pack {

namespace {
// Pages grow by doubling up to what every phone's GPU takes.
constexpr int kFirstPage = 64;
// Doubling from 64, PackPage tries 64, 128, 256, 512, 1024, 2048 and finally 4096.
constexpr int kLargestPage = 4096;
} // namespace

Image RasteriseSvg(const std::string& path, float scale, std::string& error) {
    Image image;
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &failure);
    if (!handle) {
        error = failure ? failure->message : "not an SVG";
        if (failure) g_error_free(failure);
        return image;
    }
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        error = "the SVG needs a width and height";
        g_object_unref(handle);
        return image;
    }
    // Rounding up keeps a fractional edge on the surface: 10.5 by 8 at scale 1.5 is 15.75 by 12,
    // so 16 by 12 pixels.
    image.width = static_cast<int>(std::ceil(width * scale));
    image.height = static_cast<int>(std::ceil(height * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &failure);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        error = failure ? failure->message : "the SVG does not draw";
        if (failure) g_error_free(failure);
        cairo_surface_destroy(surface);
        // A fresh image, because the other one already has its width and height set and would not
        // look empty.
        return Image{};
    }
    // Cairo may hold drawing back, so the bytes are read only after a flush.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied native-endian ARGB; the game wants straight RGBA bytes.
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t pixel;
            // Rows are stride bytes apart, which may be more than width times four. Reading the
            // pixel as one native word makes the shifts right on either byte order.
            std::memcpy(&pixel, data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, 4);
            uint8_t a = pixel >> 24;
            uint8_t r = (pixel >> 16) & 0xFF;
            uint8_t g = (pixel >> 8) & 0xFF;
            uint8_t b = pixel & 0xFF;
            // Undoes the premultiplying, rounded to nearest: alpha 128 with red 64 gives (16320 +
            // 64) / 128 = 128. Alpha 0 would divide by zero, and 255 needs no change.
            if (a > 0 && a < 255) {
                r = static_cast<uint8_t>(std::min(255, (r * 255 + a / 2) / a));
                g = static_cast<uint8_t>(std::min(255, (g * 255 + a / 2) / a));
                b = static_cast<uint8_t>(std::min(255, (b * 255 + a / 2) / a));
            }
            uint8_t* out = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
            out[0] = r;
            out[1] = g;
            out[2] = b;
            out[3] = a;
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

bool PackPage(const std::vector<Image>& pictures, int padding, PageSize& page, std::vector<Placement>& out) {
    for (int size = kFirstPage; size <= kLargestPage; size *= 2) {
        std::vector<stbrp_rect> rects(pictures.size());
        for (size_t i = 0; i < pictures.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            // The padding lies right of and below the picture, so the place found is the picture's
            // own top left corner.
            rects[i].w = pictures[i].width + padding;
            rects[i].h = pictures[i].height + padding;
        }
        std::vector<stbrp_node> nodes(static_cast<size_t>(size));
        stbrp_context context;
        stbrp_init_target(&context, size, size, nodes.data(), size);
        // An empty list skips the packer and ends as a 1 by 1 page.
        if (!rects.empty() && !stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) continue;
        out.assign(pictures.size(), {});
        // The page ends where its pictures and their padding end: the rest of the square would
        // be empty pixels that every run decodes and keeps.
        page = {1, 1};
        for (const auto& rect : rects) {
            out[static_cast<size_t>(rect.id)] = {rect.x, rect.y};
            page.width = std::max(page.width, rect.x + rect.w);
            page.height = std::max(page.height, rect.y + rect.h);
        }
        return true;
    }
    return false;
}

// Padding of 2 or more gives neighbours separate rings: a picture 10 wide at x 0 has its right
// ring at x 10, and the next, at x 12, has its left one at x 11. With less, rings fall on each
// other or on a neighbour's pixels.
Image Compose(const std::vector<Image>& pictures, const std::vector<Placement>& places, PageSize size) {
    Image page;
    page.width = size.width;
    page.height = size.height;
    page.rgba.assign(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4, 0);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Image& picture = pictures[i];
        for (int y = 0; y < picture.height; ++y) {
            std::memcpy(page.rgba.data() + ((static_cast<size_t>(places[i].y) + y) * size.width + places[i].x) * 4,
                        picture.rgba.data() + static_cast<size_t>(y) * picture.width * 4,
                        static_cast<size_t>(picture.width) * 4);
        }
        // One ring of the picture's own edge around it: filtering at the edge then blends the
        // picture with itself rather than with the empty page, so opaque edges (ground tiles
        // laid side by side, sliced frames) show no dark seam.
        const int x0 = places[i].x;
        const int y0 = places[i].y;
        auto at = [&](int x, int y) { return page.rgba.data() + (static_cast<size_t>(y) * size.width + x) * 4; };
        for (int y = 0; y < picture.height; ++y) {
            if (x0 > 0) std::memcpy(at(x0 - 1, y0 + y), at(x0, y0 + y), 4);
            if (x0 + picture.width < size.width)
                std::memcpy(at(x0 + picture.width, y0 + y), at(x0 + picture.width - 1, y0 + y), 4);
        }
        // The rows come after the side columns and run one pixel past each end, so the corners
        // copy ring pixels that are already filled.
        for (int x = x0 - 1; x <= x0 + picture.width; ++x) {
            if (x < 0 || x >= size.width) continue;
            if (y0 > 0) std::memcpy(at(x, y0 - 1), at(x, y0), 4);
            if (y0 + picture.height < size.height)
                std::memcpy(at(x, y0 + picture.height), at(x, y0 + picture.height - 1), 4);
        }
    }
    return page;
}

// The encoder passes its output to the callback, which appends it to the string given as context.
std::string EncodePng(const Image& image) {
    std::string out;
    stbi_write_png_to_func([](void* context, void* data,
                              int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                           &out, image.width, image.height, 4, image.rgba.data(), image.width * 4);
    return out;
}

} // namespace pack
