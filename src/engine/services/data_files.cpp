#include "engine/services/data_files.h"

#include "engine/assets/files.h"

namespace engine::services_files {

namespace {
// The settings and the device id are a few hundred bytes; anything far larger is not theirs.
constexpr size_t kMaxFileBytes = 1 << 20;
} // namespace

std::optional<std::string> Read(const std::string& path) {
    return files::ReadText(path, kMaxFileBytes);
}

bool Write(const std::string& path, std::string_view text) {
    return files::WriteAtomic(path, text);
}

} // namespace engine::services_files
