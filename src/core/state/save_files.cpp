#include "core/state/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace peaks {
namespace {

constexpr const char* kPartSuffix = ".part";

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> SaveFiles::Read(const std::string& path) {
    auto text = engine::files::ReadText(path, kMaxFileBytes);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

// Like engine::files::WriteAtomic, with two things the save needs besides: the sync can be left
// out for measuring, and a leftover temporary file is removed before writing, since it may be a
// second name of a live file left by an older version of the game.
bool SaveFiles::Write(const std::string& path, std::string_view bytes) {
    const std::string part = path + kPartSuffix;
    // A leftover may be a second name of a live file (a copy cut short): never write through it.
    ::unlink(part.c_str());
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log::Error("Cant write {}: {}", path, std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes) && (!sync_ || ::fsync(fd) == 0);
    const int error = errno;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(part.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        engine::log::Error("Cant write {}: {}", path, std::strerror(error ? error : errno));
        ::unlink(part.c_str());
        return false;
    }
    if (sync_) {
        // The rename itself lasts only once the folder is synced.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

bool SaveFiles::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool SaveFiles::Remove(const std::string& path) {
    std::error_code error;
    return std::filesystem::remove(path, error);
}

} // namespace peaks
