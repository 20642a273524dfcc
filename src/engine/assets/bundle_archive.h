#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What one asset of a bundle is. The content build writes these names into the bundle's index.
enum class BundleAssetKind : uint8_t {
    Picture,
    Atlas,
    Template,
    Text,
    Settings,
    Material,
    Clip,
    Audio,
    Video,
    Unknown
};

// One sprite of an atlas page: its rectangle in pixels from the top left of the page.
struct BundleSprite {
    std::string name;
    glm::vec4 rect{0, 0, 0, 0}; // x, y, width, height
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0, 0, 0, 0};
};

struct BundleAsset {
    std::string name;
    BundleAssetKind kind = BundleAssetKind::Unknown;
    std::string kind_name; // as written, for messages about unknown kinds
    std::string file;      // member of the archive holding the data
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0, 0, 0, 0};
    std::vector<BundleSprite> sprites; // atlases only
};

// Raw bytes of an asset that its player decodes itself (sounds, video, vector clips).
struct BundleBlob {
    std::string name;
    std::vector<uint8_t> bytes;
};
using BundleBlobPtr = std::shared_ptr<const BundleBlob>;

// A bundle opened from memory: a zip archive whose "index.json" lists its assets in order. The
// archive is kept whole, so assets are read when they are unpacked and the bundle can be dropped
// as one piece. Opening checks the index and that every listed member exists, so a cut-off or
// foreign file is refused at once rather than half-way through unpacking.
class BundleArchive {
public:
    static constexpr const char* kIndexName = "index.json";
    static constexpr int kFormat = 1;

    // Null, with the reason in error, when the bytes are not a readable bundle.
    static std::unique_ptr<BundleArchive> Open(std::string bytes, std::string* error);
    ~BundleArchive();

    const std::vector<BundleAsset>& Assets() const { return assets_; }
    std::optional<std::string> Read(const std::string& member) const;

    static BundleAssetKind KindFromName(std::string_view name);

private:
    BundleArchive() = default;
    struct Zip;
    std::string bytes_;
    std::unique_ptr<Zip> zip_;
    std::vector<BundleAsset> assets_;
};

} // namespace engine
