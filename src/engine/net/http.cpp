#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/system/frame_time.h"
#include "engine/system/worker.h"

namespace engine {

namespace {

// A local file being read on the readers' thread; the transfer takes its bytes once done.
struct LocalRead {
    std::string path;
    HttpResponse response;
    std::atomic<bool> done{false};
    // The frame it was asked for in, and whether a Poll of that frame looked for it already.
    long long frame = 0;
    bool looked = false;
};

// One transfer in flight. Local files are read behind the frames, on a thread of their own, and
// handed over by Poll, so a caller sees the same order of events whatever the address: Send
// returns, and the completion comes on a later Poll.
struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    Http::Completion on_complete;
    HttpResponse response;
    CURL* easy = nullptr; // null for a local file
    std::shared_ptr<LocalRead> local;
    curl_slist* header_list = nullptr;
    bool cancelled = false;
    bool too_large = false;
};

struct State {
    CURLM* multi = nullptr;
    uint64_t next_id = 1;
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> running;
    std::unordered_map<CURL*, uint64_t> by_easy;
    bool cut_off = false;

    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~State() {
        for (auto& [id, transfer] : running) Release(*transfer);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    void Release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            by_easy.erase(transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        if (transfer.header_list) {
            curl_slist_free_all(transfer.header_list);
            transfer.header_list = nullptr;
        }
    }
};

State& Get() {
    static State state;
    return state;
}

// Files are read one after another, in the order they were asked for. Never destroyed, so a
// read still under way at exit finds its thread.
Worker& Readers() {
    static Worker* const readers = new Worker;
    return *readers;
}

// The redirect limit keeps a misconfigured server from bouncing a request forever.
constexpr long kMaxRedirects = 5;
constexpr const char* kFileScheme = "file://";

bool IsLocal(const std::string& url) {
    if (url.rfind(kFileScheme, 0) == 0) return true;
    return url.find("://") == std::string::npos;
}

std::string LocalPath(const std::string& url) {
    if (url.rfind(kFileScheme, 0) == 0) return url.substr(std::char_traits<char>::length(kFileScheme));
    return url;
}

long ToMillis(float seconds) {
    if (!(seconds > 0.0f)) return 0; // 0 (or nonsense) means no limit
    double ms = static_cast<double>(seconds) * 1000.0;
    return ms > 1e9 ? 1000000000L : std::max(1L, static_cast<long>(ms));
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->response.body.size() + size * count > transfer->request.max_body_bytes) {
        transfer->too_large = true;
        return 0; // curl ends the transfer with a write error
    }
    transfer->response.body.append(data, size * count);
    return size * count;
}

constexpr const char* kTooLarge = "the reply is larger than the request allows";
constexpr const char* kCutOff = "cut off: the server did not answer in time";

std::string Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    // A new status line starts the headers of the next reply (after a redirect or a 100).
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->response.headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

void Configure(Transfer& transfer) {
    CURL* easy = transfer.easy;
    const HttpRequest& request = transfer.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ToMillis(request.timeout_seconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ToMillis(request.connect_timeout_seconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    switch (request.method) {
        case HttpRequest::Method::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
        case HttpRequest::Method::Post:
        case HttpRequest::Method::Put:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            if (request.method == HttpRequest::Method::Put) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
    }
    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer.header_list = curl_slist_append(transfer.header_list, line.c_str());
    }
    // Without this curl sends "Expect: 100-continue" on larger bodies and waits for the server.
    transfer.header_list = curl_slist_append(transfer.header_list, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.header_list);
}

// On the readers' thread: the whole file, read straight into the reply's body. Nothing may
// escape it, or the thread takes the game down with it. Only a plain file is read: a folder opens
// as one does and tells a size no memory holds, and a pipe with no writer would hold the thread,
// and every file asked for after it, for ever.
void ReadLocal(LocalRead& read) {
    HttpResponse& response = read.response;
    bool whole = false;
    try {
        std::ifstream in;
        if (std::filesystem::is_regular_file(read.path)) in.open(read.path, std::ios::binary | std::ios::ate);
        const std::streamoff size = in.is_open() && in ? static_cast<std::streamoff>(in.tellg()) : -1;
        if (size >= 0) {
            response.body.resize(static_cast<size_t>(size));
            in.seekg(0);
            in.read(response.body.data(), size);
            whole = in && in.gcount() == size;
        }
    } catch (const std::exception&) {
        whole = false;
    }
    if (!whole) {
        response.body.clear();
        response.network_error = true;
        response.error = "cannot read file " + read.path;
    } else {
        response.status = 200;
    }
    read.done.store(true, std::memory_order_release);
}

// Whether a local file's reading is over, so that Poll can hand it over. Unpaced frames hand
// it over in the first Poll of a later frame, or the Poll after the one that first looked,
// however long the reading takes, as a bundle's unpacking is; paced ones as soon as it is read.
bool LocalReadOver(LocalRead& read) {
    const bool paced = Worker::FramesPaced();
    if (!paced && !read.looked && FrameTime::FrameCount() == read.frame) {
        read.looked = true;
        return false;
    }
    if (read.done.load(std::memory_order_acquire)) return true;
    if (paced) return false;
    Readers().Wait();
    return true;
}

void Finish(Transfer& transfer, CURLcode code) {
    HttpResponse& response = transfer.response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (transfer.too_large) {
        response.network_error = true;
        response.body.clear();
        response.error = kTooLarge;
    } else if (code != CURLE_OK) {
        response.network_error = true;
        // The library's generic text, not its detailed buffer: that names hosts, and addresses are
        // never written to the log.
        response.error = curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.http_error = true;
        response.error = "HTTP " + std::to_string(response.status);
    }
}

} // namespace

std::string HttpResponse::Header(const std::string& name) const {
    auto same = [&name](const std::string& other) {
        return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [key, value] : headers) {
        if (same(key)) return value;
    }
    return {};
}

void HttpHandle::Cancel() {
    auto& state = Get();
    auto found = state.running.find(id_);
    if (found == state.running.end()) return;
    Transfer& transfer = *found->second;
    if (transfer.cancelled) return;
    transfer.cancelled = true;
    // Stop the transfer now; the completion still comes from Poll.
    state.Release(transfer);
}

float HttpHandle::Progress() const {
    auto& state = Get();
    auto found = state.running.find(id_);
    if (found == state.running.end()) return id_ != 0 ? 1.0f : 0.0f;
    const Transfer& transfer = *found->second;
    if (!transfer.easy) return 0.0f;
    curl_off_t received = 0, expected = -1;
    curl_easy_getinfo(transfer.easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(expected)));
}

bool HttpHandle::Done() const {
    return Get().running.count(id_) == 0;
}

HttpHandle Http::Send(HttpRequest request, Completion on_complete) {
    auto& state = Get();
    auto transfer = std::make_unique<Transfer>();
    transfer->id = state.next_id++;
    transfer->request = std::move(request);
    transfer->on_complete = std::move(on_complete);
    if (IsLocal(transfer->request.url)) {
        auto read = std::make_shared<LocalRead>();
        read->path = LocalPath(transfer->request.url);
        read->frame = FrameTime::FrameCount();
        transfer->local = read;
        Readers().Post([read] { ReadLocal(*read); });
    } else {
        transfer->easy = curl_easy_init();
        Configure(*transfer);
        state.by_easy[transfer->easy] = transfer->id;
        CURLMcode added = curl_multi_add_handle(state.multi, transfer->easy);
        if (added != CURLM_OK) {
            // Reported like any other failed request, on the next Poll.
            state.Release(*transfer);
            transfer->response.network_error = true;
            transfer->response.error = curl_multi_strerror(added);
        }
    }
    uint64_t id = transfer->id;
    state.running.emplace(id, std::move(transfer));
    return HttpHandle(id);
}

void Http::Poll() {
    auto& state = Get();
    if (state.running.empty()) return;

    if (state.cut_off) {
        for (auto& [id, transfer] : state.running) {
            if (!transfer->easy || transfer->cancelled) continue;
            state.Release(*transfer);
            transfer->response = HttpResponse{};
            transfer->response.network_error = true;
            transfer->response.error = kCutOff;
        }
    }
    int still_running = 0;
    curl_multi_perform(state.multi, &still_running);

    std::vector<uint64_t> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = state.by_easy.find(message->easy_handle);
        if (found == state.by_easy.end()) continue;
        Transfer& transfer = *state.running.at(found->second);
        Finish(transfer, message->data.result);
        finished.push_back(transfer.id);
    }
    // Local files, cancelled transfers and transfers that never started finish here too.
    for (auto& [id, transfer] : state.running) {
        if (transfer->easy) continue;
        if (std::find(finished.begin(), finished.end(), id) != finished.end()) continue;
        if (transfer->cancelled) {
            transfer->response = HttpResponse{};
            transfer->response.cancelled = true;
            transfer->response.error = "cancelled";
        } else if (transfer->local) {
            if (!LocalReadOver(*transfer->local)) continue;
            transfer->response = std::move(transfer->local->response);
        }
        finished.push_back(id);
    }
    std::sort(finished.begin(), finished.end());

    // Completions may send, cancel or poll again, so each transfer leaves the table first.
    std::exception_ptr first_failure;
    for (uint64_t id : finished) {
        auto found = state.running.find(id);
        if (found == state.running.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        state.running.erase(found);
        state.Release(*transfer);
        try {
            transfer->on_complete(transfer->response);
        } catch (const std::exception& e) {
            log::Error("web request completion failed: {}", e.what());
            if (!first_failure) first_failure = std::current_exception();
        }
    }
    if (first_failure) std::rethrow_exception(first_failure);
}

void Http::CancelAll() {
    auto& state = Get();
    std::vector<uint64_t> ids;
    for (const auto& [id, transfer] : state.running) ids.push_back(id);
    for (uint64_t id : ids) HttpHandle(id).Cancel();
}

void Http::SetCutOff(bool cut_off) {
    Get().cut_off = cut_off;
}

bool Http::CutOff() {
    return Get().cut_off;
}

size_t Http::Running() {
    return Get().running.size();
}

} // namespace engine
