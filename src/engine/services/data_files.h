#pragma once

#include <optional>
#include <string>
#include <string_view>

// The few small files the services keep in the data folder (settings, device id).
namespace engine::services_files {

std::optional<std::string> Read(const std::string& path);
bool Write(const std::string& path, std::string_view text);

} // namespace engine::services_files
