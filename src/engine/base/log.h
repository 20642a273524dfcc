#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

// The game's log: three levels, one line a message. Lines go to standard error and, once a data
// folder is known, to a size-bounded file there. Tests capture lines to check what was reported.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Sends every line also to a listener (tests, the developer console); null removes it.
using Listener = std::function<void(Level, std::string_view)>;
void SetListener(Listener listener);
// Lines below this level are dropped from standard error (they still reach the listener and file).
void SetConsoleLevel(Level level);
// Starts writing to a file, which is rotated once it passes max_bytes.
void OpenFile(const std::string& path, size_t max_bytes);

} // namespace engine::log
