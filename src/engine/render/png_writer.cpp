#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
// The encoder asks for a line's bytes, which is nothing only for an empty picture; WritePng
// refuses those, and asking for one byte at least keeps every other path defined as well.
#define STBIW_MALLOC(size) std::malloc((size) > 0 ? (size) : 1)
#define STBIW_REALLOC(pointer, size) std::realloc((pointer), (size) > 0 ? (size) : 1)
#define STBIW_FREE(pointer) std::free(pointer)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        log::Error("screenshot '{}': {} bytes do not make a {}x{} picture", path, rgba.size(), width, height);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        log::Error("screenshot '{}' could not be written", path);
        return false;
    }
    return true;
}

} // namespace engine
