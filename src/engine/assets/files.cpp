/*
 * Holds the two root paths and does the file work with POSIX calls and std::filesystem, handing
 * failures back as return values. WriteAtomic fills a temporary file through WriteAll, syncs it,
 * renames it over the target and then has SyncDirectory sync the folder. ReadText examines the
 * descriptor it opened rather than the path, so what was checked is what is read. JoinInside works
 * on text alone and does not look at the disk. The roots are statics without a lock, so setting
 * one must not run beside a read on another thread.
 */
#include "engine/assets/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/log.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {
std::string& PackagedRootRef() {
    static std::string root;
    return root;
}
std::string& DataRootRef() {
    static std::string root;
    return root;
}

// Writes all of bytes to an open descriptor, riding out short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Makes a rename durable: the directory entry itself must reach the disk.
void SyncDirectory(const fs::path& directory) {
    // An empty parent means the target lies in the working directory.
    int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

void SetPackagedRoot(std::string path) {
    PackagedRootRef() = std::move(path);
}
const std::string& PackagedRoot() {
    return PackagedRootRef();
}
void SetDataRoot(std::string path) {
    DataRootRef() = std::move(path);
}
const std::string& DataRoot() {
    return DataRootRef();
}

std::string DefaultDataRoot() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With neither variable the folder is
    // relative to the working directory.
    if (xdg && *xdg) return (fs::path(xdg) / "peaks").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "peaks").string();
    return "peaks-data";
}

std::optional<std::string> ReadText(const std::string& path, size_t max_bytes) {
    // Opening without waiting: a pipe with no writer would otherwise hold the game here for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        log::Warn("{} is not a regular file; it is not read", path);
        ::close(fd);
        return std::nullopt;
    }
    // Refuses on the reported size before memory is reserved for it. A file of exactly max_bytes
    // passes.
    if (static_cast<uint64_t>(info.st_size) > max_bytes) {
        log::Warn("{} is larger than {} bytes; it is not read", path, max_bytes);
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        // The file may grow while it is read; the ceiling holds all the same.
        if (text.size() + static_cast<size_t>(got) > max_bytes) {
            log::Warn("{} is larger than {} bytes; it is not read", path, max_bytes);
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return text;
}

bool WriteAtomic(const std::string& path, std::string_view bytes) {
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A name of our own beside the target, so the rename never crosses file systems.
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    // O_TRUNC empties a temporary file that a killed process with the same id may have left.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::Error("cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    // The data must be synced before the rename, or a power cut could leave the new name on
    // incomplete contents.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept at once, because close may change errno.
    int error = errno;
    // close stands first, so the descriptor is released even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        // ok is still true only when the rename was what failed, so errno is then the rename's.
        if (ok) error = errno;
        log::Error("cannot write {}: {}", path, std::strerror(error));
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(target.parent_path());
    return true;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Remove(const std::string& path) {
    std::error_code ec;
    // Takes a folder with everything in it. A path that does not exist is no error, so the result
    // is true.
    fs::remove_all(path, ec);
    return !ec;
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return !ec && fs::is_directory(path, ec);
}

std::vector<std::string> List(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the list at
    // the names found so far.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> JoinInside(const std::string& root, std::string_view relative) {
    if (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) return std::nullopt;
    // Every segment must stay below the root: no "..", and nothing that reads as a drive or scheme.
    size_t start = 0;
    // The <= lets the last segment be checked even when it is empty: for "a/b" start runs 0, 2, 4
    // and stops, for "a/" it runs 0, 2 and stops.
    while (start <= relative.size()) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view segment = relative.substr(start, end - start);
        // Compares whole segments, so "a/../b" is refused while "a..b" passes.
        if (segment == "..") return std::nullopt;
        // A colon counts in the first segment alone: "C:/x" is refused, "a/b:c" is not.
        if (start == 0 && segment.find(':') != std::string_view::npos) return std::nullopt;
        start = end + 1;
    }
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    if (relative.empty()) return root;
    if (root.empty()) return std::string(relative);
    std::string joined = root;
    if (joined.back() != '/') joined += '/';
    joined.append(relative);
    return joined;
}

} // namespace engine::files
