/*
 * Declares three layers for fetching bundles ahead of use: one download, a preloader that holds a
 * list of downloads, and a wrapper for one named group. The preloader owns its downloads through
 * unique pointers but points at catalogue files without owning them. A download announces its end
 * through an event that carries the download itself, so a listener can read its result from the
 * argument. Pausing, progress and errors are kept as plain fields, which the accessors return as
 * they stand.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/resources/res_runner.h"
#include "content/resources/res_seams.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/net/http.h"

namespace peaks {

// Declared by name alone, so code that uses what File() returns must include the full type itself.
class ResFile;

// One download of the preloader: a server bundle fetched whole into the bundle cache, not
// opened. A failed download is not tried again; the owner decides.
class ResPreloaderFile : public engine::Object {
public:
    // Separate from ResSettings::PreloadTimeoutSeconds, which holds the same 60 seconds; changing
    // one leaves the other as it was.
    static constexpr float TimeoutSeconds = 60.0f;

    ~ResPreloaderFile() override;
    void Init(ResFile* file);
    void Load();
    void SetPaused(bool state);
    float GetProgress();
    void StopLoading();
    void Reload();
    // Virtual, so a derived download can form its address differently.
    virtual std::string CreateUrl() const;

    // Hands out the raw pointer without consulting file_ref_; it is null on a new object.
    ResFile* File() const { return file_; }
    const std::string& Id() const;
    int64_t Size() const;
    const std::string& Url() const { return url_; }
    bool Loaded() const { return loaded_; }
    bool Loading() const { return loading_; }
    bool Paused() const { return paused_; }
    bool HasStarted() const { return has_started_; }
    // False covers two cases: not finished yet, and finished with an error. Check Loaded() first
    // to tell them apart.
    bool LoadedSuccess() const { return loaded_ && error_message_.empty(); }
    const std::string& ErrorMessage() const { return error_message_; }

    engine::Event<ResPreloaderFile*> OnCompleteListeners;

private:
    friend class ResPreloader;
    void SendRequest();
    void OnReply(uint64_t serial, const engine::HttpResponse& response);
    void Complete();
    void CompleteWithError(const std::string& error_message);
    void ReleaseRequest();

    ResFile* file_ = nullptr;
    engine::Ref<ResFile> file_ref_;
    std::string url_;
    engine::HttpHandle request_;
    bool has_request_ = false;
    uint64_t request_serial_ = 0;
    int attempt_ = 0;
    ResTimer attempt_timer_;
    float last_progress_ = 0;
    bool has_started_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool paused_ = false;
    bool subscribed_ = false;
    // Empty means no error. A failure stored with an empty text would count as a success in
    // LoadedSuccess.
    std::string error_message_;
};

// Downloads server bundles into the bundle cache ahead of their use, at most ten at once, and
// counts files, bytes and progress for a download screen. A later load of the same bundle reads
// it from the cache. Killing a preloader drops its downloads.
class ResPreloader : public engine::Object {
public:
    static constexpr int MaxConcurrentDownloads = 10;
    static constexpr float ProgressInterval = 0.2f;

    using Done = engine::Callback<void()>;
    using Progress = engine::Callback<void(float)>;

    // The constructor is private, so other classes get their preloaders from here.
    static ResPreloader* Create();
    // Static, so it names no single preloader; SetPaused below is the call for one instance.
    static void SetPause(bool state);
    static void ClearPool();

    void Add(const std::string& id);
    void Add(const std::vector<std::string>& ids);
    void Load(Done on_complete, Progress on_progress);
    void Kill();
    // Clears the killed flag and nothing else: lists, counters, the error flag and the callbacks
    // stay as they were.
    void Reborn() { killed_ = false; }
    void SetPaused(bool state);

    bool Killed() const { return killed_; }
    bool Loading() const { return loading_; }
    bool Paused() const { return paused_; }
    bool Error() const { return error_; }
    float LoadProgress() const { return load_progress_; }
    int64_t CachedContentSize() const { return cached_content_size_; }
    int64_t DownloadedContentSize() const { return downloaded_content_size_; }
    int64_t TotalContentSize() const { return total_content_size_; }
    size_t DownloadingCountFiles() const { return downloading_files_.size(); }
    size_t CachedCountFiles() const { return cached_files_.size(); }
    // Also true for a new preloader that has no downloads yet, and it says nothing about success;
    // Error() is kept apart.
    bool Completed() const { return loaders_.empty(); }
    // A reference to the live list, not a copy, so do not hold iterators into it across calls that
    // may change it.
    const std::vector<ResFile*>& DownloadingFiles() const { return downloading_files_; }
    const std::vector<std::unique_ptr<ResPreloaderFile>>& Loaders() const { return loaders_; }

    engine::Event<bool> OnPauseStatusChange;

private:
    ResPreloader() = default;
    void StartRoutine();
    // Has the shape of a ResRoutine step, where returning false ends the routine.
    bool DownloadStep();
    void UpdateProgress();
    void RecalculateCounters();
    void OnFileComplete(ResPreloaderFile* file);
    void TryComplete();
    void Clear();

    std::vector<ResFile*> cached_files_;
    std::vector<ResFile*> downloading_files_;
    // Removing an entry destroys its download, so pointers taken from Loaders() do not outlive the
    // entry.
    std::vector<std::unique_ptr<ResPreloaderFile>> loaders_;
    std::set<std::string> unique_files_;
    Done on_complete_;
    Progress on_progress_;
    bool can_complete_ = false;
    ResTimer simulation_loading_timer_;
    ResTimer progress_updater_;
    int concurrent_loads_counter_ = 0;
    // Its destructor takes it off the per-frame list. Being declared after loaders_, it is
    // destroyed first, so no step can run on downloads that are already gone.
    ResRoutine routine_;
    size_t next_ = 0;
    uint64_t generation_ = 0;
    bool killed_ = false;
    bool loading_ = false;
    bool paused_ = false;
    bool error_ = false;
    float load_progress_ = 0;
    int64_t cached_content_size_ = 0;
    int64_t downloaded_content_size_ = 0;
    int64_t total_content_size_ = 0;
};

// Downloads one content group with a fresh preloader; its owner kills the preloader.
class ResGroupPreloader : public engine::Object {
public:
    explicit ResGroupPreloader(std::string group_name) : group_name_(std::move(group_name)) {}
    void Load(engine::Callback<void()> on_complete);
    // Null on a new object, since the constructor stores just the group's name.
    ResPreloader* Loader() const { return loader_; }
    const std::string& GroupName() const { return group_name_; }

private:
    void OnLoaded();
    std::string group_name_;
    ResPreloader* loader_ = nullptr;
    engine::Callback<void()> on_complete_;
};

} // namespace peaks
