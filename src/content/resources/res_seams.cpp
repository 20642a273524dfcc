#include "content/resources/res_seams.h"

#include <algorithm>
#include <ctime>

#include "content/resources/res_asset.h"
#include "content/resources/res_types.h"

namespace peaks {

namespace {
struct SeamState {
    std::function<int64_t()> now;
    bool english = false;
    std::function<void(const std::string&)> text_reader;
    std::vector<ResTimer*> timers;
};
SeamState& State() {
    static SeamState state;
    return state;
}

constexpr const char* kEnglishPrefix = "localizations_en_";
constexpr const char* kBundleFolder = "bundles/";
} // namespace

namespace res_seams {

int64_t Now() {
    auto& state = State();
    return state.now ? state.now() : static_cast<int64_t>(std::time(nullptr));
}

void SetNow(std::function<int64_t()> now) {
    State().now = std::move(now);
}

std::string PreparePath(const ResAsset& asset, ResFileType type) {
    std::string path = asset.Path();
    if (!State().english || !asset.HasTag(ResAssetTag::En)) return path;
    if (type != ResFileType::Bundle) return kEnglishPrefix + path;
    const std::string from = kBundleFolder;
    const std::string to = std::string(kBundleFolder) + kEnglishPrefix;
    for (size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + to.size())) {
        path.replace(at, from.size(), to);
    }
    return path;
}

void SetEnglish(bool english) {
    State().english = english;
}

void ReadTextTable(const std::string& text) {
    if (State().text_reader) State().text_reader(text);
}

void SetTextTableReader(std::function<void(const std::string&)> reader) {
    State().text_reader = std::move(reader);
}

} // namespace res_seams

ResTimer::~ResTimer() {
    Kill();
}

void ResTimer::DoAfter(float seconds, engine::Callback<void()> done) {
    Start(seconds, false, std::move(done));
}

void ResTimer::DoEvery(float seconds, engine::Callback<void()> tick) {
    Start(seconds, true, std::move(tick));
}

void ResTimer::Start(float seconds, bool repeat, engine::Callback<void()> call) {
    Kill();
    period_ = seconds;
    left_ = seconds;
    repeat_ = repeat;
    call_ = std::move(call);
    running_ = true;
    State().timers.push_back(this);
}

void ResTimer::Kill() {
    if (!running_) return;
    running_ = false;
    call_ = nullptr;
    std::erase(State().timers, this);
}

void ResTimer::UpdateAll(float dt) {
    // A call may start, kill or delete any timer, so walk a copy and recheck membership.
    auto snapshot = State().timers;
    for (ResTimer* timer : snapshot) {
        auto& live = State().timers;
        if (std::find(live.begin(), live.end(), timer) == live.end()) continue;
        timer->left_ -= dt;
        if (timer->left_ > 0) continue;
        auto call = timer->call_;
        if (timer->repeat_) {
            timer->left_ += timer->period_;
            if (timer->left_ <= 0) timer->left_ = timer->period_;
        } else {
            timer->Kill();
        }
        call();
    }
}

void ResTimer::KillAll() {
    auto snapshot = State().timers;
    for (ResTimer* timer : snapshot) timer->Kill();
}

} // namespace peaks
