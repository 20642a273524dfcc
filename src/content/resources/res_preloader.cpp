/*
 * Downloads bundles into the cache ahead of use, without unpacking them. ResPreloader sorts the
 * files of the requested ids into cached ones and ones to fetch, and gives each of the latter a
 * ResPreloaderFile that sends the request, checks the reply and stores it. A routine calls
 * DownloadStep to start the downloads within a limit, completions return through OnFileComplete,
 * and TryComplete calls the owner and then clears everything. Counters that replies and callbacks
 * are checked against, request_serial_ and generation_, tell current work from work already
 * dropped. ResGroupPreloader runs the same path for one named group of assets.
 */
#include "content/resources/res_preloader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_file.h"
#include "content/resources/res_settings.h"
#include "content/resources/res_utils.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/bundle_cache.h"

namespace peaks {

// ---- ResPreloaderFile

namespace {
// Id returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoId;
} // namespace

ResPreloaderFile::~ResPreloaderFile() {
    ReleaseRequest();
}

void ResPreloaderFile::Init(ResFile* file) {
    file_ = file;
    file_ref_ = file;
}

const std::string& ResPreloaderFile::Id() const {
    return file_ref_ ? file_->Id() : kNoId;
}

int64_t ResPreloaderFile::Size() const {
    return file_ref_ ? file_->Size() : 0;
}

// Each retry changes the address: attempt 0 uses the plain one, attempt 1 adds "_1", attempt 2
// adds the current time, and attempt 3 adds "_3".
std::string ResPreloaderFile::CreateUrl() const {
    if (!file_ref_) return {};
    // With no content server set, the packaged copy is what goes into the cache.
    if (Res::Settings().ContentServer().empty()) return Res::Settings().ResourcesPath() + file_->Path();
    std::string url = Res::Settings().ServerUrl(file_->Path() + std::string(ResUtils::Version) + file_->Version());
    if (attempt_ < 1) return url;
    return url + "_" + std::to_string(attempt_ == 2 ? res_seams::Now() : attempt_);
}

void ResPreloaderFile::Load() {
    if (loaded_) throw std::logic_error("File already pre-loaded " + Id());
    loaded_ = false;
    loading_ = true;
    last_progress_ = 0;
    error_message_.clear();
    url_ = CreateUrl();
    if (paused_) return;
    has_started_ = true;
    SendRequest();
}

void ResPreloaderFile::SendRequest() {
    engine::HttpRequest request;
    request.url = url_;
    request.timeout_seconds = TimeoutSeconds;
    // The reply carries this number back, so an answer to an earlier request can be told apart and
    // ignored.
    const uint64_t serial = ++request_serial_;
    // Set before Send, because the reply may arrive inside that call and OnReply drops replies
    // when no request is marked.
    has_request_ = true;
    engine::HttpHandle handle = Res::Settings().Requests().Send(
        std::move(request), engine::Http::Completion(this, [this, serial](const engine::HttpResponse& response) {
            OnReply(serial, response);
        }));
    // If the request completed inside Send, ReleaseRequest has already raised the serial, and the
    // handle of a finished request is not kept.
    if (serial == request_serial_) request_ = handle;
}

void ResPreloaderFile::OnReply(uint64_t serial, const engine::HttpResponse& response) {
    if (serial != request_serial_ || !has_request_) return;
    // Cleared first, so that the ReleaseRequest in Complete does not cancel a request that has
    // already ended.
    has_request_ = false;
    if (paused_ || response.cancelled) return;
    if (!response.Ok()) {
        Res::LogError(Res::Settings().ForLog("ResPreloaderFile.SendRequest error. Reason: " + response.error));
        return CompleteWithError(response.error.empty() ? "request failed" : response.error);
    }
    // What goes into the cache must open later: a login page or a cut-off download does not.
    std::string error;
    if (!engine::BundleArchive::Open(response.body, &error)) return CompleteWithError("Cant load Bundle: " + error);
    // Stored under the id and version that ResPreloader::Add looks up, so the next preload counts
    // this file as cached.
    if (!file_ref_ ||
        !Res::Cache().CurrentCache().Store(Id(), engine::Version128::FromText(file_->Version()), response.body)) {
        return CompleteWithError("Cant store bundle in the cache");
    }
    Complete();
}

// A failed file also ends as loaded; only the error message tells it from a success. That lets the
// preloader finish even when some downloads fail.
void ResPreloaderFile::CompleteWithError(const std::string& error_message) {
    error_message_ = error_message;
    Res::LogError(Res::Settings().ForLog("File not loaded. Attempts: " + std::to_string(attempt_ + 1) +
                                         ". Id: " + Id() + ". " + error_message + ". Url: " + url_));
    Complete();
}

void ResPreloaderFile::Complete() {
    if (loaded_) throw std::logic_error("File already Loaded " + Id());
    ReleaseRequest();
    loaded_ = true;
    loading_ = false;
    // Must stay last: the listener can lead to ResPreloader::Clear, which destroys this object.
    OnCompleteListeners.Invoke(this);
}

// Raising the serial makes a reply that is still on its way stale, whether or not there was a
// request to cancel.
void ResPreloaderFile::ReleaseRequest() {
    if (has_request_) Res::Settings().Requests().Cancel(request_);
    has_request_ = false;
    ++request_serial_;
}

// A pause cancels the request and a resume sends the same address again from the start, so partial
// progress is lost. A file that never sent a request ignores both and waits for Load.
void ResPreloaderFile::SetPaused(bool state) {
    if (!has_started_) return;
    paused_ = state;
    if (state) {
        loading_ = false;
        ReleaseRequest();
    } else {
        loading_ = true;
        last_progress_ = 0;
        SendRequest();
    }
}

// Between requests the last fraction is kept, so a failed file stays where it stopped and does not
// jump to 1.
float ResPreloaderFile::GetProgress() {
    if (LoadedSuccess()) {
        last_progress_ = 1;
    } else if (paused_) {
        last_progress_ = 0;
    } else if (has_request_) {
        last_progress_ = Res::Settings().Requests().Progress(request_);
    }
    last_progress_ = std::clamp(last_progress_, 0.0f, 1.0f);
    return last_progress_;
}

// Leaves attempt_ alone, so that Reload goes on counting from the earlier tries.
void ResPreloaderFile::StopLoading() {
    attempt_timer_.Kill();
    ReleaseRequest();
    loaded_ = false;
    loading_ = false;
    last_progress_ = 0;
    error_message_.clear();
}

void ResPreloaderFile::Reload() {
    StopLoading();
    // Marks the file as busy during the delay, so DownloadStep passes over it and does not start
    // it a second time.
    loading_ = true;
    // Raised before both the delay and the address are worked out, so the first retry uses attempt
    // 1 for each.
    ++attempt_;
    attempt_timer_.DoAfter(ResSettings::CalcAttemptDelay(attempt_), engine::Callback<void()>(this, [this] {
                               attempt_timer_.Kill();
                               loading_ = false;
                               Load();
                           }));
}

// ---- ResPreloader

namespace {
// Works like the loader pool, with a further list of the preloaders in use, which SetPause walks.
struct PreloaderPool {
    std::vector<std::unique_ptr<ResPreloader>> all;
    std::vector<ResPreloader*> idle;
    std::vector<ResPreloader*> active;
};
PreloaderPool& Pool() {
    static PreloaderPool pool;
    return pool;
}
} // namespace

ResPreloader* ResPreloader::Create() {
    auto& pool = Pool();
    ResPreloader* preloader = nullptr;
    if (pool.idle.empty()) {
        pool.all.push_back(std::unique_ptr<ResPreloader>(new ResPreloader()));
        preloader = pool.all.back().get();
    } else {
        preloader = pool.idle.back();
        pool.idle.pop_back();
    }
    preloader->killed_ = false;
    pool.active.push_back(preloader);
    return preloader;
}

void ResPreloader::ClearPool() {
    auto& pool = Pool();
    pool.active.clear();
    pool.idle.clear();
    pool.all.clear();
}

void ResPreloader::SetPause(bool state) {
    // A copy, because listeners told of the pause may create or kill preloaders and so change the
    // active list. Killed ones remain owned by the pool, so the check below can still read them.
    auto active = Pool().active;
    for (ResPreloader* preloader : active) {
        if (!preloader->killed_) preloader->SetPaused(state);
    }
}

void ResPreloader::Add(const std::string& id) {
    auto entry = Res::Assets().Find(id);
    if (!entry) return Res::LogError("ResLoader cant find asset " + id);
    for (ResFile* file : entry->Files()) {
        // A file shared by several ids is counted once; otherwise its size would enter the total
        // twice.
        if (!unique_files_.insert(file->Id()).second) continue;
        total_content_size_ += file->Size();
        if (Res::Cache().IsCachedVersion(file->Id(), file->Version())) {
            cached_files_.push_back(file);
            cached_content_size_ += file->Size();
        } else if (std::find(downloading_files_.begin(), downloading_files_.end(), file) == downloading_files_.end()) {
            downloading_files_.push_back(file);
            auto loader = std::make_unique<ResPreloaderFile>();
            loader->Init(file);
            loaders_.push_back(std::move(loader));
        }
    }
    downloaded_content_size_ = cached_content_size_;
    // Cached bytes count as done from the start: with 30 of 100 bytes cached, progress begins at
    // 0.3. An empty total gives 0 instead of a division by zero.
    load_progress_ = total_content_size_ > 0
                         ? static_cast<float>(downloaded_content_size_) / static_cast<float>(total_content_size_)
                         : 0.0f;
}

void ResPreloader::Add(const std::vector<std::string>& ids) {
    for (const auto& id : ids) Add(id);
}

void ResPreloader::Load(Done on_complete, Progress on_progress) {
    if (loading_) throw std::logic_error("ResLoader already loading");
    on_complete_ = std::move(on_complete);
    on_progress_ = std::move(on_progress);
    loading_ = true;
    if (Res::Settings().SlowLoadingSimulate) {
        simulation_loading_timer_.DoAfter(ResSettings::SlowLoadingMin, Done(this, &ResPreloader::StartRoutine));
        return;
    }
    StartRoutine();
}

void ResPreloader::StartRoutine() {
    simulation_loading_timer_.Kill();
    concurrent_loads_counter_ = 0;
    can_complete_ = false;
    next_ = 0;
    if (on_progress_) progress_updater_.DoEvery(ProgressInterval, Done(this, &ResPreloader::UpdateProgress));
    routine_.Start(engine::Callback<bool()>(this, &ResPreloader::DownloadStep));
}

// Returns true to be called again next frame and false when its work is over. next_ keeps the
// place between calls, so a wait resumes at the same file.
bool ResPreloader::DownloadStep() {
    while (next_ < loaders_.size()) {
        ResPreloaderFile* file = loaders_[next_].get();
        if (file->Loaded()) {
            ++next_;
            continue;
        }
        // A file that had to wait is visited again on the next frame; the flag keeps it from being
        // subscribed twice.
        if (!file->subscribed_) {
            file->subscribed_ = true;
            file->OnCompleteListeners.Add(this, &ResPreloader::OnFileComplete);
        }
        if (!file->Loading()) {
            // Paused, or ten downloads running: look again next frame.
            if (paused_ || concurrent_loads_counter_ >= MaxConcurrentDownloads) return true;
            // Counted before Load, since a download that ends at once lowers the counter in
            // OnFileComplete.
            ++concurrent_loads_counter_;
            const uint64_t generation = generation_;
            file->Load();
            if (generation != generation_) return false; // completed and cleared from inside
        }
        ++next_;
    }
    // Reached only after the walk has passed the last file. With everything cached there is
    // nothing to walk, and the preload completes on the first step.
    can_complete_ = true;
    TryComplete();
    return false;
}

void ResPreloader::RecalculateCounters() {
    int64_t downloading = 0;
    for (const auto& file : loaders_) {
        // Loaded files are left out: successful ones are already in the cached size, and failed
        // ones add nothing. With a total of 100, 30 cached and a file of 40 half done, the result
        // is 30 + 20, or 0.5.
        if (!file->Loaded()) downloading += std::llround(file->GetProgress() * static_cast<float>(file->Size()));
    }
    downloaded_content_size_ = cached_content_size_ + downloading;
    load_progress_ = total_content_size_ > 0
                         ? static_cast<float>(downloaded_content_size_) / static_cast<float>(total_content_size_)
                         : 0.0f;
}

void ResPreloader::UpdateProgress() {
    RecalculateCounters();
    on_progress_(load_progress_);
}

void ResPreloader::OnFileComplete(ResPreloaderFile* file) {
    // Frees a slot, which a waiting DownloadStep takes on its next call.
    --concurrent_loads_counter_;
    file->OnCompleteListeners.Remove(this, &ResPreloader::OnFileComplete);
    file->subscribed_ = false;
    if (file->ErrorMessage().empty()) {
        auto found = std::find(downloading_files_.begin(), downloading_files_.end(), file->File());
        if (found != downloading_files_.end()) downloading_files_.erase(found);
        // The file moves from the downloading share to the cached one, so its bytes stay in the
        // progress sum once it no longer counts as under way.
        cached_files_.push_back(file->File());
        cached_content_size_ += file->Size();
    } else {
        error_ = true;
    }
    TryComplete();
}

void ResPreloader::TryComplete() {
    if (!can_complete_ || !loading_) return;
    for (const auto& file : loaders_) {
        if (!file->Loaded()) return;
    }
    if (on_progress_) UpdateProgress();
    const uint64_t generation = generation_;
    // A copy, because a Kill inside the callback empties on_complete_ while it is running. Unlike
    // ResLoader, the state is cleared after the call, so error_ still holds the result during it,
    // but a new Load there throws unless the preloader was killed first.
    auto callback = on_complete_;
    callback();
    // The owner may have killed and even reused this preloader inside its callback.
    if (generation == generation_) Clear();
}

void ResPreloader::Clear() {
    // Tells DownloadStep and TryComplete, which may be further up the call stack, that the state
    // they were working on has gone.
    ++generation_;
    loading_ = false;
    error_ = false;
    on_complete_ = nullptr;
    on_progress_ = nullptr;
    OnPauseStatusChange.Clear();
    unique_files_.clear();
    routine_.Stop();
    // Destroying the files cancels the requests they still have running.
    loaders_.clear();
    cached_files_.clear();
    downloading_files_.clear();
    load_progress_ = 0;
    cached_content_size_ = 0;
    downloaded_content_size_ = 0;
    total_content_size_ = 0;
    concurrent_loads_counter_ = 0;
    can_complete_ = false;
    simulation_loading_timer_.Kill();
    progress_updater_.Kill();
}

void ResPreloader::Kill() {
    if (killed_) throw std::logic_error("ResPreloader already killed");
    killed_ = true;
    Clear();
    auto& pool = Pool();
    std::erase(pool.active, this);
    pool.idle.push_back(this);
}

void ResPreloader::SetPaused(bool state) {
    paused_ = state;
    // A resumed file may complete inside SetPaused; with completion allowed, Clear could then
    // empty loaders_ during this walk.
    can_complete_ = false;
    for (const auto& file : loaders_) {
        if (file->Loaded()) continue;
        if (state ? file->Loading() : !file->Loading()) file->SetPaused(state);
    }
    // Paused files report 0, so on a pause the progress falls back to the cached share.
    RecalculateCounters();
    can_complete_ = loading_ && next_ >= loaders_.size();
    OnPauseStatusChange.Invoke(paused_);
}

// ---- ResGroupPreloader

void ResGroupPreloader::Load(engine::Callback<void()> on_complete) {
    on_complete_ = std::move(on_complete);
    loader_ = ResPreloader::Create();
    loader_->Add(Res::Assets().GetIdsByGroup(group_name_));
    loader_->Load(engine::Callback<void()>(this, &ResGroupPreloader::OnLoaded), nullptr);
}

void ResGroupPreloader::OnLoaded() {
    // A copy, so the callback may call Load on this object again, which replaces on_complete_.
    auto done = on_complete_;
    done();
}

} // namespace peaks
