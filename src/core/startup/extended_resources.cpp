/*
 * Finds which game content this machine lacks or holds in an outdated version, and fetches it in
 * stages built on Preloader. The manifest has to be in the catalogue first, because both Init
 * scans read asset ids and their files from it. Init only fills a list of asset ids; Start hands
 * that list to a ResPreloader, and OnDownloaded turns its result into error_ or full progress
 * before calling Complete. Complete runs Clear on the way, which kills the ResPreloader, so its
 * error must be read earlier. ProgressResourcesLoader runs several such preloaders together and
 * completes when the last of those it started does.
 */
#include "core/startup/extended_resources.h"

#include <algorithm>
#include <set>

#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_file.h"
#include "content/resources/res_preloader.h"
#include "content/resources/res_settings.h"
#include "core/game.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/log.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "popups/shop/download_content_popup.h"
#include "quests/chapters_manager.h"
#include "quests/quests_manager.h"

namespace peaks {

bool ExtendedResourcesLoader::IsInternetReachable() {
    return engine::Services::Network().InternetReachable();
}

void ExtendedResourcesLoader::Start(Done callback) {
    Preloader::Start(std::move(callback));
    if (attempt_ > 0) Res::ExtAssets().Clear();
    ++attempt_;
    error_ = false;
    // Without a content server there is no server's manifest to ask for: the packaged copy is it.
    Load(IsInternetReachable() && !Res::Settings().ContentServer().empty());
}

void ExtendedResourcesLoader::Load(bool from_server) {
    server_version_ = from_server;
    if (from_server) {
        Res::ExtAssets().LoadServer({this, &ExtendedResourcesLoader::OnManifestLoaded},
                                    {this, &ExtendedResourcesLoader::OnManifestFailed});
    } else {
        Res::ExtAssets().LoadLocal({this, &ExtendedResourcesLoader::OnManifestLoaded},
                                   {this, &ExtendedResourcesLoader::OnManifestFailed});
    }
}

void ExtendedResourcesLoader::OnManifestLoaded() {
    Complete();
}

void ExtendedResourcesLoader::OnManifestFailed() {
    // The server's manifest failing falls back to the packaged copy without a word.
    Res::ExtAssets().Clear();
    // The fallback cannot loop: Load(false) resets server_version_, so a failure of the packaged
    // copy skips this branch and ends with error_ set.
    if (server_version_) {
        Load(false);
        return;
    }
    error_ = true;
    Complete();
}

void ExtendedResourcesUpdater::Init() {
    // An asset needs updating when one of its bundles is cached, but not in the manifest's
    // version. A bundle never fetched is not an update, and a file is looked at once.
    update_ids_.clear();
    std::set<const ResFile*> looked_at;
    for (const auto& id : Res::Assets().GetIdsWithTag(ResAssetTag::Extended)) {
        auto asset = Res::Assets().Find(id);
        if (!asset) {
            Res::LogError("ExtendedResourcesUpdater cant find asset " + id);
            continue;
        }
        for (ResFile* file : asset->Files()) {
            if (looked_at.contains(file)) continue;
            const auto cached = Res::Cache().GetCachedVersions(file->Id());
            if (cached.empty()) continue;
            looked_at.insert(file);
            const auto version = engine::Version128::FromText(file->Version());
            // With versions 1 and 2 cached and 2 in the manifest the file is current; with only 1
            // cached it is stale.
            if (std::find(cached.begin(), cached.end(), version) == cached.end()) {
                update_ids_.push_back(id);
                // One stale file is enough to list the asset. The files after it stay unmarked, so
                // another asset that shares them can still be listed through them.
                break;
            }
        }
    }
}

void ExtendedResourcesUpdater::Start(Done callback) {
    error_ = false;
    Preloader::Start(std::move(callback));
    if (update_ids_.empty()) {
        Complete();
        return;
    }
    progress_ = 0;
    loader_ = ResPreloader::Create();
    std::set<const ResFile*> cleared;
    for (const auto& id : update_ids_) {
        if (auto asset = Res::Assets().Find(id)) {
            for (ResFile* file : asset->Files()) {
                // Every file of a listed asset is cleared, not just the stale one; the set keeps a
                // file shared by two listed assets from being cleared twice.
                if (cleared.insert(file).second) Res::Cache().ClearBundle(file->Id());
            }
        }
        loader_->Add(id);
    }
    loader_->Load({this, &ExtendedResourcesUpdater::OnDownloaded}, {this, &ExtendedResourcesUpdater::OnProgress});
}

void ExtendedResourcesUpdater::OnDownloaded() {
    if (loader_ && loader_->Error()) {
        error_ = true;
    } else {
        progress_ = 1;
    }
    Complete();
}

void ExtendedResourcesUpdater::Clear() {
    Preloader::Clear();
    // A failed run keeps its list, so the next start fetches the same assets again.
    if (!error_) update_ids_.clear();
    if (loader_) loader_->Kill();
    loader_ = nullptr;
}

void ExtendedResourcesUpdater::DebugLogResources() const {
    for (const auto& id : update_ids_) engine::log::Info("{}", id);
}

std::vector<std::string> ThemedLocationResPreloader::CollectGroups() const {
    std::vector<std::string> groups;
    auto add = [&groups](const std::string& group) {
        if (!group.empty() && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    };
    auto& chapters = Game::Chapters();
    auto& quests = Game::Quests();
    // Null means that no enabled chapter is left to complete, and then every chapter of the
    // location counts as reached.
    const ChapterSettings* current = chapters.FindFirstEnabledNotCompleted(location_id_);
    for (const ChapterSettings* chapter : chapters.Settings.GetByLoc(location_id_)) {
        int completed = 0;
        for (int32_t quest : chapter->Quests) completed += quests.Completed(quest) ? 1 : 0;
        // With current chapter 5, chapters 3 and 5 pass and 6 does not. A chapter also needs two
        // completed quests: with one done its group is left out.
        const bool reached = !current || chapter->Id <= current->Id;
        if (completed >= 2 && reached && !chapters.ResPreloaded(chapter->Id)) add(chapter->ResPreloadGroup);
    }
    for (const QuestSettings* quest : quests.GetStartedNotCompleted(location_id_)) {
        if (!quests.ResPreloaded(quest->Id)) add(quests.GetResGroup(quest->Id));
    }
    return groups;
}

void ThemedLocationResPreloader::Init() {
    // Of each group's assets, those with a file not cached yet; a file shared with an earlier
    // asset is looked at once, so only the first asset can be chosen through it.
    res_ids_.clear();
    std::set<const ResFile*> looked_at;
    for (const auto& group : CollectGroups()) {
        for (const auto& id : Res::Assets().GetIdsByGroup(group)) {
            auto asset = Res::Assets().Find(id);
            if (!asset) {
                Res::LogError("ThemedLocationResPreloader cant find asset " + id);
                continue;
            }
            for (ResFile* file : asset->Files()) {
                if (!looked_at.insert(file).second) continue;
                if (!Res::Cache().HaveCache(file->Id())) {
                    res_ids_.push_back(id);
                    break;
                }
            }
        }
    }
}

void ThemedLocationResPreloader::Start(Done callback) {
    Preloader::Start(std::move(callback));
    error_ = false;
    if (res_ids_.empty()) {
        Complete();
        return;
    }
    progress_ = 0;
    loader_ = ResPreloader::Create();
    loader_->Add(res_ids_);
    // With no file to download, Load is never called and Complete drops the unused loader.
    // progress_ stays 0 here, but IsDone makes ProgressResourcesLoader count the location as full.
    if (loader_->DownloadingCountFiles() == 0) {
        Complete();
        return;
    }
    loader_->Load({this, &ThemedLocationResPreloader::OnDownloaded}, {this, &ThemedLocationResPreloader::OnProgress});
}

void ThemedLocationResPreloader::OnDownloaded() {
    if (loader_ && loader_->Error()) {
        error_ = true;
    } else {
        progress_ = 1;
    }
    Complete();
}

// Unlike in the updater, the id list is kept after a success, so ResCount still reports the assets
// found by Init; ProgressResourcesLoader::Start therefore checks Completed and Error too before it
// starts a location again.
void ThemedLocationResPreloader::Clear() {
    Preloader::Clear();
    if (loader_) loader_->Kill();
    loader_ = nullptr;
}

void ThemedLocationResPreloader::DebugLogResources() const {
    for (const auto& id : res_ids_) engine::log::Info("{}", id);
}

// CalcProgress divides by the size of this list, so it must not be empty.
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
        // On a retry a location that finished without error is left out: if the first succeeded
        // and the second failed, only the second starts and running_ is 1.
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
    // A location not started in this round has no error: it had nothing to fetch or finished well
    // before.
    for (const auto& preloader : preloaders_) any_error = any_error || preloader->Error();
    error_ = any_error;
    Complete();
}

// Both locations weigh the same, however many assets each has: one with nothing to fetch and one
// at 0.5 give 0.75. A failed location counts as full as well, because Complete marks it completed,
// until it is started again.
float ProgressResourcesLoader::CalcProgress() const {
    float sum = 0;
    for (const auto& preloader : preloaders_) sum += preloader->IsDone() ? 1.0f : preloader->CalcProgress();
    return sum / static_cast<float>(preloaders_.size());
}

void ProgressResourcesLoader::DebugLogResources() const {
    for (const auto& preloader : preloaders_) preloader->DebugLogResources();
}

// The popup is given the group and a callback; when it calls back, OnDownloaded raises
// OnChangePreloaded for the listeners.
void DownloadContentManager::Open(const std::string& res_group_name) {
    DownloadContentPopup::Open(res_group_name, {this, &DownloadContentManager::OnDownloaded});
}

} // namespace peaks
