/*
 * Answers which bundle versions are on the device and removes them, by translating entries and
 * files into the names and versions of engine::BundleCache. Init picks the folder and opens the
 * cache, and has to run before the queries mean anything. The group check joins the catalogue with
 * this cache.
 */
#include "content/resources/res_cache.h"

#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_file.h"
#include "engine/assets/files.h"

namespace peaks {

void ResCache::Init() {
    // A data root of "data" gives "data/external_resources"; an empty one gives a path relative to
    // the working folder.
    cache_path_ = engine::files::DataRoot().empty() ? std::string(Folder) : engine::files::DataRoot() + "/" + Folder;
    CheckDir(cache_path_);
    SetupCache(cache_path_);
}

void ResCache::SetupCache(const std::string& path) {
    // A folder that cannot be made leaves the cache unusable: bundles are then fetched each run.
    if (engine::files::MakeDirectories(path)) current_ = engine::BundleCache(path);
}

void ResCache::CheckDir(const std::string& path) {
    if (!engine::files::Exists(path)) engine::files::MakeDirectories(path);
}

std::vector<engine::Version128> ResCache::GetCachedVersions(const std::string& bundle_name) const {
    return current_.Versions(bundle_name);
}

bool ResCache::HaveCache(const std::string& bundle_name) const {
    return !GetCachedVersions(bundle_name).empty();
}

bool ResCache::IsCached(const ResFile* file) const {
    return file && IsCachedVersion(file->Id(), file->Version());
}

bool ResCache::IsCached(const ResAsset& asset) const {
    // Looks at the entry's own file alone, not its dependencies or children; an entry without a
    // file is not cached.
    return IsCached(asset.File().get());
}

bool ResCache::IsCachedVersion(const std::string& bundle_name, const std::string& version) const {
    return current_.Has(bundle_name, engine::Version128::FromText(version));
}

void ResCache::ClearBundle(const std::string& bundle_name) const {
    current_.Remove(bundle_name);
}

void ResCache::ClearBundleVersion(const std::string& bundle_name, const engine::Version128& version) const {
    current_.Remove(bundle_name, version);
}

void ResCache::ClearBundleVersion(const std::string& bundle_name, int64_t version_digits) const {
    // The number 12 becomes the text "12", which is read as hexadecimal 0x12, or 18.
    ClearBundleVersion(bundle_name, engine::Version128::FromText(std::to_string(version_digits)));
}

bool ResCache::ClearCache(const ResAsset& asset) const {
    // Files() includes the dependencies of bundles, so bundles that other entries use are dropped
    // too. The first failure ends the loop, and what was removed before it stays removed.
    for (const ResFile* file : asset.Files()) {
        if (!current_.Remove(file->Id())) return false;
    }
    return true;
}

bool ResCache::Reset() const {
    return current_.Clear();
}

bool ResGroupCache::IsLoaded(const std::string& group_name) {
    // A group with no entries counts as loaded, as nothing is left to hold it back.
    for (const auto& id : Res::Assets().GetIdsByGroup(group_name)) {
        auto entry = Res::Assets().Find(id);
        // An entry without a file has nothing to download, so it cannot hold the group back.
        if (entry && entry->File() && !Res::Cache().IsCached(entry->File().get())) return false;
    }
    return true;
}

} // namespace peaks
