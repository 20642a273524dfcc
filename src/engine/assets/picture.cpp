#include "engine/assets/picture.h"

#include <SDL_image.h>

namespace engine {

TexturePtr DecodePicture(const std::string& name, std::string_view bytes, std::string* error) {
    auto fail = [error](std::string reason) -> TexturePtr {
        if (error) *error = std::move(reason);
        return nullptr;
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
    std::vector<uint8_t> pixels;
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
    return std::make_shared<Texture>(name, width, height, std::move(pixels));
}

} // namespace engine
