/*
 * Opens a zip archive held in memory, checks its JSON index and hands out members by name. Open
 * takes over the bytes, opens the archive on top of them, reads the index through Read and builds
 * the asset list, giving up at the first fault with a reason. Read can be used as soon as the
 * archive is open, and it returns a member only when its whole content came out. The archive reads
 * from the bundle's own copy of the bytes, so those must stay unchanged while it is open.
 */
#include "engine/assets/bundle_archive.h"

#include <zip.h>

#include <array>

#include "engine/base/json.h"

namespace engine {

namespace {
// The array size has to match the rows. Extra rows do not compile, but a size larger than the rows
// leaves a null name, which the comparison in KindFromName would then read.
constexpr std::array<std::pair<BundleAssetKind, const char*>, 9> kKindNames{{
    {BundleAssetKind::Picture, "Picture"},
    {BundleAssetKind::Atlas, "Atlas"},
    {BundleAssetKind::Template, "Template"},
    {BundleAssetKind::Text, "Text"},
    {BundleAssetKind::Settings, "Settings"},
    {BundleAssetKind::Material, "Material"},
    {BundleAssetKind::Clip, "Clip"},
    {BundleAssetKind::Audio, "Audio"},
    {BundleAssetKind::Video, "Video"},
}};

// Missing and malformed values both give nullopt, so a caller with a default keeps it in either
// case. Whole numbers and fractions are both accepted.
std::optional<glm::vec2> ReadVec2(const json::value* v) {
    if (!v || !v->is_array() || v->get_array().size() != 2) return std::nullopt;
    const auto& a = v->get_array();
    if (!a[0].is_number() || !a[1].is_number()) return std::nullopt;
    return glm::vec2(a[0].to_number<double>(), a[1].to_number<double>());
}

std::optional<glm::vec4> ReadVec4(const json::value* v) {
    if (!v || !v->is_array() || v->get_array().size() != 4) return std::nullopt;
    const auto& a = v->get_array();
    glm::vec4 out;
    for (int i = 0; i < 4; ++i) {
        if (!a[i].is_number()) return std::nullopt;
        out[i] = static_cast<float>(a[i].to_number<double>());
    }
    return out;
}

// A missing key and a value that is not a string both read as empty; Open then refuses the entry
// if the key was Name.
std::string Text(const json::object& obj, std::string_view key) {
    const auto* v = obj.if_contains(key);
    return v && v->is_string() ? std::string(v->get_string()) : std::string();
}
} // namespace

struct BundleArchive::Zip {
    zip_t* archive = nullptr;
    // Discarding closes the archive without writing anything back. As the struct owns the handle,
    // each early return in Open releases it along with the bundle.
    ~Zip() {
        if (archive) zip_discard(archive);
    }
};

// Defined here because destroying the owned Zip needs its full definition, which only this file
// has.
BundleArchive::~BundleArchive() = default;

BundleAssetKind BundleArchive::KindFromName(std::string_view name) {
    for (const auto& [k, kind_name] : kKindNames) {
        if (name == kind_name) return k;
    }
    // An unlisted kind is not an error: Open keeps the asset with its kind_name, so the bundle
    // still opens. The match is exact, so "picture" is Unknown.
    return BundleAssetKind::Unknown;
}

std::unique_ptr<BundleArchive> BundleArchive::Open(std::string bytes, std::string* error) {
    auto fail = [error](std::string reason) -> std::unique_ptr<BundleArchive> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    std::unique_ptr<BundleArchive> bundle(new BundleArchive());
    // The bytes move into the bundle before their address is taken, since moving a short string
    // can change where its characters lie.
    bundle->bytes_ = std::move(bytes);
    bundle->zip_ = std::make_unique<Zip>();
    zip_error_t zip_error;
    zip_error_init(&zip_error);
    // The 0 tells libzip not to free the buffer, which remains the bundle's.
    zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, &zip_error);
    if (!source) {
        zip_error_fini(&zip_error);
        return fail("not a bundle archive");
    }
    bundle->zip_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zip_error);
    if (!bundle->zip_->archive) {
        // Opening takes over the source only when it succeeds, so after a failure it is freed
        // here. The message is copied before zip_error_fini, which may release its text.
        zip_source_free(source);
        std::string reason = std::string("not a bundle archive: ") + zip_error_strerror(&zip_error);
        zip_error_fini(&zip_error);
        return fail(reason);
    }
    zip_error_fini(&zip_error);

    auto index_text = bundle->Read(kIndexName);
    if (!index_text) return fail("bundle has no index.json");
    std::string parse_error;
    auto index = json::Parse(*index_text, &parse_error);
    if (!index || !index->is_object()) return fail("bundle index is not JSON: " + parse_error);
    const auto& root = index->get_object();
    const auto* format = root.if_contains("Format");
    // Only a whole number will do: a format written with a decimal point parses as a double and is
    // refused even when its value is equal.
    if (!format || !format->is_int64() || format->get_int64() != kFormat) {
        return fail("bundle index has an unknown format");
    }
    const auto* assets = root.if_contains("Assets");
    if (!assets || !assets->is_array()) return fail("bundle index has no Assets list");
    for (size_t i = 0; i < assets->get_array().size(); ++i) {
        const auto& item = assets->get_array()[i];
        if (!item.is_object()) return fail("bundle index: asset " + std::to_string(i) + " is not an object");
        const auto& obj = item.get_object();
        BundleAsset asset;
        asset.name = Text(obj, "Name");
        asset.kind_name = Text(obj, "Kind");
        asset.kind = KindFromName(asset.kind_name);
        asset.file = Text(obj, "File");
        if (asset.name.empty()) return fail("bundle index: asset " + std::to_string(i) + " has no name");
        // Finding the member now reports a broken index on opening instead of at a later Read.
        // Only its presence is checked, not its content.
        if (zip_name_locate(bundle->zip_->archive, asset.file.c_str(), 0) < 0) {
            return fail("bundle index: " + asset.name + " names a missing member \"" + asset.file + "\"");
        }
        if (auto pivot = ReadVec2(obj.if_contains("Pivot"))) asset.pivot = *pivot;
        if (auto border = ReadVec4(obj.if_contains("Border"))) asset.border = *border;
        if (const auto* sprites = obj.if_contains("Sprites"); sprites && sprites->is_array()) {
            for (const auto& s : sprites->get_array()) {
                if (!s.is_object()) return fail("bundle index: a sprite of " + asset.name + " is not an object");
                BundleSprite sprite;
                sprite.name = Text(s.get_object(), "Name");
                auto rect = ReadVec4(s.get_object().if_contains("Rect"));
                // A sprite cannot do without its name and rectangle, and a malformed rectangle
                // counts as none. Pivot and Border are optional and keep their defaults.
                if (sprite.name.empty() || !rect) {
                    return fail("bundle index: a sprite of " + asset.name + " has no name or rectangle");
                }
                sprite.rect = *rect;
                if (auto pivot = ReadVec2(s.get_object().if_contains("Pivot"))) sprite.pivot = *pivot;
                if (auto border = ReadVec4(s.get_object().if_contains("Border"))) sprite.border = *border;
                asset.sprites.push_back(std::move(sprite));
            }
        }
        bundle->assets_.push_back(std::move(asset));
    }
    return bundle;
}

std::optional<std::string> BundleArchive::Read(const std::string& member) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip_->archive, member.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        return std::nullopt;
    }
    // The size comes from the archive itself, so it must fit the packed bytes: a stored member is
    // as large as they are, and deflating shrinks nothing below a thousandth of its size. A
    // member read short of its end is never checked against its checksum.
    constexpr zip_uint64_t kMostDeflated = 1032;
    if (!(stat.valid & ZIP_STAT_COMP_SIZE) || !(stat.valid & ZIP_STAT_COMP_METHOD)) return std::nullopt;
    // Dividing, not multiplying, avoids overflow on a huge claimed size. For 10 packed bytes,
    // 11351 / 1032 is 10 and passes, while 11352 gives 11 and is refused. Methods other than
    // stored go by this limit.
    if (stat.comp_method == ZIP_CM_STORE ? stat.size != stat.comp_size : stat.size / kMostDeflated > stat.comp_size)
        return std::nullopt;
    zip_file_t* file = zip_fopen(zip_->archive, member.c_str(), 0);
    if (!file) return std::nullopt;
    // One no memory can hold is an unreadable member.
    std::string data;
    try {
        data.resize(stat.size);
    } catch (const std::exception&) {
        zip_fclose(file);
        return std::nullopt;
    }
    // An empty member skips the read and comes back as an empty string, distinct from the nullopt
    // of a failure.
    zip_int64_t read = data.empty() ? 0 : zip_fread(file, data.data(), data.size());
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
    return data;
}

} // namespace engine
