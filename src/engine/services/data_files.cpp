#include "engine/services/data_files.h"

#include "engine/assets/files.h"

namespace engine::services_files {

std::optional<std::string> Read(const std::string& path) {
    return files::ReadText(path);
}

bool Write(const std::string& path, std::string_view text) {
    return files::WriteAtomic(path, text);
}

} // namespace engine::services_files
