#include "engine/services/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

extern char** environ;

namespace engine {

namespace {
constexpr const char* kOpener = "xdg-open";

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
} // namespace

Desktop::~Desktop() {
    ReapFinished();
}

void Desktop::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Desktop::Clipboard() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }
    return clipboard_;
}

bool Desktop::IsOpenableAddress(const std::string& address) {
    const bool web = StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
    const bool mail = StartsWithNoCase(address, "mailto:");
    if (!web && !mail) return false;
    // Control characters have no place in an address and could confuse the opener.
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; });
}

bool Desktop::OpenAddress(const std::string& address) {
    ReapFinished();
    if (!IsOpenableAddress(address)) {
        log::Warn("refused to open an address that is not a web or mail address");
        return false;
    }
    return Launch(address);
}

bool Desktop::Launch(const std::string& address) {
    std::string program = kOpener;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ) != 0) {
        log::Warn("cannot start {} to open an address", kOpener);
        return false;
    }
    children_.push_back(child);
    return true;
}

void Desktop::ReapFinished() {
    // The opener hands over to the browser and exits; collect it so it does not linger.
    std::erase_if(children_, [](int child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace engine
