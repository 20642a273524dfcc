#include "content/statistics/unbuilt.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/server_time.h"
#include "engine/services/data_files.h"

namespace peaks::stat_unbuilt {

namespace {
std::string& Folder() {
    static std::string folder = ".";
    return folder;
}
ServiceKeys& CurrentKeys() {
    static ServiceKeys keys;
    return keys;
}
} // namespace

ServerTime& Clock() { // UNBUILT: Game::ServerTime()
    static ServerTime clock;
    return clock;
}
int64_t Now() {
    return Clock().Now();
}

const std::string& DataFolder() { // UNBUILT: engine::files::DataRoot
    return Folder();
}
void SetDataFolder(std::string path) { // UNBUILT: engine::files::SetDataRoot
    Folder() = std::move(path);
}
std::optional<std::string> ReadText(const std::string& path) { // UNBUILT: engine::files::ReadText
    return engine::services_files::Read(path);
}
bool WriteAtomic(const std::string& path, std::string_view text) { // UNBUILT: engine::files::WriteAtomic
    return engine::services_files::Write(path, text);
}
bool Remove(const std::string& path) { // UNBUILT: engine::files::Remove
    std::error_code error;
    return std::filesystem::remove(path, error);
}
std::vector<std::string> List(const std::string& directory) { // UNBUILT: engine::files::List
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

const ServiceKeys& Keys() { // UNBUILT: ServiceConfig::Current()
    return CurrentKeys();
}
void SetKeys(ServiceKeys keys) { // UNBUILT: ServiceConfig::Set
    CurrentKeys() = std::move(keys);
}

} // namespace peaks::stat_unbuilt
