/*
 * Gives the resource tests a scripted web, a fresh resources manager in a temporary folder, and
 * builders for bundle archives and pictures. A request goes into pending_ and stays there until a
 * test calls Answer, Deliver or DeliverOne, so the test decides when its completion callback runs.
 * Deliver and DeliverOne then also finish the parsing and unpacking that the callbacks left. Tick
 * moves time and routines forward but answers no request, so a test of retries or queued downloads
 * has to alternate the two.
 */
#include "content/res_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_file_bundle.h"
#include "content/resources/res_runner.h"
#include "content/resources/res_seams.h"
#include "engine/assets/files.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"

namespace test {

namespace fs = std::filesystem;

engine::HttpResponse FakeRequests::Ok(std::string body) {
    engine::HttpResponse response;
    response.status = 200;
    response.body = std::move(body);
    return response;
}

engine::HttpResponse FakeRequests::NoRoute() {
    engine::HttpResponse response;
    response.network_error = true;
    response.error = "no route to host";
    return response;
}

engine::HttpHandle FakeRequests::Send(engine::HttpRequest request, engine::Http::Completion done) {
    const uint64_t id = next_id_++;
    sent_.push_back(request.url);
    pending_.push_back({id, request.url, std::move(done)});
    return engine::HttpHandle(id);
}

// A request that was answered or cancelled is no longer in pending_ and reads as 0, not as 1.
float FakeRequests::Progress(const engine::HttpHandle& handle) {
    for (const auto& p : pending_) {
        if (p.id == handle.Id()) return p.progress;
    }
    return 0;
}

// The entry goes without a call to its completion callback, while sent_ keeps the address: two
// downloads cancelled and started again leave four addresses in Sent().
void FakeRequests::Cancel(engine::HttpHandle& handle) {
    std::erase_if(pending_, [&](const Pending& p) { return p.id == handle.Id(); });
}

void FakeRequests::SetProgress(float progress) {
    for (auto& p : pending_) p.progress = progress;
}

engine::HttpResponse FakeRequests::Reply(const std::string& url) const {
    if (url.rfind("https://", 0) != 0) {
        auto text = engine::files::ReadText(url);
        if (!text) {
            auto response = NoRoute();
            response.error = "file missing: " + url;
            return response;
        }
        return Ok(*text);
    }
    const std::function<engine::HttpResponse(const std::string&)>* best = nullptr;
    size_t best_size = 0;
    for (const auto& [prefix, answer] : answers_) {
        // Two different prefixes of equal length cannot both match one address, so >= matters only
        // for an empty prefix: its size 0 still passes against the initial 0, which makes it a
        // fallback for every server address.
        if (url.rfind(prefix, 0) == 0 && prefix.size() >= best_size) {
            best = &answer;
            best_size = prefix.size();
        }
    }
    return best ? (*best)(url) : NoRoute();
}

void FakeRequests::Answer() {
    // Callbacks may send new requests. Those must land in pending_ and not in the vector being
    // walked, where a push could move the elements; they wait for the next call.
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& p : batch) {
        engine::HttpResponse reply = Reply(p.url);
        p.done(reply);
    }
}

void FakeRequests::Deliver() {
    Answer();
    peaks::ResFileText::CompleteParsed();
    peaks::ResFileBundle::CompleteUnpacked();
}

// Takes the earliest sent match and returns false if there is none. The entry leaves pending_
// before its callback runs, since the callback may send a request and so move the vector's
// storage.
bool FakeRequests::DeliverOne(const std::string& fragment) {
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].url.find(fragment) == std::string::npos) continue;
        auto p = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<long>(i));
        engine::HttpResponse reply = Reply(p.url);
        p.done(reply);
        peaks::ResFileText::CompleteParsed();
        peaks::ResFileBundle::CompleteUnpacked();
        return true;
    }
    return false;
}

namespace {
constexpr int64_t kStartTime = 1'700'000'000;
}

// The process id and test name keep test processes that run side by side out of each other's
// folders, and remove_all clears what an aborted run with the same name left. The clock, language
// and texts are in place before Res::Init.
void ResTest::SetUp() {
    root_ = (fs::temp_directory_path() / ("peaks-res-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string();
    fs::remove_all(root_);
    content_ = root_ + "/content";
    fs::create_directories(content_);
    engine::files::SetDataRoot(root_ + "/data");
    clock_.SetNow(kStartTime);
    language_.Init(peaks::Language::Ru);
    peaks::res_seams::Use({&clock_, &language_, &texts_});
    log_ = std::make_unique<LogCapture>();
    peaks::Res::Init(content_ + "/", "7", nullptr);
    peaks::Res::Settings().SetFetcher(&web_);
    peaks::Res::Settings().SetContentServer(kServer);
}

// Shutdown comes first, while the clock, texts, fetcher and folders that the manager was given
// still exist.
void ResTest::TearDown() {
    peaks::Res::Shutdown();
    peaks::res_seams::Use({});
    log_.reset();
    fs::remove_all(root_);
}

// Binary mode keeps picture and archive bytes unchanged. The stream is a temporary, so it is
// flushed and closed by the end of the statement and the content can be read at once.
void ResTest::WriteContent(const std::string& path, const std::string& bytes) const {
    fs::path full = fs::path(content_) / path;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
}

void ResTest::ReadManifest(const std::string& json) const {
    peaks::Res::Assets().ReadSettings(json);
}

// Time is rounded up to whole frames: at 1/60 s, Tick(0.09f) runs 6 frames and advances 0.1 s, and
// Tick(0.02f) runs 2. The 1e-6 allowance keeps a small rounding shortfall in the sum from adding a
// frame.
void ResTest::Tick(float seconds, float step) const {
    // Frames as the game runs them: the clock, the tweens (the manager's timers, which count
    // whole milliseconds, so a wait takes a frame or two longer than stated), the routines.
    for (float done = 0; done < seconds - 1e-6f; done += step) {
        engine::FrameTime::Advance(step);
        peaks::KivTween::Update();
        peaks::ResRunner::Tick(step);
        // A bundle unpacks, and a manifest is parsed, behind the frames: done by the next.
        peaks::ResFileText::CompleteParsed();
        peaks::ResFileBundle::CompleteUnpacked();
    }
}

// Counts lines, not occurrences: a line that holds the fragment twice adds 1.
size_t ResTest::ErrorsWith(const std::string& fragment) const {
    size_t count = 0;
    for (const auto& line : log_->Problems()) count += line.find(fragment) != std::string::npos;
    return count;
}

// Add("x", "Text", "x") stores the member assets/x and lists
// {"Name":"x","Kind":"Text","File":"assets/x"}. All strings enter the index unescaped, so
// extra_json must be bare "key":value pairs without braces.
BundleBuilder& BundleBuilder::Add(const std::string& name, const std::string& kind, const std::string& data,
                                  const std::string& extra_json) {
    std::string file = "assets/" + name;
    members_.push_back({file, data, stored_});
    if (!index_items_.empty()) index_items_ += ",";
    index_items_ += R"({"Name":")" + name + R"(","Kind":")" + kind + R"(","File":")" + file + "\"" +
                    (extra_json.empty() ? "" : "," + extra_json) + "}";
    return *this;
}

// Adds a member that the index does not list.
BundleBuilder& BundleBuilder::Member(const std::string& file, const std::string& data) {
    members_.push_back({file, data, stored_});
    return *this;
}

BundleBuilder& BundleBuilder::Stored() {
    stored_ = true;
    return *this;
}

std::string BundleBuilder::Build(bool with_index) const {
    auto members = members_;
    // The index goes into the local copy, so Build can be called again. It comes last and with
    // overwriting on, so it replaces a member that was added under the name index.json, and it is
    // never marked as stored.
    if (with_index) members.push_back({"index.json", R"({"Format":1,"Assets":[)" + index_items_ + "]}"});
    std::string path = (fs::temp_directory_path() / ("peaks-bundle-" + std::to_string(::getpid()) + ".zip")).string();
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const Entry& m : members) {
        // With 0 as the last argument libzip neither copies nor frees the buffer and reads it only
        // in zip_close. The data must therefore stay alive until then, which the local members
        // vector ensures.
        zip_source_t* source = zip_source_buffer(zip, m.data.data(), m.data.size(), 0);
        const zip_int64_t at = zip_file_add(zip, m.file.c_str(), source, ZIP_FL_OVERWRITE);
        if (m.stored) zip_set_file_compression(zip, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    auto bytes = engine::files::ReadText(path);
    fs::remove(path);
    return bytes.value_or("");
}

// The encoded picture has to fit the 65536-byte buffer, so this suits small sizes only.
std::string SolidPng(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 31, 181, 201, 255));
    std::vector<char> buffer(1 << 16);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open, because its position afterwards is the number of bytes
    // written, and the result is cut to that length.
    IMG_SavePNG_RW(surface, out, 0);
    auto size = SDL_RWtell(out);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return std::string(buffer.data(), static_cast<size_t>(size));
}

} // namespace test
