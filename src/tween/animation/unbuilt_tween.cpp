/*
 * Steps value tracks and delays in whole milliseconds. FromTo and DoAfter add tracks to a tween
 * through Start, the static Update advances those that are due once a frame, and a finished track
 * reports to its tween through ChildCompleted, which runs the tween's own completion once no track
 * is left. All of it shares one World, where killed tweens are pooled for reuse and stopped tracks
 * are swept at the end of Update.
 */
#include "tween/animation/unbuilt_tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"

namespace peaks {

namespace {

constexpr int32_t kMaxStepMs = 50;

// Owns tweens and tracks through unique_ptr, so the raw pointers in the free list and in a tween's
// children stay good when these vectors grow.
struct World {
    std::vector<std::unique_ptr<SeamTween>> tweens;
    std::vector<SeamTween*> free;
    std::vector<std::unique_ptr<SeamTic>> tics;
    bool paused[3] = {false, false, false};
    uint64_t frame = 0;
};

World& W() {
    static World world;
    return world;
}

// Only marks and empties the track; the sweep in Update frees it, so a callback may stop tracks
// while the loop still points at them.
void StopTic(SeamTic* tic) {
    tic->stopped = true;
    tic->parent = nullptr;
    tic->setter = nullptr;
    tic->on_complete = nullptr;
}

} // namespace

SeamTween* SeamTween::Create(SeamTweenGroup group) {
    World& w = W();
    SeamTween* tween;
    if (!w.free.empty()) {
        tween = w.free.back();
        w.free.pop_back();
    } else {
        w.tweens.push_back(std::make_unique<SeamTween>());
        tween = w.tweens.back().get();
    }
    tween->group_ = group;
    return tween;
}

SeamTween* SeamTween::Reset(SeamTween* tween, engine::Callback<void()> on_complete) {
    if (!tween) tween = Create();
    tween->Reset(std::move(on_complete));
    return tween;
}

void SeamTween::Reset(engine::Callback<void()> on_complete) {
    for (SeamTic* tic : children_) StopTic(tic);
    children_.clear();
    on_complete_ = std::move(on_complete);
}

void SeamTween::Kill() {
    Reset(nullptr);
    W().free.push_back(this);
}

SeamTic* SeamTween::Start(float duration) {
    World& w = W();
    w.tics.push_back(std::make_unique<SeamTic>());
    SeamTic* tic = w.tics.back().get();
    tic->parent = this;
    tic->duration = engine::ToInt32(duration * 1000.0f);
    tic->born = w.frame;
    tic->group = group_;
    children_.push_back(tic);
    return tic;
}

SeamTic* SeamTween::FromTo(engine::Callback<void(float)> setter, float from, float to, float duration) {
    SeamTic* tic = Start(duration);
    tic->setter = std::move(setter);
    tic->from = from;
    tic->to = to;
    return tic;
}

SeamTic* SeamTween::DoAfter(engine::Callback<void()> fn, float delay) {
    SeamTic* tic = Start(0);
    // Negative time is the wait: 0.125 s starts at -125, passes -75 and -25 in 50 ms steps, and
    // completes at 25 on the third update.
    tic->time = -engine::ToInt32(delay * 1000.0f);
    tic->on_complete = std::move(fn);
    return tic;
}

void SeamTween::ChildCompleted(SeamTic* tic) {
    std::erase(children_, tic);
    if (!children_.empty()) return;
    // Moved out before the Reset, so that tracks or a completion which the callback sets on this
    // tween are not wiped afterwards.
    auto callback = std::move(on_complete_);
    Reset(nullptr);
    callback();
}

void SeamTween::Update(float frame_seconds) {
    World& w = W();
    ++w.frame;
    int32_t dt = std::min(engine::ToInt32(std::max(frame_seconds, 0.0f) * 1000.0f), kMaxStepMs);
    size_t count = w.tics.size();
    for (size_t i = 0; i < count; ++i) {
        SeamTic* tic = w.tics[i].get();
        // Tracks started inside this update wait for the next one.
        if (tic->stopped || tic->born == w.frame || w.paused[static_cast<int>(tic->group)]) continue;
        tic->time += dt;
        if (tic->time < 0) continue;
        if (tic->duration >= 0 && tic->time >= tic->duration) {
            // Called through a copy, since the setter may stop its own track and so clear the
            // field during the call.
            auto setter = tic->setter;
            setter(tic->to);
            if (tic->stopped) continue;
            SeamTween* parent = tic->parent;
            auto done = std::move(tic->on_complete);
            StopTic(tic);
            // The track still counts as a child here, so a new track started on the same tween by
            // this callback holds back the tween's completion.
            done();
            if (parent) parent->ChildCompleted(tic);
        } else {
            float p = static_cast<float>(tic->time) / static_cast<float>(tic->duration);
            auto setter = tic->setter;
            setter(tic->from + (tic->to - tic->from) * p);
        }
    }
    std::erase_if(w.tics, [](const auto& tic) { return tic->stopped; });
}

void SeamTween::PauseGroup(SeamTweenGroup group) {
    if (group != SeamTweenGroup::Default) W().paused[static_cast<int>(group)] = true;
}

void SeamTween::UnpauseGroup(SeamTweenGroup group) {
    W().paused[static_cast<int>(group)] = false;
}

void SeamTween::ResetAll() {
    World& w = W();
    w.tics.clear();
    w.free.clear();
    for (auto& t : w.tweens) {
        // Clearing the tics has already freed the tracks, so these pointers are dropped without
        // being followed.
        t->children_.clear();
        t->on_complete_ = nullptr;
        w.free.push_back(t.get());
    }
    for (bool& p : w.paused) p = false;
}

std::mt19937& SeamRandom::Engine() {
    // The fixed seed gives the same sequence of draws in every run.
    static std::mt19937 engine(12345u);
    return engine;
}

int SeamRandom::Range(int min, int max) {
    if (max <= min) return min;
    return min + static_cast<int>(Engine()() % static_cast<uint32_t>(max - min));
}

} // namespace peaks
