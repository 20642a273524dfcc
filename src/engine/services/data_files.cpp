#include "engine/services/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace engine::services_files {

std::optional<std::string> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// UNBUILT: engine::files::WriteAtomic (the file layer) replaces this body once it lands.
bool Write(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        ok = wrote > 0;
        if (ok) done += static_cast<size_t>(wrote);
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temporary.c_str());
        log::Warn("cannot write {}", path);
    }
    return ok;
}

} // namespace engine::services_files
