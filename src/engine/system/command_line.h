#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "engine/system/application.h"

namespace engine {

// The options that the game and the drive tool share. Included only by the two entry points.
struct CommandLine {
    AppOptions app;
    std::string config;          // addresses and keys; empty: none, so nothing leaves the machine
    std::string lang;            // "en" or "ru"; empty: the system's language
    std::optional<bool> network; // empty: what the system reports
};

namespace detail {
// The smallest and largest window sides accepted from the command line.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;

inline std::string ReadWindowSize(const std::string& text, AppOptions& app) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x') {
        return "window size must be WIDTHxHEIGHT, such as 1280x720";
    }
    if (width < kMinWindowSide || height < kMinWindowSide || width > kMaxWindowSide || height > kMaxWindowSide) {
        return "window size out of range";
    }
    app.width = width;
    app.height = height;
    return {};
}
} // namespace detail

inline void AddCommandLine(CLI::App& cli, CommandLine& line) {
    cli.add_option("--data-dir", line.app.data_dir, "Folder of saves and logs (default: the XDG data folder)");
    cli.add_option("--config", line.config, "Configuration file with addresses and keys")->check(CLI::ExistingFile);
    cli.add_option("--lang", line.lang, "Language of the texts")->check(CLI::IsMember({"en", "ru"}));
    cli.add_option_function<std::string>(
           "--window",
           [&line](const std::string& text) {
               if (std::string problem = detail::ReadWindowSize(text, line.app); !problem.empty()) {
                   throw CLI::ValidationError("--window", problem);
               }
           },
           "Window size, WIDTHxHEIGHT")
        ->type_name("WxH");
    cli.add_flag("--fullscreen", line.app.fullscreen, "Fill the screen");
    cli.add_option_function<std::string>(
           "--network", [&line](const std::string& value) { line.network = value == "on"; },
           "Whether the network is reachable (default: what the system reports)")
        ->check(CLI::IsMember({"on", "off"}));
}

} // namespace engine
