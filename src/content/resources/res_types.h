#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace peaks {

// Marks on catalogue entries, stored in manifests by name.
enum class ResAssetTag : uint8_t {
    None = 0,
    Ru = 1,       // the base language: never changes a path
    En = 2,       // has an English variant, loaded while the language is English
    OnServer = 3, // fetched from the content server with a version query
    Extended = 4, // downloadable content: server, bundle cache, cleared with the extended manifest
    Cached = 5,   // a bundle read through the bundle cache even when packaged
};

enum class ResFileType : uint8_t { Unknown = 0, Text = 1, Texture = 2, Bundle = 3 };

const char* TagName(ResAssetTag tag);
std::optional<ResAssetTag> TagFromName(std::string_view name);
const char* FileTypeName(ResFileType type);

} // namespace peaks
