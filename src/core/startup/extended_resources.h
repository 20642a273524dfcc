#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/preloader.h"
#include "engine/base/event.h"
#include "locations/location_id.h"

namespace peaks {

class ResPreloader;

// Puts the extended manifest into the catalogue: the content server's when the internet is
// reachable, the packaged copy when not or when the server fails. Error only when both fail.
class ExtendedResourcesLoader : public Preloader {
public:
    void Start(Done callback) override;
    bool Error() const { return error_; }
    bool ServerVersion() const { return server_version_; }
    int Attempt() const { return attempt_; }
    static bool IsInternetReachable();

private:
    void Load(bool from_server);
    void OnManifestLoaded();
    void OnManifestFailed();

    bool error_ = false;
    bool server_version_ = false;
    int attempt_ = 0;
};

// Fetches again the cached bundles that a newer manifest has replaced.
class ExtendedResourcesUpdater : public Preloader {
public:
    void Init();
    void Start(Done callback) override;
    void Clear() override;
    float CalcProgress() const override { return progress_; }
    int ResCount() const { return static_cast<int>(update_ids_.size()); }
    bool Error() const { return error_; }
    void ClearError() { error_ = false; }
    void DebugLogResources() const;
    static bool IsInternetReachable() { return ExtendedResourcesLoader::IsInternetReachable(); }

private:
    void OnProgress(float progress) { progress_ = progress; }
    void OnDownloaded();

    std::vector<std::string> update_ids_;
    ResPreloader* loader_ = nullptr;
    bool error_ = false;
    float progress_ = 0;
};

// Fetches the content that one themed map location needs for the player's current chapters and
// quests and that is not cached yet.
class ThemedLocationResPreloader : public Preloader {
public:
    explicit ThemedLocationResPreloader(LocationId location_id) : location_id_(location_id) {}
    void Init();
    void Start(Done callback) override;
    float CalcProgress() const override { return progress_; }
    int ResCount() const { return static_cast<int>(res_ids_.size()); }
    bool Error() const { return error_; }
    LocationId GetLocationId() const { return location_id_; }
    // Completed, or nothing to fetch.
    bool IsDone() const { return Completed() || res_ids_.empty(); }
    void DebugLogResources() const;

    void Clear() override;

private:
    void OnProgress(float progress) { progress_ = progress; }
    void OnDownloaded();
    std::vector<std::string> CollectGroups() const;

    LocationId location_id_;
    std::vector<std::string> res_ids_;
    ResPreloader* loader_ = nullptr;
    bool error_ = false;
    float progress_ = 0;
};

// The themed locations' content, both locations at once.
class ProgressResourcesLoader : public Preloader {
public:
    ProgressResourcesLoader();
    void Init();
    void Start(Done callback) override;
    float CalcProgress() const override;
    int ResCount() const;
    bool Error() const { return error_; }
    void ClearError() { error_ = false; }
    void DebugLogResources() const;
    static bool IsInternetReachable() { return ExtendedResourcesLoader::IsInternetReachable(); }
    const std::vector<std::unique_ptr<ThemedLocationResPreloader>>& ResPreloaders() const { return preloaders_; }

private:
    void OnPreloaderComplete();

    std::vector<std::unique_ptr<ThemedLocationResPreloader>> preloaders_;
    int running_ = 0;
    bool error_ = false;
};

// After start-up, lets the quest screens download a resource group on demand and tells the map
// when one has come in.
class DownloadContentManager : public engine::Object {
public:
    void Open(const std::string& res_group_name);
    engine::Event<> OnChangePreloaded;

private:
    void OnDownloaded() { OnChangePreloaded.Invoke(); }
};

} // namespace peaks
