#pragma once

#include <string>
#include <vector>

#include "content/resources/res_file.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class KivTween;

// How every part of the game loads content before showing it: take a loader from the pool, add
// the ids it needs, load it with a completion callback, and kill it when done. A loader only
// holds references to the catalogue's shared files: several loaders may wait on one file, a
// loaded file is not loaded again, and killing a loader never cancels a download. The callback
// comes exactly once, when every file has completed, and Error() then tells whether one failed.
class ResLoader : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    using Progress = engine::Callback<void(float)>;

    ~ResLoader() override;

    static ResLoader* Create();
    // Frees the pool (tests and shutdown); loaders handed out before become invalid.
    static void ClearPool();
    static void SetPause(bool state);

    void Add(const std::string& id);
    void Add(const std::vector<std::string>& ids);
    void AddTextFileWithReader(const std::string& id, ResFileText::Reader reader);
    // A text file whose content a parser reads behind the frames (see ResFileText).
    void AddTextFileWithParser(const std::string& id, ResFileText::Parser parser);
    void Load(Done on_complete, Progress on_progress);
    float GetProgress();
    void Kill();
    void Reborn() { killed_ = false; }
    void SetPaused(bool state);

    bool Killed() const { return killed_; }
    bool Loading() const { return loading_; }
    bool Error() const { return error_; }
    bool Paused() const { return paused_; }
    const std::vector<ResFile*>& Files() const { return files_; }

private:
    ResLoader() = default;
    void AddFiles(const std::vector<ResFile*>& files);
    void StartFiles();
    void TryComplete();
    void Clear();
    void OnFileComplete(ResFile* file);

    // Files are held as references that stay valid while the catalogue entry lives.
    std::vector<ResFile*> files_;
    std::vector<engine::Ref<ResFile>> file_refs_;
    Done on_complete_;
    Progress on_progress_;
    bool can_complete_ = true;
    KivTween* simulation_loading_timer_ = nullptr;
    bool killed_ = false;
    bool loading_ = false;
    bool error_ = false;
    bool paused_ = false;
};

} // namespace peaks
