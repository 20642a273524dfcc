#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// A texture of a PNG (or any picture the image library reads), whose RGBA pixels are decoded from
// the packed bytes when they are first wanted. Null, with the reason in error, for bytes that are
// not a whole picture.
TexturePtr DecodePicture(const std::string& name, std::string_view bytes, std::string* error);

} // namespace engine
