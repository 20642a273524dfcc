#include "engine/assets/picture.h"

#include <SDL_image.h>

namespace engine {

namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

bool Decode(std::string_view bytes, Decoded& out, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    if (bytes.empty()) return fail("empty picture");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return fail(SDL_GetError());
    SDL_Surface* loaded = IMG_Load_RW(source, 1);
    if (!loaded) return fail(std::string("unreadable picture: ") + IMG_GetError());
    // Pictures with alpha decode as RGBA already; only others are converted, so a page is
    // copied once into its texture.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return fail(SDL_GetError());
    }
    const int width = rgba->w;
    const int height = rgba->h;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t>& pixels = out.pixels;
    SDL_LockSurface(rgba);
    const auto* from = static_cast<const uint8_t*>(rgba->pixels);
    if (static_cast<size_t>(rgba->pitch) == row) {
        pixels.assign(from, from + row * static_cast<size_t>(height));
    } else {
        pixels.reserve(row * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            const uint8_t* line = from + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
            pixels.insert(pixels.end(), line, line + row);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.width = width;
    out.height = height;
    return true;
}

} // namespace

TexturePtr DecodePicture(const std::string& name, std::string_view bytes, std::string* error) {
    Decoded decoded;
    if (!Decode(bytes, decoded, error)) return nullptr;
    auto texture = std::make_shared<Texture>(name, decoded.width, decoded.height, std::move(decoded.pixels));
    // The packed picture is a fraction of its pixels: it is what stays in memory, and it is
    // unpacked again when the pixels are wanted (for the upload, mostly).
    texture->SetRemake([packed = std::make_shared<const std::string>(bytes)] {
        Decoded again;
        Decode(*packed, again, nullptr);
        return std::move(again.pixels);
    });
    texture->ReleasePixels();
    return texture;
}

} // namespace engine
