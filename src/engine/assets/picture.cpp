#include "engine/assets/picture.h"

#include <SDL_image.h>
#include <zlib.h>

#include <array>
#include <cstring>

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
    if (loaded->w > kLargestPictureSide || loaded->h > kLargestPictureSide) {
        SDL_FreeSurface(loaded);
        return fail("unreadable picture: larger than any texture");
    }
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

uint32_t BigEndian32(const unsigned char* at) {
    return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | uint32_t{at[3]};
}

enum class PngCheck { NotPng, Broken, Whole };

// Whether a PNG's header names a bit depth its colour type has, as the image library checks.
bool ValidPngFormat(unsigned depth, unsigned colour) {
    const bool low = depth == 1 || depth == 2 || depth == 4;
    switch (colour) {
        case 0: return low || depth == 8 || depth == 16; // grey
        case 3: return low || depth == 8;                // palette
        case 2:                                          // RGB
        case 4:                                          // grey and alpha
        case 6: return depth == 8 || depth == 16;        // RGBA
        default: return false;
    }
}

// Walks a PNG's chunks without unpacking them: the size from its header, and whether the file is
// whole (every chunk inside the bytes, the critical ones with their checksums right, a header
// first that the image library accepts, image data, and an end). The image library reads such a file as it reads any
// other, ignoring a bad checksum only on ancillary chunks, as this walk does.
PngCheck CheckPng(std::string_view bytes, int& width, int& height, std::string* error) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < kSignature.size() || std::memcmp(data, kSignature.data(), kSignature.size()) != 0)
        return PngCheck::NotPng;
    auto fail = [error](const char* reason) {
        if (error) *error = std::string("unreadable picture: ") + reason;
        return PngCheck::Broken;
    };
    constexpr size_t kChunkFrame = 12; // length, type and checksum
    bool image_data = false;
    for (size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
        const uint32_t length = BigEndian32(data + at);
        if (length > bytes.size() - at - kChunkFrame) return fail("a chunk runs past the end");
        const unsigned char* type = data + at + 4;
        const unsigned char* body = type + 4;
        const bool critical = (type[0] & 0x20) == 0;
        if (critical) {
            const uLong sum = crc32(crc32(0L, Z_NULL, 0), type, 4 + length);
            if (sum != BigEndian32(body + length)) return fail("a damaged chunk");
        }
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        if ((at == kSignature.size()) != header) return fail("no header first");
        if (header) {
            if (length != 13) return fail("a bad header");
            const uint32_t w = BigEndian32(body);
            const uint32_t h = BigEndian32(body + 4);
            if (w == 0 || h == 0) return fail("a bad size");
            if (w > kLargestPictureSide || h > kLargestPictureSide) return fail("larger than any texture");
            if (!ValidPngFormat(body[8], body[9]) || body[10] != 0 || body[11] != 0 || body[12] > 1)
                return fail("a bad header");
            width = static_cast<int>(w);
            height = static_cast<int>(h);
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            image_data = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return image_data ? PngCheck::Whole : fail("no image data");
        }
        at += kChunkFrame + length;
    }
    return fail("no end");
}

} // namespace

TexturePtr DecodePicture(const std::string& name, std::string_view bytes, std::string* error) {
    // A whole PNG is only measured here and unpacked when its pixels are first wanted; other
    // kinds of picture are unpacked once to learn their size.
    Decoded decoded;
    const PngCheck png = CheckPng(bytes, decoded.width, decoded.height, error);
    if (png == PngCheck::Broken) return nullptr;
    if (png == PngCheck::NotPng && !Decode(bytes, decoded, error)) return nullptr;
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
