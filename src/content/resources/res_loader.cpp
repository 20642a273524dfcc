/*
 * Gathers files from the catalogue, starts those that are not loaded yet and calls back once all
 * of them are done. Add fills two parallel lists, Load walks them through StartFiles, and each
 * file's completion comes back through OnFileComplete to TryComplete, which clears the loader
 * before it calls the owner. Loaders live in a static pool: Kill empties one and makes it idle,
 * and Create hands an idle one out again before it builds a new one.
 */
#include "content/resources/res_loader.h"

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_file_bundle.h"
#include "content/resources/res_runner.h"
#include "content/resources/res_settings.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// The pool owns the loaders through all; idle holds plain pointers into it, so both lists must be
// emptied together.
struct LoaderPool {
    std::vector<std::unique_ptr<ResLoader>> all;
    std::vector<ResLoader*> idle;
};
LoaderPool& Pool() {
    static LoaderPool pool;
    return pool;
}
} // namespace

ResLoader* ResLoader::Create() {
    auto& pool = Pool();
    ResLoader* loader = nullptr;
    if (pool.idle.empty()) {
        pool.all.push_back(std::unique_ptr<ResLoader>(new ResLoader()));
        loader = pool.all.back().get();
    } else {
        loader = pool.idle.back();
        pool.idle.pop_back();
    }
    loader->killed_ = false;
    return loader;
}

void ResLoader::ClearPool() {
    Pool().idle.clear();
    Pool().all.clear();
}

void ResLoader::SetPause(bool state) {
    // Every live loader pauses its files; a resume restarts what waited, so each started load
    // completes after the game comes back.
    for (const auto& loader : Pool().all) {
        if (loader->killed_) continue;
        loader->SetPaused(state);
        if (!state) {
            for (const auto& ref : loader->file_refs_) {
                if (ResFile* file = ref.Peek(); file && file->Paused()) file->SetPaused(false);
            }
        }
    }
}

void ResLoader::Add(const std::string& id) {
    auto entry = Res::Assets().Find(id);
    if (!entry) return Res::LogError("ResLoader cant find asset " + id);
    AddFiles(entry->Files());
}

void ResLoader::Add(const std::vector<std::string>& ids) {
    for (const auto& id : ids) Add(id);
}

// Both lists grow together, so index i means the same file in each. Two entries that share a
// dependency add it once.
void ResLoader::AddFiles(const std::vector<ResFile*>& files) {
    for (ResFile* file : files) {
        if (std::find(files_.begin(), files_.end(), file) != files_.end()) continue;
        files_.push_back(file);
        file_refs_.emplace_back(file);
    }
}

void ResLoader::AddTextFileWithParser(const std::string& id, ResFileText::Parser parser) {
    auto entry = Res::Assets().Find(id);
    if (!entry) return Res::LogError("ResLoader cant find asset " + id);
    auto* text = dynamic_cast<ResFileText*>(entry->File().get());
    if (!text) return Res::LogError("ResLoader cant find text file " + id);
    if (text->Loaded()) return;
    text->SetContentParser(std::move(parser));
    AddFiles(entry->Files());
}

void ResLoader::AddTextFileWithReader(const std::string& id, ResFileText::Reader reader) {
    auto entry = Res::Assets().Find(id);
    if (!entry) return Res::LogError("ResLoader cant find asset " + id);
    ResFile* file = entry->File().get();
    if (!file) return Res::LogError("ResLoader cant find file " + id);
    // A loaded file is not added at all, and the reader is dropped, since its content was read
    // already.
    if (file->Loaded()) return;
    // A bundle keeps the reader under the asset's id, because one bundle can hold several texts; a
    // text file has a single reader. Other kinds of file still load, without the reader.
    if (auto* bundle = dynamic_cast<ResFileBundle*>(file)) {
        bundle->AddTextReader(id, std::move(reader));
    } else if (auto* text = dynamic_cast<ResFileText*>(file)) {
        text->SetContentReaderFunc(std::move(reader));
    }
    AddFiles(entry->Files());
}

ResLoader::~ResLoader() {
    StopTimer(simulation_loading_timer_);
}

void ResLoader::Load(Done on_complete, Progress on_progress) {
    if (loading_) throw std::logic_error("ResLoader already loading");
    on_complete_ = std::move(on_complete);
    on_progress_ = std::move(on_progress);
    loading_ = true;
    // Reset here and not in Clear, so the result of a finished load can still be read in the
    // callback and afterwards.
    error_ = false;
    if (Res::Settings().SlowLoadingSimulate) {
        static std::mt19937 random(std::random_device{}());
        std::uniform_real_distribution<float> wait(ResSettings::SlowLoadingMin, ResSettings::SlowLoadingMax);
        RestartTimer(simulation_loading_timer_)->DoAfter(Done(this, &ResLoader::StartFiles), wait(random));
        return;
    }
    StartFiles();
}

void ResLoader::StartFiles() {
    StopTimer(simulation_loading_timer_);
    // A file may complete inside its own Load call. Holding completion back until the walk ends
    // keeps the first progress report ahead of the final callback.
    can_complete_ = false;
    // A file may complete while this walk starts others; walk a copy.
    auto refs = file_refs_;
    for (const auto& ref : refs) {
        ResFile* file = ref.Peek();
        if (!file || file->Loaded()) continue;
        // Subscribed before Load so that an immediate completion is heard. A file that another
        // loader has started is only listened to.
        file->OnCompleteListeners.Add(this, &ResLoader::OnFileComplete);
        if (!file->Loading()) file->Load();
    }
    if (on_progress_) on_progress_(GetProgress());
    can_complete_ = true;
    TryComplete();
}

void ResLoader::TryComplete() {
    if (!can_complete_ || !loading_) return;
    for (size_t i = 0; i < files_.size(); ++i) {
        // A file whose reference has gone counts as done, and its raw pointer is not touched.
        if (file_refs_[i] && !files_[i]->Loaded()) return;
    }
    // Taken out first because Clear empties on_complete_. Clearing before the call lets the
    // callback kill this loader or start another load on it.
    auto callback = std::move(on_complete_);
    Clear();
    callback();
}

void ResLoader::Clear() {
    loading_ = false;
    on_complete_ = nullptr;
    on_progress_ = nullptr;
    for (size_t i = 0; i < files_.size(); ++i) {
        if (file_refs_[i]) files_[i]->OnCompleteListeners.RemoveAll(this);
    }
    files_.clear();
    file_refs_.clear();
    StopTimer(simulation_loading_timer_);
}

void ResLoader::OnFileComplete(ResFile* file) {
    if (std::find(files_.begin(), files_.end(), file) == files_.end()) {
        Res::LogError("ResLoader doesnt have this file " + file->Id());
    }
    file->OnCompleteListeners.Remove(this, &ResLoader::OnFileComplete);
    if (!file->ErrorMessage().empty()) error_ = true;
    TryComplete();
}

// The plain mean over the files, whatever their size: files at 1, 0.5 and 0 give 0.5. A file that
// has gone adds nothing but is still counted in the divisor.
float ResLoader::GetProgress() {
    if (files_.empty()) return 0;
    float sum = 0;
    for (const auto& ref : file_refs_) {
        if (ResFile* file = ref.Peek()) sum += file->GetProgress();
    }
    return sum / static_cast<float>(files_.size());
}

void ResLoader::Kill() {
    // A second Kill would put the same pointer in idle twice, and two owners would then share one
    // loader.
    if (killed_) throw std::logic_error("ResLoader already killed");
    killed_ = true;
    Clear();
    Pool().idle.push_back(this);
}

void ResLoader::SetPaused(bool state) {
    paused_ = state;
    // Only a pause is passed on to the files here; the static SetPause restarts them on resume.
    if (!state) return;
    for (const auto& ref : file_refs_) {
        if (ResFile* file = ref.Peek()) file->SetPaused(true);
    }
}

} // namespace peaks
