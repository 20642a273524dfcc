#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/resources/res_types.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/net/http.h"

namespace peaks {

class KivTween;
class ResRoutine;

class ResAsset;
struct ResAssetJson;

// One loadable file of the catalogue: a text, a picture or a bundle. It is made once per
// manifest entry with a path, shared by that entry's children, and loaded at most once at a time
// by whichever loaders need it; they only hold references to it.
//
// A packaged file is read from the content folder; a server file from the content server with
// a version query, tried three times (at once, 0.1 s and 1 s after a failure, with a suffix that
// gets past stale caches) before it completes with its error. With no server address set, server
// files are read from the packaged copy of the content. A packaged file that fails completes with
// its error at once: trying again cannot help.
// A reply that arrives but cannot be read (a login page, a cut-off manifest) counts as a failed
// attempt, so start-up never waits on it.
class ResFile : public engine::Object {
public:
    ~ResFile() override;

    virtual void Init(const std::shared_ptr<ResAsset>& asset, const ResAssetJson& json);

    ResFileType Type() const { return type_; }
    std::shared_ptr<ResAsset> Asset() const { return asset_.lock(); }
    const std::string& Id() const { return id_; }
    const std::string& Path() const { return path_; }
    const std::string& Url() const { return url_; }
    const std::string& Version() const { return version_; }
    int64_t Size() const { return size_; }
    int Attempt() const { return attempt_; }

    bool Loaded() const { return loaded_; }
    bool Loading() const { return loading_; }
    bool LoadedSuccess() const { return loaded_ && error_message_.empty(); }
    const std::string& ErrorMessage() const { return error_message_; }
    bool Paused() const { return paused_; }

    static int CountErrors();
    static bool HasErrors() { return CountErrors() > 0; }

    // Raised once per completion, with or without error.
    engine::Event<ResFile*> OnCompleteListeners;

    void Load();
    void Complete();
    void TryReloadAfterError(const std::string& error_message);
    void CompleteWithError(const std::string& error_message);
    void Reload();
    void StopLoading();
    void ResetLoad();
    virtual void Unload();
    void SetPaused(bool value);
    float GetProgress();
    std::string CreateUrl() const;
    // Reads the file straight from the local path at Url instead of through a request (a copy
    // already on the device). A missing or unreadable file is a failed attempt, as on the web.
    virtual void LoadFromDisk();
    bool IsExtendedOrOnServer() const;
    bool IsCached() const;
    // Fetched from the content server: a server file while a server address is set.
    bool Remote() const;

protected:
    explicit ResFile(ResFileType type) : type_(type) {}

    virtual void StartLoading();
    virtual engine::HttpRequest CreateWebRequest();
    // Reads a reply that arrived whole; throwing counts as a failed attempt.
    virtual void OnWebRequestComplete(engine::HttpResponse& response) = 0;

    // Sends a request whose reply comes to OnReply unless a newer request or a stop came since.
    void SendRequest(engine::HttpRequest request);
    virtual void OnReply(engine::HttpResponse& response);
    // What follows a reply read whole: completion, or for a bundle waiting on its dependencies.
    virtual void AfterRead();
    // The loading stopped: what AfterRead left waiting goes with it.
    virtual void CancelAfterRead() {}
    // A failed attempt: retried for server files, final for packaged ones.
    void Fail(const std::string& error_message);
    void ReleaseRequest();
    void ResetError();
    // The address a read from disk uses: the current attempt's, else the first one.
    const std::string& DiskUrl();

private:
    void OnAttemptTimer();

    ResFileType type_;
    std::weak_ptr<ResAsset> asset_;
    std::string id_;
    std::string path_;
    std::string url_;
    std::string version_;
    int64_t size_ = 0;
    bool loaded_ = false;
    bool loading_ = false;
    std::string error_message_;
    bool paused_ = false;
    bool need_start_loading_on_resume_ = false;
    float last_progress_ = 0;
    int attempt_ = 0;
    bool has_request_ = false;
    uint64_t request_serial_ = 0;
    engine::HttpHandle request_;
    KivTween* attempt_timer_ = nullptr;
    bool server_ = false;
    bool cached_ = false;
};

// A text file: its content goes to the text dictionary under the entry's id, or to a reader
// that takes its place (settings files), or to a parser (manifests). A parser reads the text on a
// worker thread while the frames go on and hands back the step that puts what it read in place,
// which runs on the game's thread in a later frame; the file completes after it. A text the parser
// refuses (by throwing), or whose step throws, is an unreadable reply, as for a reader.
class ResFileText : public ResFile {
public:
    using Reader = engine::Callback<void(const std::string&)>;
    // Touches nothing but the text and what it makes.
    using Parser = std::function<std::function<void()>(const std::string&)>;
    ResFileText();
    ~ResFileText() override;
    const std::string& Content() const { return content_; }
    void SetContentReaderFunc(Reader reader) { reader_ = std::move(reader); }
    void SetContentParser(Parser parser) { parser_ = std::move(parser); }
    // Waits for every parse under way and completes those files at once, for tests that answer a
    // request and look at once.
    static void CompleteParsed();

protected:
    void OnWebRequestComplete(engine::HttpResponse& response) override;
    void AfterRead() override;
    void CancelAfterRead() override;

private:
    struct Parsing;
    bool WaitParsed();

    std::string content_;
    Reader reader_;
    Parser parser_;
    std::shared_ptr<Parsing> parsing_;
    std::unique_ptr<ResRoutine> parsed_;
};

// A picture file: decoded into a sprite over the whole picture under the entry's id.
class ResFileTexture : public ResFile {
public:
    ResFileTexture() : ResFile(ResFileType::Texture) {}
    void Init(const std::shared_ptr<ResAsset>& asset, const ResAssetJson& json) override;
    glm::vec2 Pivot() const { return pivot_; }

protected:
    void OnWebRequestComplete(engine::HttpResponse& response) override;

private:
    glm::vec2 pivot_{0, 0};
};

class ResFileFactory {
public:
    // Raises "Unknown ResFileType <name>" for a kind without a file.
    static std::shared_ptr<ResFile> Create(ResFileType type);
};

} // namespace peaks
