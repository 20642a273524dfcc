/*
 * Answers questions about the machine from system files, uname, SDL and the environment, each with
 * a fallback so that there is an answer even when a source is silent. The id is the one fact that
 * is also written: UniqueId looks for it in memory, then in the main file, then in the copy, and
 * makes a new one only when all three have nothing usable. Once found it stays in id_, so later
 * calls touch no file. The screen calls depend on whether SDL's video system is running at that
 * moment.
 */
#include "engine/services/device_info.h"

#include <SDL.h>
#include <openssl/rand.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/base/log.h"
#include "engine/services/data_files.h"

namespace engine {

namespace {

constexpr size_t kIdBytes = 16;
constexpr DeviceInfo::Size kDesignScreen{1920, 1080};

// Accepts just the form NewId makes, 32 digits with a to f in lower case, so a cut-off or altered
// file counts as having no id.
bool IsId(const std::string& text) {
    if (text.size() != kIdBytes * 2) return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string NewId() {
    unsigned char bytes[kIdBytes];
    // RAND_bytes returns 1 on success. Otherwise the bytes come from random_device, keeping the
    // low eight bits of each draw.
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
        std::random_device entropy;
        for (auto& byte : bytes) byte = static_cast<unsigned char>(entropy());
    }
    static const char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char byte : bytes) {
        // The high half goes first and leading zeros stay, so 0x0F gives "0f" and 16 bytes always
        // give 32 digits.
        id += kHex[byte >> 4];
        id += kHex[byte & 15];
    }
    return id;
}

std::string Trim(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    return text.substr(begin);
}

} // namespace

std::string LanguageOfLocale(const std::string& locale) {
    if (locale.size() < 2) return {};
    std::string code;
    for (char c : locale) {
        // Stops at the first character that is no letter: "ru_RU.UTF-8" gives "ru" and "en-GB"
        // gives "en".
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" is one letter and "POSIX" five: neither names a language.
    if (code.size() != 2 && code.size() != 3) return {};
    return code;
}

DeviceInfo::DeviceInfo(std::string data_dir) : data_dir_(std::move(data_dir)) {}

namespace {

// A file that is missing and one with the wrong content both come back as nullopt; UniqueId tells
// them apart by looking at the path itself. Trimming removes the newline it writes after the id.
std::optional<std::string> ReadId(const std::string& path) {
    auto stored = services_files::Read(path);
    if (!stored) return std::nullopt;
    std::string text = Trim(*stored);
    if (!IsId(text)) return std::nullopt;
    return text;
}

} // namespace

// The id links the player's saving to the cloud, so losing it orphans the cloud saving: it is
// kept twice, and an unreadable file is put aside rather than written over.
std::string DeviceInfo::UniqueId() {
    if (!id_.empty()) return id_;
    if (data_dir_.empty()) return id_ = NewId();
    const std::string path = data_dir_ + "/" + kIdFile;
    const std::string copy = path + kCopySuffix;
    const auto stored = ReadId(path);
    const auto kept = ReadId(copy);
    if (stored) {
        id_ = *stored;
        // The main file wins over a copy that differs. A missing copy is nullopt, which is unequal
        // to a stored id, so this also restores it.
        if (kept != stored) services_files::Write(copy, id_ + "\n");
        return id_;
    }
    std::error_code error;
    // Looks at the entry itself without following links, so a dangling link or a directory counts
    // as present. So does an entry whose status cannot be read, since its type is then not
    // not_found.
    const bool present = std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
    std::string aside;
    if (present) {
        // Whatever stands in the file's place is put aside, not written over: it may be all that
        // is left of the id.
        aside = path + kUnreadableSuffix;
        // Something set aside earlier is removed first, as it could block the rename; only the
        // latest is kept. The rename sets the error anew, so the test after it judges the move
        // alone.
        std::filesystem::remove_all(aside, error);
        std::filesystem::rename(path, aside, error);
        if (error) aside = "(it cannot be moved)";
    }
    if (kept) {
        id_ = *kept;
        log::Warn("The device id in {} is unreadable; its copy is used and written back", path);
    } else {
        id_ = NewId();
        // Neither file nor copy is the normal first run, so there is a warning only when something
        // stood in the file's place.
        if (present) {
            log::Warn(
                "The device id in {} is unreadable and has no copy; a new one is made, and the old file is "
                "kept as {}",
                path, aside);
        }
    }
    services_files::Write(path, id_ + "\n");
    services_files::Write(copy, id_ + "\n");
    return id_;
}

std::string DeviceInfo::Model() const {
    // The firmware's product name is what the maker calls the machine.
    if (auto name = services_files::Read("/sys/devices/virtual/dmi/id/product_name")) {
        std::string model = Trim(*name);
        if (!model.empty()) return model;
    }
    return "PC";
}

std::string DeviceInfo::OperatingSystem() const {
    std::string text;
    if (auto release = services_files::Read("/etc/os-release")) {
        const std::string key = "PRETTY_NAME=";
        size_t at = release->find(key);
        if (at != std::string::npos) {
            // The value ends at the newline, or at the end of the text when the last line has
            // none. One pair of surrounding quotes is then removed.
            size_t end = release->find('\n', at);
            text =
                release->substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        }
    }
    utsname names{};
    if (::uname(&names) == 0) {
        std::string kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
        text = text.empty() ? kernel : text + " (" + kernel + ")";
    }
    return text.empty() ? "Linux" : text;
}

std::string DeviceInfo::SystemLanguage() const {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so an empty list is covered. The
        // code is copied out before the list is freed.
        std::string language = locales[0].language ? LanguageOfLocale(locales[0].language) : std::string();
        SDL_free(locales);
        if (!language.empty()) return language;
    }
    // The usual precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A value such as
    // "C" gives an empty code and the next variable is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string language = LanguageOfLocale(value);
        if (!language.empty()) return language;
    }
    return "en";
}

int DeviceInfo::SleepTimeout() const {
    return sleep_timeout_;
}

void DeviceInfo::SetSleepTimeout(int timeout) {
    // Stored before the video check, so SleepTimeout returns the last value set even when the
    // screen saver could not be touched.
    sleep_timeout_ = timeout;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (timeout == kSleepNever) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

DeviceInfo::Size DeviceInfo::ScreenSize() const {
    SDL_DisplayMode mode{};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        return {mode.w, mode.h};
    }
    return kDesignScreen;
}

} // namespace engine
