/*
 * Converts tags and file types to and from their names and applies the path rules of resources.
 * The path functions cut the version query off before they look at extensions, so a versioned
 * address and its plain path give the same answer.
 */
#include "content/resources/res_utils.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/assets/files.h"

namespace peaks {

namespace {
// Indexed by the enum's numeric value, so the order here must follow ResAssetTag.
constexpr std::array<const char*, 6> kTagNames{"None", "Ru", "En", "OnServer", "Extended", "Cached"};
constexpr std::array<const char*, 4> kFileTypeNames{"Unknown", "Text", "Texture", "Bundle"};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
} // namespace

const char* TagName(ResAssetTag tag) {
    auto index = static_cast<size_t>(tag);
    return index < kTagNames.size() ? kTagNames[index] : "None";
}

// The match is exact, including case: "ru" finds nothing.
std::optional<ResAssetTag> TagFromName(std::string_view name) {
    for (size_t i = 0; i < kTagNames.size(); ++i) {
        if (name == kTagNames[i]) return static_cast<ResAssetTag>(i);
    }
    return std::nullopt;
}

const char* FileTypeName(ResFileType type) {
    auto index = static_cast<size_t>(type);
    return index < kFileTypeNames.size() ? kFileTypeNames[index] : "Unknown";
}

// "ui/Icon.PNG?version=3" is cut to "ui/Icon.PNG", its extension becomes "png", and the result is
// Texture. A path without a dot is a bundle.
ResFileType ResUtils::ChooseResFileType(std::string_view path) {
    std::string_view bare = path.substr(0, path.find(Version));
    size_t dot = bare.rfind('.');
    if (dot == std::string_view::npos) return ResFileType::Bundle;
    std::string extension = Lower(bare.substr(dot + 1));
    if (extension == "png" || extension == "jpg") return ResFileType::Texture;
    if (extension == "json" || extension == "csv" || extension == "xml") return ResFileType::Text;
    return ResFileType::Unknown;
}

std::string ResUtils::RemoveVersion(std::string_view url) {
    return std::string(url.substr(0, url.find(Version)));
}

// Backslashes count as folders too, and just the last extension goes: "ui\a.b.json" gives "a.b".
std::string ResUtils::GetFileName(std::string_view file_path) {
    std::string path = RemoveVersion(file_path);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (size_t dot = path.rfind('.'); dot != std::string::npos) path.resize(dot);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Tests the prefix without regard to case, so "HTTPS" addresses pass as well.
bool ResUtils::IsWebUrl(std::string_view url) {
    // Shorter texts are not addresses at all.
    return url.size() >= Web.size() && Lower(url.substr(0, Web.size())) == Web;
}

bool ResUtils::PathStaysInside(std::string_view path) {
    return engine::files::JoinInside("", path).has_value();
}

} // namespace peaks
