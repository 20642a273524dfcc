/*
 * Holds the resource settings and the rules derived from them: retry delays, server addresses, log
 * masking and the choice of who sends requests.
 */
#include "content/resources/res_settings.h"

#include <algorithm>

namespace peaks {

void ResSettings::Init(std::string resources_path, std::string resources_version, engine::Object* runner) {
    resources_path_ = std::move(resources_path);
    resources_version_ = std::move(resources_version);
    runner_ = runner;
    // Init switches these off, so set them after it. The server address and the fetcher are left
    // untouched.
    SlowLoadingSimulate = false;
    LoadBundlesFromEditor = false;
    LoadExtBundlesFromEditor = false;
    LoadServerFilesFromLocal = false;
}

// Attempts count from 1: attempt 1 waits 0.1 s, attempt 2 waits 1 s, and attempt 4 or later stays
// at 5 s. Zero or less gives no delay.
float ResSettings::CalcAttemptDelay(int attempt) {
    if (attempt - 1 < 0) return 0;
    return AttemptsDelays[static_cast<size_t>(std::min(attempt - 1, 3))];
}

std::string ResSettings::ServerUrl(const std::string& path) const {
    if (content_server_.empty()) return {};
    std::string url = content_server_;
    if (url.back() != '/') url += '/';
    return url + path;
}

std::string ResSettings::ForLog(std::string text) const {
    if (content_server_.empty()) return text;
    std::string address = content_server_;
    while (!address.empty() && address.back() == '/') address.pop_back();
    std::string host = address;
    if (size_t scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
    host = host.substr(0, host.find_first_of("/:"));
    static const std::string kMark = "[content server]";
    // The full address goes first; masking the host first would break it up and leave its other
    // parts in the text.
    for (const std::string& secret : {address, host}) {
        if (secret.empty()) continue;
        // The search resumes behind the inserted mark, so a host such as "server", which the mark
        // itself contains, cannot loop forever.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMark.size())) {
            text.replace(at, secret.size(), kMark);
        }
    }
    return text;
}

namespace {
class EngineRequests : public ResSettings::Fetcher {
public:
    engine::HttpHandle Send(engine::HttpRequest request, engine::Http::Completion done) override {
        return engine::Http::Send(std::move(request), std::move(done));
    }
    float Progress(const engine::HttpHandle& handle) override { return handle.Progress(); }
    void Cancel(engine::HttpHandle& handle) override { handle.Cancel(); }
};
} // namespace

// The fetcher is not owned, so a test must keep it alive until it is replaced.
ResSettings::Fetcher& ResSettings::Requests() const {
    static EngineRequests engine_requests;
    return fetcher_ ? *fetcher_ : engine_requests;
}

} // namespace peaks
