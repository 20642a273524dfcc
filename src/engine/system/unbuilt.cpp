#include "engine/system/unbuilt.h"

#include <cstdlib>
#include <filesystem>

namespace engine::unbuilt {

std::string DefaultDataRoot() { // UNBUILT: files::DefaultDataRoot
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/peaks";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/peaks";
}

bool UseDataRoot(const std::string& path) { // UNBUILT: files::SetDataRoot + files::MakeDirectories
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

void UseConfig(const std::string&) {} // UNBUILT: nothing reads the configuration file yet

} // namespace engine::unbuilt
