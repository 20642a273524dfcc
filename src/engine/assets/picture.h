#pragma once

#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// The longest side of a picture the game reads: twice the content packer's largest atlas page, and
// within the texture size the GL drivers the game runs on take. A picture said to be larger is
// refused as damaged rather than unpacked into memory no texture could use.
constexpr int kLargestPictureSide = 8192;

// A texture of a PNG (or any picture the image library reads), whose RGBA pixels are decoded from
// the packed bytes when they are first wanted. Null, with the reason in error, for bytes that are
// not a whole picture or are larger than kLargestPictureSide.
TexturePtr DecodePicture(const std::string& name, std::string_view bytes, std::string* error);

} // namespace engine
