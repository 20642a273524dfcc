/*
 * Drives one content file from its address to completion, with retries, and holds the text and
 * picture kinds. Load builds the address and sends a request, OnReply passes a good reply to the
 * kind's OnWebRequestComplete, and AfterRead leads to Complete, which tells the listeners. A
 * failure of a remote file arms a timer that calls Load again under a higher attempt number;
 * otherwise the file completes with its error. A serial number ties each reply to the request that
 * asked for it, so a stopped attempt's late reply is ignored. Texts with a parser are parsed on a
 * shared worker thread, and WaitParsed installs the result on the polling thread.
 */
#include "content/resources/res_file.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_asset_json.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_file_bundle.h"
#include "content/resources/res_runner.h"
#include "content/resources/res_seams.h"
#include "content/resources/res_settings.h"
#include "content/resources/res_utils.h"
#include "core/server_time.h"
#include "engine/assets/files.h"
#include "engine/assets/picture.h"
#include "engine/base/thread_log.h"
#include "engine/system/worker.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// Counts the files that hold an error message now, not the failures so far: CompleteWithError adds
// one and ResetError takes it back.
int& ErrorCount() {
    static int count = 0;
    return count;
}
} // namespace

// ResetError takes a failed file out of the shared count, which would otherwise report errors for
// a file that is gone.
ResFile::~ResFile() {
    StopTimer(attempt_timer_);
    ResetError();
}

int ResFile::CountErrors() {
    return ErrorCount();
}

void ResFile::Init(const std::shared_ptr<ResAsset>& asset, const ResAssetJson& json) {
    asset_ = asset;
    id_ = asset->Id();
    path_ = asset->Path();
    version_ = json.Version;
    int64_t size = 0;
    const char* end = json.Size.data() + json.Size.size();
    // The whole text must be a number that fits: "1200" gives 1200, while "12kb", an empty text or
    // an overflow leaves size_ as it was, 0 at first.
    if (auto [ptr, ec] = std::from_chars(json.Size.data(), end, size); ec == std::errc() && ptr == end) size_ = size;
    server_ = asset->HasTag(ResAssetTag::Extended) || asset->HasTag(ResAssetTag::OnServer);
    cached_ = asset->HasTag(ResAssetTag::Extended) || asset->HasTag(ResAssetTag::Cached);
}

bool ResFile::IsExtendedOrOnServer() const {
    return server_;
}

bool ResFile::IsCached() const {
    return cached_;
}

bool ResFile::Remote() const {
    return server_ && !Res::Settings().ContentServer().empty();
}

std::string ResFile::CreateUrl() const {
    // With no content server set, server files come from the packaged copy of the content.
    if (!Remote()) return Res::Settings().ResourcesPath() + path_;
    std::string url = Res::Settings().ServerUrl(path_ + std::string(ResUtils::Version) + version_);
    // Attempt 0 uses the plain address, attempt 1 ends in "_1", attempt 2 in the current clock
    // value, and later ones, reached through Reload, in "_3" and so on.
    if (attempt_ < 1) return url;
    // A new suffix on each retry gets past a cache that kept a broken copy.
    return url + "_" + std::to_string(attempt_ == 2 ? res_seams::Clock().Now() : attempt_);
}

// Raises on a file that has completed, even with an error; StopLoading, ResetLoad or Reload clears
// that state first.
void ResFile::Load() {
    if (loaded_) throw std::logic_error("File already Loaded " + id_);
    loaded_ = false;
    loading_ = true;
    ResetError();
    last_progress_ = 0;
    url_ = CreateUrl();
    // While paused the file counts as loading though nothing is sent; SetPaused(false) sends it
    // with the address built here.
    if (paused_) {
        need_start_loading_on_resume_ = true;
        return;
    }
    need_start_loading_on_resume_ = false;
    StartLoading();
}

void ResFile::StartLoading() {
    SendRequest(CreateWebRequest());
}

engine::HttpRequest ResFile::CreateWebRequest() {
    engine::HttpRequest request;
    request.url = url_;
    request.timeout_seconds = ResSettings::FileTimeoutSeconds;
    return request;
}

void ResFile::SendRequest(engine::HttpRequest request) {
    // Taken before Send so that the completion can tell its own request from a later one.
    // ReleaseRequest and Complete also move the number on, which turns away replies still under
    // way.
    const uint64_t serial = ++request_serial_;
    has_request_ = true;
    engine::Http::Completion done(this, [this, serial](engine::HttpResponse& response) {
        if (serial != request_serial_ || !has_request_) return; // stopped, or a newer attempt runs
        // Cleared before OnReply, so a failure handled there does not cancel a request that has
        // already ended.
        has_request_ = false;
        OnReply(response);
    });
    engine::HttpHandle handle = Res::Settings().Requests().Send(std::move(request), std::move(done));
    // If the completion runs inside Send and moves the serial on, this handle is out of date and
    // must not replace a newer one.
    if (serial == request_serial_) request_ = handle;
}

void ResFile::OnReply(engine::HttpResponse& response) {
    if (response.cancelled) return;
    if (!response.Ok()) {
        if (Remote()) Res::LogError(Res::Settings().ForLog("ResFile.LoadingFromWeb error. Reason: " + response.error));
        return Fail(response.error.empty() ? "request failed" : response.error);
    }
    std::string reason;
    try {
        OnWebRequestComplete(response);
    } catch (const std::exception& e) {
        reason = e.what();
        if (reason.empty()) reason = "unreadable reply";
    } catch (...) {
        reason = "unreadable reply";
    }
    if (!reason.empty()) return Fail(reason);
    AfterRead();
}

const std::string& ResFile::DiskUrl() {
    if (url_.empty()) url_ = CreateUrl();
    return url_;
}

// Reads and completes within the call, through the same OnWebRequestComplete as a web reply. A
// failure goes to TryReloadAfterError even for packaged files, and the retry is an ordinary Load,
// which sends a request.
void ResFile::LoadFromDisk() {
    auto bytes = engine::files::ReadText(DiskUrl());
    if (!bytes) return TryReloadAfterError("File not exists: " + url_);
    engine::HttpResponse response;
    response.status = 200;
    response.body = std::move(*bytes);
    try {
        OnWebRequestComplete(response);
    } catch (const std::exception& e) {
        return TryReloadAfterError(e.what());
    }
    AfterRead();
}

void ResFile::AfterRead() {
    Complete();
}

void ResFile::Fail(const std::string& error_message) {
    if (Remote()) {
        TryReloadAfterError(error_message);
    } else {
        CompleteWithError(error_message);
    }
}

void ResFile::Complete() {
    if (loaded_) throw std::logic_error("File already Loaded " + id_);
    has_request_ = false;
    // The flags and the serial are settled before the listeners run, so a listener sees a finished
    // file and may restart it.
    ++request_serial_;
    loaded_ = true;
    loading_ = false;
    OnCompleteListeners.Invoke(this);
}

void ResFile::TryReloadAfterError(const std::string& error_message) {
    Res::LogError(Res::Settings().ForLog("TryReloadAfterError " + id_ + " on attempt " + std::to_string(attempt_ + 1) +
                                         ": " + error_message + ". Url: " + url_));
    // Attempts count from 0, so a limit of 2 allows tries at 0, 1 and 2, and the failure at 2 is
    // final.
    if (attempt_ > ResSettings::MaxAttemptsCount - 1) return CompleteWithError(error_message);
    // StopLoading clears loading_ but keeps attempt_. The file counts as loading through the
    // delay, and the delay is worked out from the raised number, 1 after the first failure.
    StopLoading();
    loading_ = true;
    ++attempt_;
    RestartTimer(attempt_timer_)
        ->DoAfter(engine::Callback<void()>(this, &ResFile::OnAttemptTimer), ResSettings::CalcAttemptDelay(attempt_));
}

void ResFile::OnAttemptTimer() {
    StopTimer(attempt_timer_);
    loading_ = false;
    Load();
}

void ResFile::CompleteWithError(const std::string& error_message) {
    // Drops an earlier error first, so one file is not counted twice. The new message must not be
    // empty, because an empty one means success to LoadedSuccess and "not counted" to ResetError.
    ResetError();
    error_message_ = error_message.empty() ? "failed" : error_message;
    ++ErrorCount();
    Res::LogError(Res::Settings().ForLog("File not loaded. Attempts: " + std::to_string(attempt_ + 1) + ". Id: " + id_ +
                                         ". " + error_message_ + ". Url: " + url_));
    Complete();
}

// Unlike a retry after a failure this has no attempt limit, and it also works on a completed file,
// since StopLoading clears loaded_.
void ResFile::Reload() {
    StopLoading();
    loading_ = true;
    ++attempt_;
    RestartTimer(attempt_timer_)
        ->DoAfter(engine::Callback<void()>(this, &ResFile::OnAttemptTimer), ResSettings::CalcAttemptDelay(attempt_));
}

void ResFile::ReleaseRequest() {
    if (has_request_) Res::Settings().Requests().Cancel(request_);
    has_request_ = false;
    ++request_serial_;
}

// Keeps attempt_, which the retries rely on; ResetLoad is the one that starts counting from 0
// again.
void ResFile::StopLoading() {
    CancelAfterRead();
    StopTimer(attempt_timer_);
    ReleaseRequest();
    loaded_ = false;
    loading_ = false;
    need_start_loading_on_resume_ = false;
    ResetError();
    last_progress_ = 0;
}

void ResFile::ResetError() {
    if (error_message_.empty()) return;
    error_message_.clear();
    --ErrorCount();
}

void ResFile::ResetLoad() {
    attempt_ = 0;
    StopLoading();
}

void ResFile::Unload() {
    ResetLoad();
}

// Pausing holds back the next start only; a request already sent goes on.
void ResFile::SetPaused(bool value) {
    paused_ = value;
    if (!value && need_start_loading_on_resume_) {
        need_start_loading_on_resume_ = false;
        StartLoading();
    }
}

// Without a request the last value stands, so a file being parsed or waiting does not drop back to
// 0.
float ResFile::GetProgress() {
    if (LoadedSuccess()) {
        last_progress_ = 1;
    } else if (has_request_) {
        last_progress_ = Res::Settings().Requests().Progress(request_);
    }
    last_progress_ = std::clamp(last_progress_, 0.0f, 1.0f);
    return last_progress_;
}

// ---- kinds

namespace {
// Texts with a parser are parsed on this thread, one after another, in the order they came.
engine::Worker& ParseWorker() {
    static engine::Worker worker;
    return worker;
}

// The texts whose parse is under way.
std::vector<ResFileText*>& Parsings() {
    // Raw pointers: the destructor, CancelAfterRead and WaitParsed each take the file out. The
    // worker's job does not touch this list.
    static std::vector<ResFileText*> texts;
    return texts;
}

std::string FaultOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (*e.what()) return e.what();
    } catch (...) {
    }
    return "unreadable reply";
}
} // namespace

// Shared by the file and the worker's job, so either may let go first. The job writes install,
// error and lines before it sets done; they are read after that.
struct ResFileText::Parsing {
    std::string text;
    Parser parser;
    std::function<void()> install;
    std::exception_ptr error;
    std::vector<engine::log::Line> lines;
    std::atomic<bool> done{false};
    // Looked for in a frame already.
    bool looked = false;
};

ResFileText::ResFileText() : ResFile(ResFileType::Text), parsed_(std::make_unique<ResRoutine>()) {}
ResFileText::~ResFileText() {
    std::erase(Parsings(), this);
}

void ResFileText::CompleteParsed() {
    ParseWorker().Wait();
    // A copy, because WaitParsed edits the list. Completing one text may stop or destroy another,
    // so each pointer is looked up again before it is used.
    const auto texts = Parsings();
    for (ResFileText* text : texts) {
        if (std::find(Parsings().begin(), Parsings().end(), text) == Parsings().end()) continue;
        if (text->parsing_) text->parsing_->looked = true;
        if (!text->WaitParsed()) text->parsed_->Stop();
    }
}

void ResFileText::OnWebRequestComplete(engine::HttpResponse& response) {
    content_ = std::move(response.body);
    // A parser goes before a reader, and a reader before the text dictionary. The job gets its own
    // copies of the text and the parser and holds no pointer to the file.
    if (parser_) {
        auto parsing = std::make_shared<Parsing>();
        parsing->text = content_;
        parsing->parser = parser_;
        parsing_ = parsing;
        Parsings().push_back(this);
        ParseWorker().Post([parsing] {
            {
                engine::log::ThreadLines keep(&parsing->lines);
                try {
                    parsing->install = parsing->parser(parsing->text);
                } catch (...) {
                    parsing->error = std::current_exception();
                }
            }
            // Set last, after the inner scope has closed the log capture, so whoever sees done
            // also sees every result and line.
            parsing->done.store(true, std::memory_order_release);
        });
    } else if (reader_) {
        reader_(content_);
    } else {
        Res::TextFiles().Add(Id(), content_);
    }
}

void ResFileText::AfterRead() {
    if (!parsing_) return ResFile::AfterRead();
    parsed_->Start(engine::Callback<bool()>(this, &ResFileText::WaitParsed));
}

// The worker still finishes its parse, but the result is dropped: nothing is installed and its log
// lines are not replayed.
void ResFileText::CancelAfterRead() {
    parsed_->Stop();
    parsing_.reset();
    std::erase(Parsings(), this);
}

// Returns true to be polled again and false when there is nothing more to wait for.
bool ResFileText::WaitParsed() {
    if (!parsing_) return false;
    if (!TakeFromWorker(ParseWorker(), parsing_->done, parsing_->looked)) return true;
    // Taken out before install and Complete run, as their callbacks may start a new load with a
    // parse of its own.
    const auto parsing = std::move(parsing_);
    parsing_.reset();
    std::erase(Parsings(), this);
    engine::log::Replay(parsing->lines);
    std::exception_ptr error = parsing->error;
    if (!error) {
        try {
            if (parsing->install) parsing->install();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error) {
        Fail(FaultOf(error));
    } else {
        Complete();
    }
    return false;
}

void ResFileTexture::Init(const std::shared_ptr<ResAsset>& asset, const ResAssetJson& json) {
    ResFile::Init(asset, json);
    pivot_ = {json.Pivot.x, json.Pivot.y};
}

void ResFileTexture::OnWebRequestComplete(engine::HttpResponse& response) {
    std::string error;
    auto texture = engine::DecodePicture(Id(), response.body, &error);
    // Thrown, not logged, so that the caller treats a bad picture as a failed attempt.
    if (!texture) throw std::runtime_error("Cant read image from file: " + Url() + ": " + error);
    Res::Sprites().Add(Id(), std::move(texture), pivot_);
}

// The new file has no id or path until Init is called.
std::shared_ptr<ResFile> ResFileFactory::Create(ResFileType type) {
    switch (type) {
        case ResFileType::Text: return std::make_shared<ResFileText>();
        case ResFileType::Texture: return std::make_shared<ResFileTexture>();
        case ResFileType::Bundle: return std::make_shared<ResFileBundle>();
        default: break;
    }
    throw std::invalid_argument(std::string("Unknown ResFileType ") + FileTypeName(type));
}

} // namespace peaks
