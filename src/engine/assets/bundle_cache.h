#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A 128-bit bundle version, written as 32 hexadecimal digits. A manifest's version text is read
// as hexadecimal; a text that is not one still maps to one fixed value (its digest), so equal
// texts always give equal versions.
struct Version128 {
    uint64_t high = 0;
    uint64_t low = 0;

    static Version128 FromText(std::string_view text);
    std::string Hex() const;
    friend bool operator==(const Version128&, const Version128&) = default;
};

// Downloaded bundles kept on disk by name and version: one folder per name, one file per
// version. Names are catalogue ids and become folder names, so a name that would leave the
// cache folder is refused (logged) and never touched.
class BundleCache {
public:
    explicit BundleCache(std::string directory = {});

    const std::string& Directory() const { return directory_; }
    bool Valid() const { return !directory_.empty(); }

    std::vector<Version128> Versions(std::string_view name) const;
    bool Has(std::string_view name, const Version128& version) const;
    std::optional<std::string> Read(std::string_view name, const Version128& version) const;
    bool Store(std::string_view name, const Version128& version, std::string_view bytes) const;
    bool Remove(std::string_view name) const;
    bool Remove(std::string_view name, const Version128& version) const;
    bool Clear() const;

    // Whether a name can be a folder of the cache: not empty, no separators, not "." or "..".
    static bool SafeName(std::string_view name);

private:
    std::optional<std::string> Folder(std::string_view name) const;
    std::string directory_;
};

} // namespace engine
