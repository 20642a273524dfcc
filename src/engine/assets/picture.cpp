#include "engine/assets/picture.h"

#include <SDL_image.h>

#include <cstring>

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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return fail(SDL_GetError());
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return std::make_shared<Texture>(name, width, height, std::move(pixels));
}

} // namespace engine
