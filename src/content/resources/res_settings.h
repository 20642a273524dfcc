#pragma once

#include <array>
#include <string>

#include "engine/base/object.h"
#include "engine/net/http.h"

namespace peaks {

// The resources manager's settings and constants: where packaged content lies, the content
// server's address, the retry delays and the developer switches. The content server address
// comes from the configuration file and is empty by default: with none, server files are read
// from the packaged copy at once, without time-outs or retries, so the game runs offline.
class ResSettings {
public:
    static constexpr const char* BundlePath = "bundles/";
    static constexpr const char* ExtendedBundlePath = "extended_bundles/";
    static constexpr const char* BundleSuffix = "_bundle";
    static constexpr float SlowLoadingMin = 0.01f;
    static constexpr float SlowLoadingMax = 0.01f;
    static constexpr int MaxAttemptsCount = 2;
    static constexpr std::array<float, 4> AttemptsDelays{0.1f, 1.0f, 2.0f, 5.0f};
    // Time-outs of one request: a file, and a preloaded bundle.
    static constexpr float FileTimeoutSeconds = 20.0f;
    static constexpr float PreloadTimeoutSeconds = 60.0f;

    // How requests leave the manager: the engine's web requests, or a test's stand-in.
    class Fetcher {
    public:
        virtual ~Fetcher() = default;
        virtual engine::HttpHandle Send(engine::HttpRequest request, engine::Http::Completion done) = 0;
        virtual float Progress(const engine::HttpHandle& handle) = 0;
        virtual void Cancel(engine::HttpHandle& handle) = 0;
    };

    void Init(std::string resources_path, std::string resources_version, engine::Object* runner);
    static float CalcAttemptDelay(int attempt);

    const std::string& ResourcesPath() const { return resources_path_; }
    const std::string& ResourcesVersion() const { return resources_version_; }
    engine::Object* Runner() const { return runner_.Peek(); }

    const std::string& ContentServer() const { return content_server_; }
    void SetContentServer(std::string address) { content_server_ = std::move(address); }
    // The server address joined with a path, or empty when no server is set.
    std::string ServerUrl(const std::string& path) const;
    // The text with the server's address and host written as "[content server]": addresses
    // from the configuration never reach the log.
    std::string ForLog(std::string text) const;

    // Every request goes through here; tests put their own fetcher in (null restores the engine's).
    Fetcher& Requests() const;
    void SetFetcher(Fetcher* fetcher) { fetcher_ = fetcher; }

    bool SlowLoadingSimulate = false;
    bool LoadBundlesFromEditor = false;
    bool LoadExtBundlesFromEditor = false;
    bool LoadServerFilesFromLocal = false;

private:
    std::string resources_path_;
    std::string resources_version_;
    engine::Ref<engine::Object> runner_;
    std::string content_server_;
    Fetcher* fetcher_ = nullptr;
};

} // namespace peaks
