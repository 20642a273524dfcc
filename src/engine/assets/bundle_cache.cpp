/*
 * Keeps bundle bytes on disk under directory/name/version, the last part being the version's 32
 * hex digits. Folder turns a name into its path or refuses it, and the calls that take a name pass
 * through it before they touch the disk, so a refused name ends as false, nullopt or an empty
 * list. The object holds just the directory string; what is stored is looked up on disk at each
 * call. With an empty directory the cache is invalid: it finds, stores and removes nothing.
 */
#include "engine/assets/bundle_cache.h"

#include <openssl/evp.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// Case and leading zeros do not matter in a hex text: "1F" and "001f" both give low = 31. Hex
// longer than 32 digits does not fit and is digested like other texts.
Version128 Version128::FromText(std::string_view text) {
    Version128 version;
    bool hex = !text.empty() && text.size() <= 32;
    for (char c : text) hex = hex && HexDigit(c) >= 0;
    if (hex) {
        for (char c : text) {
            // The top four bits of low must move into high before low is shifted, or they are
            // lost: "1" followed by sixteen zeros gives high = 1, low = 0.
            version.high = (version.high << 4) | (version.low >> 60);
            version.low = (version.low << 4) | static_cast<uint64_t>(HexDigit(c));
        }
        return version;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    for (int i = 0; i < 8; ++i) version.high = (version.high << 8) | digest[i];
    for (int i = 8; i < 16; ++i) version.low = (version.low << 8) | digest[i];
    return version;
}

std::string Version128::Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Digits are filled from the right of each half: i = 0 writes the lowest nibbles, at 15
        // and 31.
        out[15 - i] = kDigits[(high >> (4 * i)) & 0xF];
        out[31 - i] = kDigits[(low >> (4 * i)) & 0xF];
    }
    return out;
}

BundleCache::BundleCache(std::string directory) : directory_(std::move(directory)) {}

bool BundleCache::SafeName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<std::string> BundleCache::Folder(std::string_view name) const {
    if (!Valid()) return std::nullopt;
    if (!SafeName(name)) {
        log::Error("Bundle cache refuses the name \"{}\": it would leave {}", name, directory_);
        return std::nullopt;
    }
    return files::JoinInside(directory_, name);
}

std::vector<Version128> BundleCache::Versions(std::string_view name) const {
    std::vector<Version128> versions;
    auto folder = Folder(name);
    if (!folder) return versions;
    for (const auto& file : files::List(*folder)) {
        // Takes just the form Hex writes, so a temporary file WriteAtomic left behind, with its
        // longer name, is not listed.
        if (file.size() == 32 && file.find_first_not_of("0123456789abcdef") == std::string::npos) {
            versions.push_back(Version128::FromText(file));
        }
    }
    return versions;
}

bool BundleCache::Has(std::string_view name, const Version128& version) const {
    auto folder = Folder(name);
    return folder && files::Exists(*folder + "/" + version.Hex());
}

std::optional<std::string> BundleCache::Read(std::string_view name, const Version128& version) const {
    auto folder = Folder(name);
    if (!folder) return std::nullopt;
    return files::ReadText(*folder + "/" + version.Hex());
}

bool BundleCache::Store(std::string_view name, const Version128& version, std::string_view bytes) const {
    auto folder = Folder(name);
    return folder && files::MakeDirectories(*folder) && files::WriteAtomic(*folder + "/" + version.Hex(), bytes);
}

bool BundleCache::Remove(std::string_view name) const {
    auto folder = Folder(name);
    // A folder that is not there counts as removed.
    return folder && files::Remove(*folder);
}

bool BundleCache::Remove(std::string_view name, const Version128& version) const {
    auto folder = Folder(name);
    return folder && files::Remove(*folder + "/" + version.Hex());
}

bool BundleCache::Clear() const {
    if (!Valid()) return false;
    bool ok = true;
    // The removal stands left of &&, so one failure does not stop the others.
    for (const auto& name : files::List(directory_)) ok = files::Remove(directory_ + "/" + name) && ok;
    return ok;
}

} // namespace engine
