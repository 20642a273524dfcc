#include "core/startup/extended_resources.h"

#include "core/entry/standins.h"
#include "engine/base/log.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "popups/shop/download_content_popup.h"

namespace peaks {

bool ExtendedResourcesLoader::IsInternetReachable() {
    return engine::Services::Network().InternetReachable();
}

void ExtendedResourcesLoader::Start(Done callback) {
    Preloader::Start(std::move(callback));
    if (attempt_ > 0) res_standin::ClearExtendedManifest();
    ++attempt_;
    error_ = false;
    Load(IsInternetReachable());
}

void ExtendedResourcesLoader::Load(bool from_server) {
    server_version_ = from_server;
    res_standin::LoadExtendedManifest(from_server, {this, &ExtendedResourcesLoader::OnManifest});
}

void ExtendedResourcesLoader::OnManifest(bool ok) {
    if (ok) {
        Complete();
        return;
    }
    res_standin::ClearExtendedManifest();
    if (server_version_) {
        Load(false);
        return;
    }
    error_ = true;
    Complete();
}

void ExtendedResourcesUpdater::Init() {
    update_ids_ = res_standin::OutdatedExtendedAssets();
}

void ExtendedResourcesUpdater::Start(Done callback) {
    error_ = false;
    Preloader::Start(std::move(callback));
    if (update_ids_.empty()) {
        Complete();
        return;
    }
    progress_ = 0;
    res_standin::Download(update_ids_, {this, &ExtendedResourcesUpdater::OnProgress},
                          {this, &ExtendedResourcesUpdater::OnDownloaded});
}

void ExtendedResourcesUpdater::OnDownloaded(bool ok) {
    if (ok) {
        progress_ = 1;
    } else {
        error_ = true;
    }
    Complete();
}

void ExtendedResourcesUpdater::Clear() {
    Preloader::Clear();
    // A failed run keeps its list, so the next start fetches the same assets again.
    if (!error_) update_ids_.clear();
}

void ExtendedResourcesUpdater::DebugLogResources() const {
    for (const auto& id : update_ids_) engine::log::Info("{}", id);
}

void ThemedLocationResPreloader::Init() {
    res_ids_ = res_standin::MissingLocationAssets(static_cast<int32_t>(location_id_));
}

void ThemedLocationResPreloader::Start(Done callback) {
    Preloader::Start(std::move(callback));
    error_ = false;
    if (res_ids_.empty()) {
        Complete();
        return;
    }
    progress_ = 0;
    res_standin::Download(res_ids_, {this, &ThemedLocationResPreloader::OnProgress},
                          {this, &ThemedLocationResPreloader::OnDownloaded});
}

void ThemedLocationResPreloader::OnDownloaded(bool ok) {
    if (ok) {
        progress_ = 1;
    } else {
        error_ = true;
    }
    Complete();
}

void ThemedLocationResPreloader::DebugLogResources() const {
    for (const auto& id : res_ids_) engine::log::Info("{}", id);
}

ProgressResourcesLoader::ProgressResourcesLoader() {
    preloaders_.push_back(std::make_unique<ThemedLocationResPreloader>(LocationId::Au18));
    preloaders_.push_back(std::make_unique<ThemedLocationResPreloader>(LocationId::Au19));
}

void ProgressResourcesLoader::Init() {
    for (auto& preloader : preloaders_) preloader->Init();
}

int ProgressResourcesLoader::ResCount() const {
    int count = 0;
    for (const auto& preloader : preloaders_) count += preloader->ResCount();
    return count;
}

void ProgressResourcesLoader::Start(Done callback) {
    error_ = false;
    Preloader::Start(std::move(callback));
    std::vector<ThemedLocationResPreloader*> to_start;
    for (auto& preloader : preloaders_) {
        const bool finished_well = preloader->Completed() && !preloader->Error();
        if (preloader->ResCount() > 0 && !finished_well) to_start.push_back(preloader.get());
    }
    if (to_start.empty()) {
        error_ = false;
        Complete();
        return;
    }
    // Counted before any starts: a download may end inside its own Start.
    running_ = static_cast<int>(to_start.size());
    for (auto* preloader : to_start) preloader->Start({this, &ProgressResourcesLoader::OnPreloaderComplete});
}

void ProgressResourcesLoader::OnPreloaderComplete() {
    if (--running_ > 0) return;
    bool any_error = false;
    for (const auto& preloader : preloaders_) any_error = any_error || preloader->Error();
    error_ = any_error;
    Complete();
}

float ProgressResourcesLoader::CalcProgress() const {
    float sum = 0;
    for (const auto& preloader : preloaders_) sum += preloader->IsDone() ? 1.0f : preloader->CalcProgress();
    return sum / static_cast<float>(preloaders_.size());
}

void ProgressResourcesLoader::DebugLogResources() const {
    for (const auto& preloader : preloaders_) preloader->DebugLogResources();
}

void DownloadContentManager::Open(const std::string& res_group_name) {
    DownloadContentPopup::Open(res_group_name, {this, &DownloadContentManager::OnDownloaded});
}

} // namespace peaks
