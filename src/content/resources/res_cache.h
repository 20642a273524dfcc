#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/bundle_cache.h"

namespace peaks {

class ResAsset;
class ResFile;

// The versioned bundle cache as the game asks about it: a bundle's entry id is its name, and its
// manifest version text, read as hexadecimal, its 128-bit version. It lives in
// "external_resources" under the data folder and persists between runs.
class ResCache {
public:
    static constexpr const char* Folder = "external_resources";

    void Init();
    void SetupCache(const std::string& path);
    static void CheckDir(const std::string& path);

    const std::string& CachePath() const { return cache_path_; }
    const engine::BundleCache& CurrentCache() const { return current_; }

    std::vector<engine::Version128> GetCachedVersions(const std::string& bundle_name) const;
    bool HaveCache(const std::string& bundle_name) const;
    bool IsCached(const ResFile* file) const;
    bool IsCached(const ResAsset& asset) const;
    bool IsCachedVersion(const std::string& bundle_name, const std::string& version) const;
    void ClearBundle(const std::string& bundle_name) const;
    void ClearBundleVersion(const std::string& bundle_name, const engine::Version128& version) const;
    // The decimal digits of the number read as the hexadecimal version text: 12 is version "12".
    void ClearBundleVersion(const std::string& bundle_name, int64_t version_digits) const;
    bool ClearCache(const ResAsset& asset) const;
    bool Reset() const;

private:
    std::string cache_path_;
    engine::BundleCache current_;
};

// Whether a whole download group is on the device.
class ResGroupCache {
public:
    static bool IsLoaded(const std::string& group_name);
};

} // namespace peaks
