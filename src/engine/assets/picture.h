#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Decodes a PNG (or any picture the image library reads) into RGBA pixels. Null, with the reason
// in error, for bytes that are not a whole picture.
TexturePtr DecodePicture(const std::string& name, std::string_view bytes, std::string* error);

} // namespace engine
