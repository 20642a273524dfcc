/*
 * Gives the game a clipboard and hands addresses to the system's opener, which runs as a child
 * process. Both open calls check what they are given and then go through Start, which launches the
 * opener without waiting for it and remembers the child with its failure callback. Poll later
 * collects the finished children and runs the callbacks of those that failed, so it has to be
 * called again and again for failures to be reported. The clipboard falls back on a member string
 * while SDL's video system is not running.
 */
#include "engine/services/desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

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
    Poll();
}

void Desktop::SetClipboard(const std::string& text) {
    clipboard_ = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Desktop::Clipboard() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        // SDL allocates the text it returns; it is copied first and then has to be released with
        // SDL_free.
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

bool Desktop::OpenAddress(const std::string& address, Failed on_failed) {
    if (!IsOpenableAddress(address)) {
        log::Warn("refused to open an address that is not a web or mail address");
        return false;
    }
    return Start(address, std::move(on_failed));
}

bool Desktop::OpenPage(const std::string& path, Failed on_failed) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path page(path);
    // With the error_code a path that cannot be examined counts as no regular file instead of
    // throwing. The extension is compared exactly, so "help.HTML" is refused.
    if (!page.is_absolute() || page.extension() != ".html" || !fs::is_regular_file(page, ec)) {
        log::Warn("refused to open a page that is not a shipped HTML file");
        return false;
    }
    return Start(FileAddress(path), std::move(on_failed));
}

std::string Desktop::FileAddress(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    // Works on bytes, so one UTF-8 letter can become several escapes. A space (0x20) becomes
    // "%20": the high half picks '2', the low half '0'. Unsigned bytes keep both indexes within 0
    // to 15.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    return address;
}

bool Desktop::Start(const std::string& address, Failed on_failed) {
    Poll();
    // Launch receives only the address, so the callback reaches it through this member. Clearing
    // it afterwards leaves no stale callback behind when the start fails or an override does not
    // take it.
    launching_ = std::move(on_failed);
    const bool started = Launch(address);
    launching_ = {};
    return started;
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
    children_.push_back({child, std::move(launching_)});
    return true;
}

void Desktop::Poll() {
    // The opener hands over to the browser and exits; collect it so it does not linger, and tell
    // whoever asked when it could not find a browser (it exits with a failure then).
    std::vector<Failed> failed;
    // Callbacks are gathered here and run after the erase: one that opens another address would
    // change children_ while it is being walked.
    std::erase_if(children_, [&failed](Child& child) {
        int status = 0;
        const pid_t done = ::waitpid(child.pid, &status, WNOHANG);
        // Zero means the child still runs. An error from waitpid (-1) drops the entry too and
        // counts as a failure.
        if (done == 0) return false;
        const bool ok = done == child.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok && child.on_failed) failed.push_back(std::move(child.on_failed));
        return true;
    });
    for (auto& on_failed : failed) on_failed();
}

} // namespace engine
