#include "engine/services/data_files.h"

#include <fstream>
#include <sstream>

#include "engine/assets/files.h"

namespace engine::services_files {

std::optional<std::string> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

bool Write(const std::string& path, std::string_view text) {
    return files::WriteAtomic(path, text);
}

} // namespace engine::services_files
